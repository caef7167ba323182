#!/usr/bin/env bash
# The build stamp of a library (cmake/PelmoraBuildStamp.cmake, the first
# argument's folder): a build that changes nothing in the library does
# nothing, neither stamping nor linking it; a build after a change to the
# library links it with a stamp written for that link.
set -euo pipefail
module_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project=$work/project
mkdir -p "$project"
cat >"$project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(stamped CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
list(APPEND CMAKE_MODULE_PATH $module_dir)
include(PelmoraBuildStamp)
add_library(stamped SHARED stamped.cpp)
pelmora_build_stamp(stamped)
add_executable(show show.cpp)
target_link_libraries(show PRIVATE stamped)
CMAKE
cat >"$project/stamped.cpp" <<'CPP'
extern const char BuildDateText[];
extern const char BuildTimeText[];
const char *StampDate() { return BuildDateText; }
const char *StampTime() { return BuildTimeText; }
CPP
cat >"$project/show.cpp" <<'CPP'
#include <cstdio>
const char *StampDate();
const char *StampTime();
int main() { std::printf("%s %s\n", StampDate(), StampTime()); }
CPP

fail() {
    echo "$1"
    echo "0 passed, 1 failed"
    exit 1
}
cmake -S "$project" -B "$work/build" -G Ninja >/dev/null
cmake --build "$work/build" >/dev/null
stamp=$work/build/generated/stampedBuildStamp.cpp
[ -f "$stamp" ] || fail "the first build wrote no stamp"
shown=$("$work/build/show")
grep -qE '^[A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}$' <<<"$shown" ||
    fail "the program shows the stamp \"$shown\", not the compiler's date and time forms"

first_stamp=$(stat -c %Y.%y "$stamp")
plan=$(cmake --build "$work/build" -- -n -d explain 2>&1)
grep -q 'no work to do' <<<"$plan" || fail "a build with nothing changed would run: $plan"
cmake --build "$work/build" >/dev/null
[ "$(stat -c %Y.%y "$stamp")" = "$first_stamp" ] || fail "a build with nothing changed stamped the library"

echo 'int Changed() { return 1; }' >>"$project/stamped.cpp"
cmake --build "$work/build" >/dev/null
[ "$(stat -c %Y.%y "$stamp")" != "$first_stamp" ] || fail "the library was linked again with its old stamp"
echo "1 passed, 0 failed"
