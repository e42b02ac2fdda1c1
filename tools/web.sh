#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition into a folder of static files (build-web/ by default) and serves
# it on 127.0.0.1, printing the address. The page works from that folder opened as a file too.
# Usage: tools/web.sh [--build-only] [FOLDER] [PORT]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_only=
if [[ ${1:-} == --build-only ]]; then
    build_only=1
    shift
fi
out=${1:-$top/build-web}
port=${2:-8066}
command -v em++ >/dev/null && command -v node >/dev/null || "$top/tools/deps.sh" web
mkdir -p "$out"
out=$(cd "$out" && pwd)
work="$out/.objects"
mkdir -p "$work"

# The core and its binding, one object a source file, rebuilt only when a source changed.
# Many seeds run on threads of their own, which the page does not offer: that file stays out;
# the sweep's workers compile against a joining thread of the page's own. The observations
# reader reads its numbers by core/decimal_number.cpp, as Emscripten's library has no
# from_chars of doubles.
flags=(-std=c++20 -O2 -ffp-contract=off -fno-fast-math -Wall -Wextra -Werror -I"$top"
       -isystem /usr/include/eigen3 -ffile-prefix-map="$top"=. -include "$top/web/jthread_shim.h")
# Debian's Emscripten runs its JavaScript tools with node, which finds their modules here.
export NODE_PATH=/usr/share/nodejs
objects=()
for source in "$top"/core/*.cpp "$top"/web/binding.cpp; do
    [[ $source == */many_seeds.cpp ]] && continue
    object="$work/$(basename "$source" .cpp).o"
    if [[ ! -f $object || $source -nt $object || -n $(find "$top/core" -name '*.h' -newer "$object") ]]; then
        em++ "${flags[@]}" -c "$source" -o "$object"
    fi
    objects+=("$object")
done
# One file with the WebAssembly inside, so that the page loads it from file:// as well.
em++ -O2 --bind "${objects[@]}" -o "$out/fauvelin-core.js" -sSINGLE_FILE=1 -sMODULARIZE=1 \
    -sEXPORT_NAME=loadCore -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web,node \
    -sFILESYSTEM=0

# The page, the sprites and the languages.
cp "$top"/web/*.html "$top"/web/*.css "$top"/web/*.js "$out"/
cp "$top"/resources/prey.jpg "$top"/resources/predator.jpg "$out"/
python3 "$top/web/catalogue.py" "$top/translations" "$out/languages.js"

echo "The page is built in $out"
[[ -n $build_only ]] && exit 0
echo "Serving it at http://127.0.0.1:$port/ (Ctrl+C ends)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
