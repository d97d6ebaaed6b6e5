#!/usr/bin/env bash
# Builds the optimised game and starts it; extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tavrin
exec ./build/release/tavrin "$@"
