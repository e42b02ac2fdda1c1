#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Fauvelin need, when they
# are missing. Usage: tools/deps.sh [run|test]
set -euo pipefail

run_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
              qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
              libgtest-dev libbenchmark-dev fonts-dejavu-core)
test_packages=(xvfb xauth openbox xdotool imagemagick x11-utils desktop-file-utils appstream
               shared-mime-info xdg-utils clang libclang-rt-14-dev clang-format
               at-spi2-core python3-pyatspi dbus-daemon dbus-bin)

wanted=("${run_packages[@]}")
if [[ "${1:-run}" == test ]]; then
    wanted+=("${test_packages[@]}")
fi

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
