#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Fauvelin into build/ (or the folder given), installing what is
# missing first. Extra arguments go to CMake. The program alone needs no test library: pass
# -DBUILD_TESTING=OFF -DFAUVELIN_BUILD_BENCHMARKS=OFF to build it without tests and benchmarks.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shift || true
"$top/tools/deps.sh" run
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build"
