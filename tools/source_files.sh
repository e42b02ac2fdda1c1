#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the project's source files of one kind, NUL-separated, relative to the top folder and
# sorted: the files git tracks in a checkout, the files of the tree in a copy that is not one
# (a release tarball), leaving out build folders.
# Usage: tools/source_files.sh cxx|licensed
#   cxx       the C++ sources, which clang-format lays out
#   licensed  every source and build file that carries the licence's SPDX line at its top
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

case "${1:-}" in
    cxx) names=('*.cpp' '*.h') ;;
    licensed)
        names=('*.cpp' '*.h' '*.py' '*.sh' '*.cmake' 'CMakeLists.txt' '*.in' '*.ui' '*.qrc'
               '*.xml' '*.desktop' '.clang-format' 'run') ;;
    *) echo "usage: $0 cxx|licensed" >&2; exit 64 ;;
esac

list() {
    if [[ "$(git rev-parse --show-toplevel 2>/dev/null)" == "$top" ]]; then
        git ls-files -z
    else
        find . \( -path './build*' -o -path ./.git -o -path ./.cache \) -prune -o \
            -type f -printf '%P\0'
    fi
}

# The names match the file's own name, in any folder; a Debian changelog has no comment
# syntax, and run is only the CI's script.
list | while IFS= read -r -d '' file; do
    base=${file##*/}
    for name in "${names[@]}"; do
        # shellcheck disable=SC2053
        if [[ "$base" == $name ]]; then
            [[ "$file" == resources/debian/changelog.in ]] && break
            [[ "$base" == run && "$file" != .ci/run ]] && break
            printf '%s\0' "$file"
            break
        fi
    done
done | sort -z
