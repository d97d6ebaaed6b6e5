#!/usr/bin/env bash
# Builds the web build and plays it in Debian's Chromium through playwright-core (tests/web/):
# a phone's viewport with touch and a desktop's with the mouse. Screenshots for the README go to
# $TAVRIN_WEB_SHOTS when it is set. Bounded: the whole run is stopped after 20 minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh
cd tests/web
# The driver only: its own browser downloads are never used (the tests name Debian's Chromium).
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
timeout 1200 node --test --test-concurrency=1 --test-reporter=spec browser.test.mjs faults.test.mjs
