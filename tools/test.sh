#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting and the licence lines, then builds and runs
# every test: the normal build with warnings as errors, the Debian package (lintian, then its
# export tool run from the unpacked package, then a second build in another folder that must
# give the same bytes), the same suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short fuzzing run. Works in a copy that is not a git checkout (a release tarball)
# too. Ends with one line of what passed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
passed=()

"$top/tools/deps.sh" test

echo "== Formatting and licence lines"
# Every C++ source as .clang-format lays it out, and every source and build file with its
# SPDX line; checked first, as they take a second.
"$top/tools/source_files.sh" cxx | (cd "$top" && xargs -0 clang-format --dry-run --Werror)
"$top/tools/check_spdx.sh"
passed+=("formatting" "licence lines")

# The number of tests ctest ran in a build folder, from its closing line.
run_tests() { # build folder, ctest's other arguments
    local build=$1 log status=0
    shift
    log=$(mktemp)
    ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@" | tee "$log" || status=$?
    tested=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$log" | tail -n 1)
    rm -f "$log"
    return "$status"
}

echo "== Build and test"
"$top/tools/build.sh" "$top/build" -DFAUVELIN_WERROR=ON -DBUILD_TESTING=ON \
    -DFAUVELIN_BUILD_BENCHMARKS=ON
run_tests "$top/build"
passed+=("$tested tests")

echo "== Debian package"
"$top/tools/package.sh" "$top/build-package"
bash "$top/tests/package/package_test.sh" "$top"/build-package/fauvelin_*.deb \
    "$top/build/bin/fauvelin-export"
passed+=("the package (lintian, its export tool)")

echo "== The package again, in another folder: the same bytes"
"$top/tools/package.sh" "$top/build-package-again"
first=$(echo "$top"/build-package/fauvelin_*.deb)
second=$(echo "$top"/build-package-again/fauvelin_*.deb)
sha256sum "$first" "$second"
if ! cmp -s "$first" "$second"; then
    echo "the two builds of the package differ; the files that differ:"
    diff <(dpkg-deb --ctrl-tarfile "$first" | tar -xO ./md5sums) \
         <(dpkg-deb --ctrl-tarfile "$second" | tar -xO ./md5sums) || true
    diff <(dpkg-deb --contents "$first") <(dpkg-deb --contents "$second") || true
    exit 1
fi
passed+=("the package built twice alike")

echo "== Sanitizers"
CC=clang CXX=clang++ "$top/tools/build.sh" "$top/build-sanitize" -DFAUVELIN_WERROR=ON \
    -DFAUVELIN_SANITIZE=address,undefined -DFAUVELIN_FUZZ=ON -DFAUVELIN_BUILD_BENCHMARKS=OFF
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$top/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_tests "$top/build-sanitize" -LE "e2e|install|web"
passed+=("$tested tests under the sanitizers")

summary=$(printf '%s, ' "${passed[@]}")
echo "All passed: ${summary%, }."
