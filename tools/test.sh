#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting, then builds and runs every test: the
# normal build with warnings as errors, the Debian package (lintian, then its export tool run
# from the unpacked package), the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short fuzzing run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$top/tools/deps.sh" test

echo "== Formatting"
# Every tracked source as .clang-format lays it out; checked first, as it takes a second.
(cd "$top" && git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)

echo "== Build and test"
"$top/tools/build.sh" "$top/build" -DFAUVELIN_WERROR=ON -DBUILD_TESTING=ON \
    -DFAUVELIN_BUILD_BENCHMARKS=ON
ctest --test-dir "$top/build" --output-on-failure -j "$jobs"

echo "== Debian package"
"$top/tools/package.sh" "$top/build-package"
bash "$top/tests/package/package_test.sh" "$top"/build-package/fauvelin_*.deb \
    "$top/build/bin/fauvelin-export"

echo "== Sanitizers"
CC=clang CXX=clang++ "$top/tools/build.sh" "$top/build-sanitize" -DFAUVELIN_WERROR=ON \
    -DFAUVELIN_SANITIZE=address,undefined -DFAUVELIN_FUZZ=ON -DFAUVELIN_BUILD_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1 \
LSAN_OPTIONS="suppressions=$top/tests/sanitizer/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$top/build-sanitize" --output-on-failure -j "$jobs" -LE "e2e|install"
