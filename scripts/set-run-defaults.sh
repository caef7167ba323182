#!/usr/bin/env bash
# Usage: set-run-defaults.sh INSTALLED_HARD_FOLDER USER_HARD_FOLDER LANGUAGE
# Gives the machine parameter defaults beside the program (ParaHard.ini and
# ParaManual.ini in INSTALLED_HARD_FOLDER) the values a `make run` starts
# with, each as the user's own copy in USER_HARD_FOLDER holds it, else:
# - virtual mode on, and LANGUAGE;
# - the mechanical centre's X in the middle of the X travel: the catalogue's
#   0 leaves a tube centred on it half outside the travel, and the start
#   refuses every part once the axes are homed;
# - the soft limits on, so that a jog after the homing stops at the travel's
#   end as the real machine's switches would stop it.
# The build writes those defaults anew from the catalogue whenever the
# library changes, and the program reads them in place of a user copy it
# takes for unset, so they are set before every run and not only the first.
set -euo pipefail

installed_hard=$1/ParaHard.ini
installed_manual=$1/ParaManual.ini
user_hard=$2/ParaHard.ini
user_manual=$2/ParaManual.ini
language=$3

virtual_mode_key='%7BD2BBF014-9CFB-43C0-A26F-6FB32CC32DDB%7D'      # Software.Enable Virtual Mode
language_key='%7B027A55C2-6769-4EC6-AAF0-3D1C333CBDB8%7D'          # Software.Language
x_length_key='%7BEAA786DF-C407-436C-B90E-458496E823B3%7D'          # X Axis.Max Length
x_direction_key='%7BE4A7D982-8F62-4FC3-B70A-865E1D154CFD%7D'       # X Axis Go Origin.Go Origin Direction
mech_center_x_key='%7BC5054916-0144-49DE-A719-70863F2F1BD4%7D'     # Result.Mech Center Pt X Pos
soft_limit_key='%7B02413144-AF52-4CE3-99E5-999112B6BEE1%7D'        # Enable Soft Limit

whole_number='^[0-9]+$'
number='^-?[0-9]+(\.[0-9]*)?([eE][-+]?[0-9]+)?$'

# The value of a key in a file when it matches the pattern, else nothing.
value_in() {
    [ -f "$1" ] || return 0
    sed -n "s/^$2=//p" "$1" | tail -n 1 | grep -E "$3" || true
}

# The value the run reads: the user's own, else the installed default's.
run_value() {
    local users
    users=$(value_in "$1" "$3" "$number")
    echo "${users:-$(value_in "$2" "$3" "$number")}"
}

x_length=$(run_value "$user_hard" "$installed_hard" "$x_length_key")
x_direction=$(run_value "$user_hard" "$installed_hard" "$x_direction_key")
# An axis that homes in the positive direction (1) travels below its origin.
travel_middle=$(awk -v span="${x_length:-0}" -v direction="${x_direction:-0}" \
    'BEGIN { printf "%.10g", (direction == 1 ? -span : span) / 2 }')

virtual_mode=$(value_in "$user_hard" "$virtual_mode_key" "$whole_number")
chosen_language=$(value_in "$user_hard" "$language_key" "$whole_number")
mech_center_x=$(value_in "$user_manual" "$mech_center_x_key" "$number")
soft_limit=$(value_in "$user_manual" "$soft_limit_key" "$whole_number")

sed -i -e "s/^$virtual_mode_key=.*\$/$virtual_mode_key=${virtual_mode:-1}/" \
    -e "s/^$language_key=.*\$/$language_key=${chosen_language:-$language}/" "$installed_hard"
sed -i -e "s/^$mech_center_x_key=.*\$/$mech_center_x_key=${mech_center_x:-$travel_middle}/" \
    -e "s/^$soft_limit_key=.*\$/$soft_limit_key=${soft_limit:-1}/" "$installed_manual"
