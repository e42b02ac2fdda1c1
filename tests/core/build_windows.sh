#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core on Windows: its sources and its tests cross-compiled with MinGW-w64 (posix
# threads, for std::thread), GoogleTest built from Debian's sources with the same compiler,
# then run under Wine, headless, in a Wine prefix of their own that is removed afterwards.
# Then the core's numbers for a table of cases (tests/core/core_numbers.cpp), from the Windows
# build and from a native one, must be the same bytes. Exits 77 (skipped) when the compiler
# or Wine is missing (tools/deps.sh test installs them).
# Usage: build_windows.sh SOURCE_DIR WORK_DIR [NATIVE_COMPILER]
set -euo pipefail
top=$(cd "$1" && pwd)
mkdir -p "$2"
work=$(cd "$2" && pwd)
native=${3:-c++}
cxx=x86_64-w64-mingw32-g++-posix
gtest=/usr/src/googletest/googletest
wine=$(command -v wine64 || { [[ -x /usr/lib/wine/wine64 ]] && echo /usr/lib/wine/wine64; } ||
       command -v wine || true)
if ! command -v "$cxx" >/dev/null || [[ -z "$wine" ]] || [[ ! -d "$gtest/src" ]]; then
    echo "skipped: needs $cxx (g++-mingw-w64-x86-64-posix), wine64 and libgtest-dev's sources"
    exit 77
fi

# The same rules as the native build: C++20, no fused multiply-add, SSE2 arithmetic.
flags=(-std=c++20 -O2 -ffp-contract=off -fno-fast-math -msse2 -mfpmath=sse -Wall -Wextra -Werror
       -I"$top" -isystem /usr/include/eigen3 -isystem "$gtest/include")
jobs=${FAUVELIN_JOBS:-$(nproc)}
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f s", b - a }'; }

start=$(now)
mkdir -p "$work/objects"
# The flags in a response file, so that xargs hands each compiler one source and its object.
printf '%q\n' "${flags[@]}" -I"$gtest" >"$work/flags.rsp"
sources=("$top"/core/*.cpp "$top"/tests/core/*_test.cpp "$top/tests/core/core_numbers.cpp")
{
    for source in "${sources[@]}"; do
        printf '%s\0-o\0%s\0' "$source" "$work/objects/$(basename "${source%.cpp}").o"
    done
    # GoogleTest once, by the same compiler: its two sources, kept between runs.
    for source in gtest-all gtest_main; do
        [[ -f "$work/objects/$source.o" ]] ||
            printf '%s\0-o\0%s\0' "$gtest/src/$source.cc" "$work/objects/$source.o"
    done
} | xargs -0 -n 3 -P "$jobs" "$cxx" "@$work/flags.rsp" -c
core=()
for source in "$top"/core/*.cpp; do core+=("$work/objects/$(basename "${source%.cpp}").o"); done
tests=()
for source in "$top"/tests/core/*_test.cpp; do
    tests+=("$work/objects/$(basename "${source%.cpp}").o")
done
# Linked statically: one .exe that needs no MinGW DLL beside it.
"$cxx" -static "${core[@]}" "${tests[@]}" "$work/objects/gtest-all.o" \
    "$work/objects/gtest_main.o" -o "$work/core_tests.exe"
"$cxx" -static "${core[@]}" "$work/objects/core_numbers.o" -o "$work/core_numbers.exe"
native_flags=()
for flag in "${flags[@]}"; do [[ $flag == -m* ]] || native_flags+=("$flag"); done
"$native" "${native_flags[@]}" "$top"/core/*.cpp "$top/tests/core/core_numbers.cpp" -pthread \
    -o "$work/core_numbers"
echo "built for Windows in $(since "$start") ($jobs jobs)"

# Wine with no display and a prefix of its own, which holds its server's folder (Debian's
# Wine makes that in TMPDIR) and stands for the home folder too (Wine's menu entries and
# caches), with no menu builder; the server is stopped and the prefix removed however the
# run ends.
prefix=$(mktemp -d "${TMPDIR:-/tmp}/fauvelin-wine.XXXXXX")
mkdir "$prefix/tmp" "$prefix/wine"
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
[[ -x $wineserver ]] || wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
cleanup() {
    HOME=$prefix WINEPREFIX=$prefix/wine TMPDIR=$prefix/tmp "$wineserver" -k 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT
run() { # program and its arguments, under Wine
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
        HOME="$prefix" WINEPREFIX="$prefix/wine" TMPDIR="$prefix/tmp" WINEDEBUG=-all \
        WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=" "$wine" "$@"
}

start=$(now)
# One server for every program of the run, kept until the cleanup stops it: a server that
# stops by itself a few seconds after a program ends can reset the next program's connection
# as it goes ("wine client error: recvmsg: Connection reset by peer").
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$prefix" WINEPREFIX="$prefix/wine" TMPDIR="$prefix/tmp" \
    "$wineserver" -p
# A new prefix is set up first, its messages kept out of the way.
run wineboot --init >"$work/wineboot.log" 2>&1
echo "a Wine prefix set up in $(since "$start")"

start=$(now)
run "$work/core_tests.exe" --gtest_brief=1
echo "the core's tests ran under Wine in $(since "$start")"

# The same numbers: the Windows output against the native one, byte for byte.
run "$work/core_numbers.exe" | tr -d '\r' >"$work/numbers-windows.txt"
"$work/core_numbers" >"$work/numbers-linux.txt"
if ! cmp -s "$work/numbers-windows.txt" "$work/numbers-linux.txt"; then
    echo "the core's numbers on Windows differ from those on Linux; the first difference:"
    diff "$work/numbers-linux.txt" "$work/numbers-windows.txt" | head -n 5 || true
    echo "the case it is in:"
    head -n "$(cmp "$work/numbers-linux.txt" "$work/numbers-windows.txt" |
        sed -n 's/.* line \([0-9]*\).*/\1/p')" "$work/numbers-linux.txt" | grep '^==' | tail -n 1
    exit 1
fi
echo "the same numbers on Windows and Linux: $(grep -c '^==' "$work/numbers-linux.txt") cases," \
    "$(grep -vc '^==' "$work/numbers-linux.txt") values"

# What the core no longer depends on: the two C libraries' own exp, log, log1p and pow.
run "$work/core_numbers.exe" --c-library | tr -d '\r' >"$work/c-library-windows.txt"
"$work/core_numbers" --c-library >"$work/c-library-linux.txt"
paste -d ' ' "$work/c-library-linux.txt" "$work/c-library-windows.txt" | awk '
    { n++; if ($1 != $2) d[n % 4]++ }
    END { printf "the C libraries (GNU libc, MinGW-w64) differ on %d exp, %d log, %d log1p and " \
                 "%d pow of %d arguments each\n", d[1], d[2], d[3], d[0], n / 4 }'
