#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core alone: its sources and its tests built with one plain compiler command, with no
# Qt on the include path or the link line, then run.
# Usage: build_alone.sh SOURCE_DIR WORK_DIR [COMPILER]
set -euo pipefail
top=$1
work=$2
cxx=${3:-c++}
mkdir -p "$work"
cd "$top"
"$cxx" -std=c++20 -O2 -ffp-contract=off -fno-fast-math -Wall -Wextra -Werror -I. -isystem /usr/include/eigen3 \
    core/*.cpp tests/core/*_test.cpp -lgtest -lgtest_main -pthread -o "$work/core_alone"
"$work/core_alone" --gtest_brief=1
