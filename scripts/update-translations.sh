#!/usr/bin/env bash
# Refreshes the translation sources (Resources/Lang/*.ts) from the texts of the
# program and the library; the build compiles them into Resources/Lang/*.qm.
# New texts arrive untranslated; translate them with linguist.
set -euo pipefail
cd "$(dirname "$0")/.."
folders=()
for folder in platform Tools params arvola geometry Graph import nc devices nest vm widgets view ui service Server window app; do
    [[ -d $folder ]] && folders+=("$folder")
done
for ts in zh_CN:lang_zh es:lang_sp ru:lang_rs; do
    lupdate -no-obsolete -locations none -target-language "${ts%%:*}" "${folders[@]}" \
        -ts "Resources/Lang/${ts#*:}.ts"
done
