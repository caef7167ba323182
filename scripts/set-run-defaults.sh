#!/usr/bin/env bash
# Usage: set-run-defaults.sh INSTALLED_PARAHARD USER_PARAHARD LANGUAGE
# Gives the machine parameter defaults beside the program the two values a
# `make run` starts with: virtual mode and the language, each as the user's
# own machine parameters hold it, else virtual mode on and LANGUAGE.  The
# build writes those defaults anew from the catalogue whenever the library
# changes, and the program reads them in place of a user copy it takes for
# unset, so they are set before every run and not only the first.
set -euo pipefail

installed=$1
user=$2
language=$3
virtual_mode_key='%7BD2BBF014-9CFB-43C0-A26F-6FB32CC32DDB%7D'
language_key='%7B027A55C2-6769-4EC6-AAF0-3D1C333CBDB8%7D'

# The user's value of a key when it is a number, else nothing.
users_value() {
    [ -f "$user" ] || return 0
    sed -n "s/^$1=//p" "$user" | tail -n 1 | grep -E '^[0-9]+$' || true
}

virtual_mode=$(users_value "$virtual_mode_key")
chosen_language=$(users_value "$language_key")
sed -i -e "s/^$virtual_mode_key=.*\$/$virtual_mode_key=${virtual_mode:-1}/" \
    -e "s/^$language_key=.*\$/$language_key=${chosen_language:-$language}/" "$installed"
