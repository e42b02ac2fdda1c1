#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package fauvelin_<version>-1_<arch>.deb into build-package/ (or the folder
# given): a release build for /usr with Debian's compiler and linker flags and all of its
# hardening (BIND_NOW too), without tests and benchmarks, packaged by CPack. Then lintian
# checks it and fails on an error.
#
# The package is reproducible: two builds of the same commit, in any two folders, give the
# same bytes. Every time in it is SOURCE_DATE_EPOCH: the last commit's time, or in a copy
# that is not a git checkout the date of the package's changelog entry (as dpkg-buildpackage
# takes it); a SOURCE_DATE_EPOCH already set is kept.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-$top/build-package}" && cd "${1:-$top/build-package}" && pwd)

"$top/tools/deps.sh" package

if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
    if [[ "$(git -C "$top" rev-parse --show-toplevel 2>/dev/null)" == "$top" ]]; then
        SOURCE_DATE_EPOCH=$(git -C "$top" log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(date -d "$(sed -n 's/^ -- .*>  //p' \
            "$top/resources/debian/changelog.in")" +%s)
    fi
fi
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS=hardening=+all

# dpkg-buildflags maps the folder it runs in out of the debugging information; the build
# folder, wherever it is, is mapped to one name after it, so that the programs' build IDs
# do not depend on it.
flags() { (cd "$top" && dpkg-buildflags --get "$1"); }
linker="$(flags LDFLAGS)"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DFAUVELIN_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_WITH_INSTALL_RPATH=ON \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS) -ffile-prefix-map=$build=build" \
    -DCMAKE_EXE_LINKER_FLAGS="$linker" -DCMAKE_SHARED_LINKER_FLAGS="$linker" \
    -DCMAKE_MODULE_LINKER_FLAGS="$linker" >/dev/null
cmake --build "$build"

rm -f "$build"/fauvelin_*.deb
(cd "$build" && cpack >/dev/null)
deb=$(echo "$build"/fauvelin_*.deb)
lintian --fail-on error "$deb"
echo "$deb"
