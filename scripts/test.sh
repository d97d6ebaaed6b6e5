#!/usr/bin/env bash
# Builds the debug preset with warnings as errors, runs every test, checks format, lint and the
# layer order of the includes, and validates the desktop entry and the AppStream metadata.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/check-layers.sh
preset="${1:-dev}"
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
desktop-file-validate packaging/tavrin.desktop
appstreamcli validate --no-net --strict "build/$preset/packaging/com.tavrin.game.metainfo.xml"
bash scripts/check-tidy.sh "build/$preset"
