#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzz target for a fixed time on top of the committed seed corpus.
# Usage: fuzz_smoke.sh FUZZER SEED_CORPUS [SECONDS]
set -euo pipefail
fuzzer=$1
seeds=$2
seconds=${3:-60}
here=$(cd "$(dirname "$0")" && pwd)
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
export LSAN_OPTIONS="suppressions=$here/../sanitizer/lsan.supp:print_suppressions=0"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$found/" "$found" "$seeds" >"$found/log" 2>&1 || status=$?
tail -n 40 "$found/log"
for artifact in "$found"/crash-* "$found"/leak-* "$found"/timeout-* "$found"/oom-*; do
    [[ -e "$artifact" ]] || continue
    echo "failing input $(basename "$artifact"), base64: $(base64 -w0 "$artifact")"
done
exit "$status"
