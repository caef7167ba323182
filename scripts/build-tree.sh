#!/usr/bin/env bash
# Builds a build folder (the arguments of `cmake --build`) and builds it again
# when the checkout's commit moved while it compiled.  A merge into the
# checkout during a build writes the new sources while compilers still read
# the old ones: such an object is newer than the files it should have been
# made from, so Ninja takes it for up to date then and in every later build
# (a program linked from the window of one commit and its header of another).
# The files the move changed are given the time of now, which is newer than
# every object, and the build runs again until the commit stands still.
set -euo pipefail
cd "$(dirname "$0")/.."

commit() { git rev-parse -q --verify HEAD 2>/dev/null || true; }

for attempt in 1 2 3 4; do
    before=$(commit)
    cmake --build "$@"
    after=$(commit)
    [[ -z $before || $before == "$after" ]] && exit 0
    echo "build-tree: the checkout moved from ${before:0:7} to ${after:0:7} during the build; building the changed files again"
    git diff --name-only --diff-filter=d "$before" "$after" | while IFS= read -r file; do
        touch -c -- "$file"
    done
done
echo "build-tree: the checkout kept moving; build again once it stands still" >&2
exit 1
