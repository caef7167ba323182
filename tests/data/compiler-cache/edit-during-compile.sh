#!/usr/bin/env bash
# A header edited while a unit that includes it compiles, through the
# project's compiler launcher (the arguments: the compiler, then the launcher
# command).  The compiler read the old text; the object must not be stored
# under the new text, or the next build is handed the old object for the new
# source.  The compiler stand-in compiles, then writes the header's new text,
# as an editor saving during the compile does.
set -euo pipefail
compiler=$1
shift
launcher=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CCACHE_DIR=$work/cache

# The stand-in carries the real compiler's name: the cache knows a compiler's
# kind by its name.
mkdir "$work/bin"
stand_in=$work/bin/$(basename "$compiler")
cat >"$stand_in" <<STANDIN
#!/bin/sh
"$compiler" "\$@" || exit \$?
if [ -f "$work/edit-now" ]; then
    rm "$work/edit-now"
    echo 'inline int value() { return 2; }' >"$work/value.h"
fi
STANDIN
chmod +x "$stand_in"

echo 'inline int value() { return 1; }' >"$work/value.h"
printf '#include "value.h"\nint main() { return value(); }\n' >"$work/main.cpp"
compile() {
    (cd "$work" && "${launcher[@]}" "$stand_in" -MD -MF main.o.d -c main.cpp -o main.o)
}
touch "$work/edit-now"
compile
compile
"$compiler" "$work/main.o" -o "$work/main"
status=0
"$work/main" || status=$?
if [ "$status" = 2 ]; then
    echo "1 passed, 0 failed"
else
    echo "the build after the edit ran the object of the header's old text (value $status, not 2)"
    echo "0 passed, 1 failed"
    exit 1
fi
