#!/usr/bin/env bash
# A build with nothing changed does nothing: no step runs, so nothing is
# stamped, copied or linked again (the argument: the build folder, just built).
set -euo pipefail
plan=$(ninja -C "$1" -n -d explain 2>&1)
if grep -q 'no work to do' <<<"$plan"; then
    echo "1 passed, 0 failed"
else
    echo "a build with nothing changed would run these steps:"
    head -40 <<<"$plan"
    echo "0 passed, 1 failed"
    exit 1
fi
