#!/usr/bin/env bash
# A checkout whose commit moves while it is built, as a merge into it does:
# the build step reads the old source, the merge writes and commits the new
# one, and the step writes its output after that.  scripts/build-tree.sh (the
# first argument) must leave the output of the new source; a second plain
# build would keep the old one, as the output is newer than the new source.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
repo=$work/repo
mkdir -p "$repo/scripts"
cp "$script" "$repo/scripts/build-tree.sh"
cat >"$repo/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(moved NONE)
add_custom_command(OUTPUT made.txt
    COMMAND sh ${CMAKE_SOURCE_DIR}/step.sh ${CMAKE_SOURCE_DIR} made.txt
    DEPENDS ${CMAKE_SOURCE_DIR}/source.txt)
add_custom_target(made ALL DEPENDS made.txt)
CMAKE
# The step: read the source, let the merge happen once (while a marker
# says so), then write what it read.
cat >"$repo/step.sh" <<'STEP'
read_text=$(cat "$1/source.txt")
if [ -f "$1/merge-now" ]; then
    rm "$1/merge-now"
    echo new >"$1/source.txt"
    git -C "$1" commit -qam merged
fi
echo "$read_text" >"$2"
STEP
echo old >"$repo/source.txt"
printf 'build/\nmerge-now\n' >"$repo/.gitignore"
git -C "$repo" init -q
git -C "$repo" -c user.name=t -c user.email=t@t add -A
git -C "$repo" -c user.name=t -c user.email=t@t commit -qm first
export GIT_AUTHOR_NAME=t GIT_AUTHOR_EMAIL=t@t GIT_COMMITTER_NAME=t GIT_COMMITTER_EMAIL=t@t
cmake -S "$repo" -B "$repo/build" -G Ninja >/dev/null
cmake --build "$repo/build" >/dev/null
touch "$repo/merge-now"
sleep 0.05 # a source time the first build's output does not share
echo old2 >"$repo/source.txt"
git -C "$repo" commit -qam second
"$repo/scripts/build-tree.sh" "$repo/build" >/dev/null
made=$(cat "$repo/build/made.txt")
if [ "$made" = new ]; then
    echo "1 passed, 0 failed"
else
    echo "the output holds \"$made\" after the checkout moved during its build, not \"new\""
    echo "0 passed, 1 failed"
    exit 1
fi
