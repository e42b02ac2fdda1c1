#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text of the program has its translation in the catalogue, and the catalogue in the repository
# is current: lupdate, run over the program's sources into a copy of the catalogue, finds no
# text that is new to it, leaves none unfinished and changes nothing.
# Usage: catalogue_test.sh LUPDATE CATALOGUE.ts SOURCES_LIST
set -euo pipefail
lupdate=$1
catalogue=$2
list=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$catalogue" "$work/catalogue.ts"
mapfile -t sources <"$list"
report=$("$lupdate" -locations none -no-obsolete "${sources[@]}" -ts "$work/catalogue.ts" 2>&1)
echo "$report"
if ! grep -q '(0 new and' <<<"$report"; then
    echo "texts without a translation in $catalogue (run the update_translations target, then translate)"
    exit 1
fi
if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$work/catalogue.ts"; then
    echo "unfinished translations in $catalogue"
    exit 1
fi
if ! cmp -s "$catalogue" "$work/catalogue.ts"; then
    diff "$catalogue" "$work/catalogue.ts" || true
    echo "$catalogue is not what lupdate makes of the sources"
    exit 1
fi
echo "$catalogue is complete and current"
