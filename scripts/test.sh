#!/usr/bin/env bash
# Builds the debug preset with warnings as errors, runs every test, checks format, lint, the
# layer order of the includes and what the browser build's library lacks, and validates the
# desktop entry and the AppStream metadata.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/check-layers.sh
bash scripts/check-web-std.sh
preset="${1:-dev}"
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
desktop-file-validate packaging/tavrin.desktop
appstreamcli validate --no-net --strict "build/$preset/packaging/com.tavrin.game.metainfo.xml"
bash scripts/check-tidy.sh "build/$preset"
