#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a command needs, when they are missing.
# Usage: tools/deps.sh [run|package|web|test]
#   run      building and running the program: compiler, CMake, Ninja, Eigen, Qt, a font
#   package  and making the Debian package and checking it: dpkg-dev, file, lintian, and
#            Emscripten and Node.js for the browser edition it holds
#   web      the browser edition: Emscripten and Node.js (with npm), and to test it Chromium,
#            its WebDriver and Selenium for Python
#   test     and the tests (the browser edition's included): GoogleTest, Google Benchmark,
#            Xvfb and the X tools, the desktop-file and AppStream checkers, clang and its
#            sanitizer runtime, clang-format, MinGW-w64 and Wine for the core on Windows
# It runs apt-get as root, or through sudo; without either it says what to install. apt's and
# dpkg's lines go to a log (FAUVELIN_DEPS_LOG, or a temporary file removed after success),
# the terminal gets one line a stage.
set -euo pipefail

run_packages=(cmake ninja-build g++ libeigen3-dev qt6-base-dev qt6-base-dev-tools qt6-svg-dev zlib1g-dev libgl-dev
              qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core)
package_packages=(dpkg-dev file lintian)
test_packages=(libgtest-dev libbenchmark-dev xvfb xauth openbox xdotool imagemagick x11-utils
               desktop-file-utils appstream shared-mime-info xdg-utils clang libclang-rt-14-dev
               clang-format at-spi2-core python3-pyatspi dbus-daemon dbus-bin
               g++-mingw-w64-x86-64-posix wine64)
# The browser edition's build, which the package holds too, and its test in a browser.
web_build_packages=(emscripten nodejs python3)
web_packages=("${web_build_packages[@]}" chromium chromium-driver python3-selenium)

wanted=("${run_packages[@]}")
case "${1:-run}" in
    run) ;;
    package) wanted+=("${package_packages[@]}" "${web_build_packages[@]}") ;;
    web) wanted=("${web_packages[@]}") ;;
    test) wanted+=("${package_packages[@]}" "${test_packages[@]}" "${web_packages[@]}") ;;
    *) echo "usage: $0 [run|package|web|test]" >&2; exit 64 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Installing them needs root, and sudo is not installed. Ask whoever runs this" >&2
        echo "machine to install them (as root: apt-get install ${missing[*]}), or install" >&2
        echo "them yourself as root, then run this again." >&2
        exit 1
    fi
    sudo=(sudo)
fi

# apt's and dpkg's lines for each package go to a log; the terminal gets one line a stage.
log=${FAUVELIN_DEPS_LOG:-}
[[ -n "$log" ]] || { log=$(mktemp "${TMPDIR:-/tmp}/fauvelin-deps.XXXXXX.log"); made_log=1; }
stage() { # what, command...
    echo "$1 (details in $log)"
    shift
    if ! "$@" >>"$log" 2>&1; then
        echo "failed; the end of $log:" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
}
export DEBIAN_FRONTEND=noninteractive
echo "Installing the missing Debian packages (${#missing[@]}): ${missing[*]}"
apt=("${sudo[@]}" apt-get -y -q --no-install-recommends)
stage "1/3 Reading the package lists" "${sudo[@]}" apt-get update -q
stage "2/3 Downloading the packages and what they need" "${apt[@]}" --download-only install \
    "${missing[@]}"
stage "3/3 Unpacking and setting them up" "${apt[@]}" install "${missing[@]}"
[[ -n "${made_log:-}" ]] && rm -f "$log"
echo "Installed: ${missing[*]}"
