#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a command needs, when they are missing.
# Usage: tools/deps.sh [run|package|test]
#   run      building and running the program: compiler, CMake, Ninja, Qt, a font
#   package  and making the Debian package and checking it: dpkg-dev, file, lintian
#   test     and the tests: GoogleTest, Google Benchmark, Xvfb and the X tools, the
#            desktop-file and AppStream checkers, clang and its sanitizer runtime, clang-format
set -euo pipefail

run_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-svg-dev libpng-dev libgl-dev
              qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core)
package_packages=(dpkg-dev file lintian)
test_packages=(libgtest-dev libbenchmark-dev xvfb xauth openbox xdotool imagemagick x11-utils
               desktop-file-utils appstream shared-mime-info xdg-utils clang libclang-rt-14-dev
               clang-format at-spi2-core python3-pyatspi dbus-daemon dbus-bin)

wanted=("${run_packages[@]}")
case "${1:-run}" in
    run) ;;
    package) wanted+=("${package_packages[@]}") ;;
    test) wanted+=("${package_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 [run|package|test]" >&2; exit 64 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
