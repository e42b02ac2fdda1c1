#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need, builds Fauvelin (without the tests and the
# benchmarks, which need more) and starts it with the arguments given, such as a lesson file:
#   tools/run.sh lessons/hare-and-lynx.fvl
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/build.sh" "$top/build" -DBUILD_TESTING=OFF -DFAUVELIN_BUILD_BENCHMARKS=OFF
exec "$top/build/bin/fauvelin" "$@"
