#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each file, when a source or build file has no SPDX line of the project's
# licence, GPL-3.0-or-later (or the licence of its own, below), in its first three lines
# (after a shebang or an XML declaration).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# The AppStream metadata is in the public domain, as the software centres that copy it ask.
declare -A own=([resources/desktop/org.fauvelin.Fauvelin.metainfo.xml.in]=CC0-1.0)

status=0
while IFS= read -r -d '' file; do
    licence="SPDX-License-Identifier: ${own[$file]:-GPL-3.0-or-later}"
    if ! head -n 3 "$top/$file" | grep -qF "$licence"; then
        echo "$file: no '$licence' line at its top" >&2
        status=1
    fi
done < <("$top/tools/source_files.sh" licensed)
exit $status
