#!/usr/bin/env bash
# Installs what is missing, builds Fauvelin and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/build.sh" "$top/build"
exec "$top/build/bin/fauvelin"
