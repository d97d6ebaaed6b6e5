#!/usr/bin/env bash
# Measures the web build in headless Chromium (bench/web/measure.mjs): bytes of a first and a
# cached visit, time to the first frame and to the main menu, frame times on a level, memory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh
(cd tests/web && { [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error; })
timeout 600 node bench/web/measure.mjs
