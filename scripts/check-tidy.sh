#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the game's sources; any finding fails.
# Needs the compile database of a configured build folder (default: build/dev).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"
jobs="$(nproc)"
run-clang-tidy -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option "$PWD/src/" > "$build/clang-tidy.log" 2>&1 || {
  sed 's/\x1b\[[0-9;]*m//g' "$build/clang-tidy.log" | grep -E "warning:|error:" | sort -u
  echo "clang-tidy found problems (full log: $build/clang-tidy.log)"
  exit 1
}
