#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the game's sources, tests, tools and
# benchmarks; any finding fails. Needs the compile database of a configured build folder
# (default: build/dev). Only files changed since they last passed are checked again.
set -euo pipefail
cd "$(dirname "$0")/.."
python3 scripts/check-tidy.py "${1:-build/dev}"
