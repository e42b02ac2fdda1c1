#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a Debian package of Fauvelin without installing it: its control fields, the files
# every package must have, and its export tool, run once from the unpacked tree.
# Usage: package_test.sh PACKAGE.deb REFERENCE_EXPORT
# REFERENCE_EXPORT is the fauvelin-export of a tested build; the packaged one must agree with it.
set -euo pipefail
deb=$(realpath "$1")
reference=$(realpath "$2")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == fauvelin && "$(field Section)" == education ]] ||
    { echo "not the fauvelin package of the education section:"; dpkg-deb --info "$deb"; exit 1; }
# Depends comes from the libraries the programs link: without it the package installs
# where the programs cannot start.
field Depends | grep -q 'libqt6widgets6' ||
    { echo "Depends does not name the Qt libraries: $(field Depends)"; exit 1; }

dpkg-deb --extract "$deb" "$root"
for file in usr/bin/fauvelin usr/bin/fauvelin-export usr/share/fauvelin/help1.txt \
            usr/share/applications/org.fauvelin.Fauvelin.desktop \
            usr/share/man/man1/fauvelin-export.1.gz usr/share/doc/fauvelin/copyright \
            usr/share/fauvelin/web/index.html usr/share/fauvelin/web/fauvelin-core.js; do
    [[ -e "$root/$file" ]] || { echo "missing from the package: $file"; exit 1; }
done

# The packaged export tool runs from any folder, without a display, and computes the same
# run as the tested build, to the last digit.
mkdir "$root/work"
cd "$root/work"
DISPLAY= "$root/usr/bin/fauvelin-export" --sample --csv - > package.csv
DISPLAY= "$reference" --sample --csv - > reference.csv
cmp package.csv reference.csv ||
    { echo "the packaged fauvelin-export computes another run than $reference"; exit 1; }
# Its picture module is packaged too: the plot is the tested build's, byte for byte.
DISPLAY= "$root/usr/bin/fauvelin-export" --sample --png package.png
DISPLAY= "$reference" --sample --png reference.png
cmp package.png reference.png ||
    { echo "the packaged fauvelin-export draws another plot than $reference"; exit 1; }
echo "$(basename "$deb") is complete and its export tool runs"
