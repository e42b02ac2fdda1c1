#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition's tests: `build` makes the page into WEB_FOLDER, `numbers` compares its
# core's CSV with fauvelin-export's in node, `page` drives the page in headless Chromium.
# Usage: run.sh build|numbers|page SOURCE_DIR WEB_FOLDER [FAUVELIN_EXPORT]
set -euo pipefail
what=$1
top=$2
web=$3
case "$what" in
    build) exec "$top/tools/web.sh" --build-only "$web" ;;
    numbers) NODE_PATH=/usr/share/nodejs exec node --no-experimental-fetch \
                 "$top/tests/web/same_numbers.mjs" "$web" "$4" ;;
    page)
        # axe-core from npm, as web/package-lock.json pins it, beside the built page.
        tools="$web/.test-tools"
        if [[ ! -f $tools/node_modules/axe-core/axe.min.js || $top/web/package-lock.json -nt $tools/package-lock.json ]]; then
            mkdir -p "$tools"
            cp "$top/web/package.json" "$top/web/package-lock.json" "$tools/"
            npm ci --prefix "$tools" --no-audit --no-fund --loglevel=error >/dev/null
        fi
        # Debian's Selenium belongs to Debian's Python.
        exec /usr/bin/python3 "$top/tests/web/page_test.py" "$web" "$4" ;;
    *) echo "usage: $0 build|numbers|page SOURCE_DIR WEB_FOLDER [FAUVELIN_EXPORT]" >&2; exit 64 ;;
esac
