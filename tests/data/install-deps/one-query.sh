#!/usr/bin/env bash
# The package installer asks the package database once for the whole list,
# and installs exactly the packages that are not installed: stand-ins for
# dpkg-query, apt-get and sudo on the PATH record every call.
# Argument: the installer script.
set -euo pipefail
installer=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$1"
    echo "0 passed, 1 failed"
    exit 1
}

mkdir "$work/bin"
# The database knows "present" and "also-present" as installed, "removed" only
# by its left configuration files, and nothing of "unknown".
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$CALLS/dpkg-query"
format=${2#-f=}; shift 2
status=1
for pkg in "$@"; do
    case $pkg in
        present|also-present) state="install ok installed" ;;
        removed) state="deinstall ok config-files" ;;
        *) echo "dpkg-query: no packages found matching $pkg" >&2; continue ;;
    esac
    status_line=${format//'${Package}'/$pkg}
    printf '%b' "${status_line//'${Status}'/$state}"
done
exit $status
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$CALLS/apt-get"
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/usr/bin/env bash
exec "$@"
STUB
chmod +x "$work/bin/"*

run_with() {
    local case_dir=$work/$1; shift
    mkdir -p "$case_dir/calls"
    printf '# packages\n\n%s\n' "$@" >"$case_dir/packages.txt"
    CALLS=$case_dir/calls PATH="$work/bin:$PATH" bash "$installer" "$case_dir/packages.txt" >/dev/null
    echo "$case_dir/calls"
}

calls=$(run_with all-there present also-present)
queries=$(wc -l <"$calls/dpkg-query")
[ "$queries" -eq 1 ] || fail "everything installed: $queries package queries, expected 1"
[ ! -e "$calls/apt-get" ] || fail "everything installed, yet apt-get ran: $(cat "$calls/apt-get")"

calls=$(run_with some-missing present removed unknown also-present)
queries=$(wc -l <"$calls/dpkg-query")
[ "$queries" -eq 1 ] || fail "two packages missing: $queries package queries, expected 1"
install=$(grep -- '^install ' "$calls/apt-get" || true)
[[ "$install" == *" removed unknown" ]] || fail "installed other than the two missing packages: '$install'"
[[ "$install" != *present* ]] || fail "an installed package was installed again: '$install'"

echo "1 passed, 0 failed"
