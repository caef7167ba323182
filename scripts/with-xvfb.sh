#!/usr/bin/env bash
# Runs a command with a private X server for the tests that need OpenGL.
# The server picks a free display itself (-displayfd), so several test runs on
# one machine never share or take over each other's display.  -noreset: by
# default the server resets whenever its last client leaves, and a test that
# opens its next connection meanwhile is refused ("Can not connect").
set -euo pipefail

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$fifo"' EXIT

read -r display <"$fifo"
export DISPLAY=":$display"
"$@"
