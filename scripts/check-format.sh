#!/usr/bin/env bash
# Fails when any C++ source differs from the committed .clang-format: the tracked ones in a clone,
# else every one under the source folders (a source tree unpacked from an archive needs no git).
set -euo pipefail
cd "$(dirname "$0")/.."
if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h'
else
  find src tests tools bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run -Werror
