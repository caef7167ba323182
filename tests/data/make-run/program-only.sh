#!/usr/bin/env bash
# What `make run` builds, read from the Makefile's own plan (make -n) and the
# build's graph: the program and everything it reads at start (the library,
# its reader processes, the tools beside it, the installed parameter files,
# the translations), and no test or benchmark.
# Arguments: the source folder, the build folder.
set -euo pipefail
source_dir=$1
build_dir=$2
fail() {
    echo "$1"
    echo "0 passed, 1 failed"
    exit 1
}
plan=$(make -s -n -C "$source_dir" run BUILD="$build_dir" 2>&1)
build_line=$(grep -m1 'build-tree.sh' <<<"$plan") || fail "make run builds nothing: $plan"
targets=$(grep -oE -- '--target +[^ ]+' <<<"$build_line" | awk '{print $2}' || true)
[ -n "$targets" ] || fail "make run builds every target of the build: $build_line"
# Every command a cold build of those targets would run.
commands=$(ninja -C "$build_dir" -t commands $targets)
for needed in 'bin/Pelmora' 'libArvola.so' 'bin/procdump' 'bin/Reboot' 'Resources/ipset' \
              'bin/shapereader ' 'shapereader-iges.so' 'shapereader-dxf.so' 'WriteDefaultParaFiles' 'lang_sp.qm'; do
    grep -qF -- "$needed" <<<"$commands" || fail "make run does not build what the program needs: $needed"
done
unwanted=$(grep -oE '(tests|bench)/[A-Za-z0-9_/]*(test_|bench_)[A-Za-z0-9_]*' <<<"$commands" | sort -u | head -5 || true)
[ -z "$unwanted" ] || fail "make run builds tests or benchmarks: $unwanted"
echo "1 passed, 0 failed"
