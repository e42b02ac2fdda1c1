#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each file, when a source or build file has no SPDX line of the project's
# licence in its first three lines (after a shebang or an XML declaration).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
licence='SPDX-License-Identifier: GPL-3.0-or-later'

status=0
while IFS= read -r -d '' file; do
    if ! head -n 3 "$top/$file" | grep -qF "$licence"; then
        echo "$file: no '$licence' line at its top" >&2
        status=1
    fi
done < <("$top/tools/source_files.sh" licensed)
exit $status
