#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks the tree as a desktop would see it.
# Everything it writes, Qt's runtime folder included, lies in one temporary folder, removed
# at the end.
# Usage: install_test.sh BUILD_DIR VERSION [CONFIG]
set -euo pipefail
build=$1
version=$2
config=${3:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
mkdir -m 700 "$scratch/runtime" && mkdir "$scratch/home"
export XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch/home TMPDIR=$scratch

cmake --install "$build" --prefix "$prefix" ${config:+--config "$config"} >/dev/null
for file in bin/fauvelin bin/fauvelin-export share/fauvelin/help1.txt share/fauvelin/help2.txt \
            share/fauvelin/de/help1.txt share/fauvelin/de/help2.txt \
            share/fauvelin/translations/fauvelin_de.qm \
            share/applications/org.fauvelin.Fauvelin.desktop \
            share/metainfo/org.fauvelin.Fauvelin.metainfo.xml \
            share/icons/hicolor/48x48/apps/org.fauvelin.Fauvelin.png \
            share/icons/hicolor/256x256/apps/org.fauvelin.Fauvelin.png \
            share/man/man1/fauvelin.1 share/man/man1/fauvelin-export.1 \
            share/mime/packages/org.fauvelin.Fauvelin.mime.xml \
            share/fauvelin/lessons/hare-and-lynx.fvl share/fauvelin/lessons/equilibrium.fvl; do
    [[ -e "$prefix/$file" ]] || { echo "missing after install: $file"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/org.fauvelin.Fauvelin.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.fauvelin.Fauvelin.metainfo.xml"

# The menu entry, the metadata and the file type speak German too.
grep -qx 'Comment\[de\]=.*' "$prefix/share/applications/org.fauvelin.Fauvelin.desktop" ||
    { echo "the desktop entry has no German comment"; exit 1; }
grep -q '<summary xml:lang="de">' "$prefix/share/metainfo/org.fauvelin.Fauvelin.metainfo.xml" ||
    { echo "the metainfo file has no German summary"; exit 1; }
grep -q '<comment xml:lang="de">' "$prefix/share/mime/packages/org.fauvelin.Fauvelin.mime.xml" ||
    { echo "the lesson file type has no German name"; exit 1; }

# The metadata and the manual page carry the project's version.
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/org.fauvelin.Fauvelin.metainfo.xml" ||
    { echo "the metainfo file does not release version $version"; exit 1; }
for page in fauvelin fauvelin-export; do
    grep -m 1 '^\.TH' "$prefix/share/man/man1/$page.1" | grep -qF "\"Fauvelin $version\"" ||
        { echo "the manual page $page.1 is not of version $version"; exit 1; }
    ! grep -n '<prefix>\|@[A-Z_]*@' "$prefix/share/man/man1/$page.1" ||
        { echo "the manual page $page.1 names no real folder"; exit 1; }
done

# A file manager opens lesson files with Fauvelin: the installed type and desktop entry, as the
# desktop's databases record them, in a desktop that knows only this prefix.
desktop=(env XDG_DATA_HOME="$prefix/share" XDG_DATA_DIRS="$prefix/share"
         XDG_CONFIG_HOME="$prefix/config" XDG_CONFIG_DIRS="$prefix/config" XDG_CURRENT_DESKTOP=)
mime_log=$("${desktop[@]}" update-mime-database "$prefix/share/mime" 2>&1)
[[ -z "$mime_log" ]] || { echo "$mime_log"; exit 1; }
grep -qx '50:application/x-fauvelin-lesson:\*\.fvl' "$prefix/share/mime/globs2"
"${desktop[@]}" update-desktop-database "$prefix/share/applications"
default=$("${desktop[@]}" xdg-mime query default application/x-fauvelin-lesson)
[[ "$default" == org.fauvelin.Fauvelin.desktop ]] || { echo "default for lessons: '$default'"; exit 1; }

# The installed export tool runs from any folder, without a display.
mkdir "$scratch/work"
cd "$scratch/work"
DISPLAY= "$prefix/bin/fauvelin-export" --sample --every 4800 --csv - > run.csv
[[ "$(tail -n 1 run.csv)" == "20,30.746901369085798,4.87817043060183" ]] || { cat run.csv; exit 1; }
# The installed example of the sample is the sample.
"$prefix/bin/fauvelin-export" --open "$prefix/share/fauvelin/lessons/hare-and-lynx.fvl" \
    --every 4800 --csv - | cmp - run.csv
# Into a file: grep -q ends at the first match, and the tool writing into a closed pipe would
# end with SIGPIPE, which pipefail counts as a failure.
"$prefix/bin/fauvelin-export" --help > help.txt
grep -q -- '--png FILE' help.txt
# Its pictures come from the module installed with it.
DISPLAY= "$prefix/bin/fauvelin-export" --sample --png plot.png --svg plot.svg
[[ "$(head -c 8 plot.png | od -An -tx1 | tr -d ' ')" == 89504e470d0a1a0a && -s plot.svg ]] ||
    { echo "the installed export tool writes no pictures"; exit 1; }
echo "install tree is complete"
