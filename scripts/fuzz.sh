#!/usr/bin/env bash
# Builds the libFuzzer harnesses (fuzz preset, Clang) and runs each for SECONDS (default 60) over a
# copy of its seed corpus; fails on the first crash, leak or sanitizer report. The crashing input
# is left in build/fuzz/findings/<harness>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
status=0
for seeds in fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  work="build/fuzz/corpus/$name"
  findings="build/fuzz/findings/$name"
  mkdir -p "$work" "$findings"
  cp -n "$seeds"* "$work/" 2>/dev/null || true
  # -rss_limit_mb bounds memory; -timeout flags any input that takes seconds (a hang).
  if "build/fuzz/fuzz/fuzz_$name" "$work" "$seeds" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
      -close_fd_mask=3 >"build/fuzz/$name.log" 2>&1; then
    echo "fuzz_$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$name.log" | grep -o '[0-9]*$') inputs, no finding"
  else
    echo "fuzz_$name: FAILED, see build/fuzz/$name.log and $findings/" >&2
    tail -30 "build/fuzz/$name.log" >&2
    status=1
  fi
done
exit $status
