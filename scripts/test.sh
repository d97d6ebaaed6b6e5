#!/usr/bin/env bash
# Builds the debug preset with warnings as errors, runs every test, and checks format and lint.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
preset="${1:-dev}"
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
bash scripts/check-tidy.sh "build/$preset"
