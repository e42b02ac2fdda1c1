#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package fauvelin_<version>-1_<arch>.deb into build-package/ (or the folder
# given): a release build for /usr with Debian's compiler and linker flags, without tests and
# benchmarks, packaged by CPack. Then lintian checks it and fails on an error.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-package}

"$top/tools/deps.sh" package
# dpkg-buildflags maps the folder it runs in out of the debugging information.
flags() { (cd "$top" && dpkg-buildflags --get "$1"); }
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DFAUVELIN_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build "$build"

rm -f "$build"/fauvelin_*.deb
(cd "$build" && cpack >/dev/null)
deb=$(echo "$build"/fauvelin_*.deb)
lintian --fail-on error "$deb"
echo "$deb"
