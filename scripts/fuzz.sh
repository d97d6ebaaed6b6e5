#!/usr/bin/env bash
# Builds the libFuzzer harnesses (fuzz preset, Clang) and runs each for SECONDS (default 60) over a
# copy of its seed corpus, JOBS at a time (default: half the processors); fails when any finds a
# crash, a hang or a sanitizer report. The input that did it is left in build/fuzz/findings/<name>/.
#
#   scripts/fuzz.sh [SECONDS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${2:-$(( ($(nproc) + 1) / 2 ))}"
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
harnesses=()
for seeds in fuzz/corpus/*/; do harnesses+=("fuzz_$(basename "$seeds")"); done
cmake --build --preset fuzz --target "${harnesses[@]}"

# One harness: its own growing corpus under build/, seeded from fuzz/corpus/.
run_one() {
  local name="$1" seeds="fuzz/corpus/$1" work="build/fuzz/corpus/$1" findings="build/fuzz/findings/$1"
  local log="build/fuzz/$name.log"
  mkdir -p "$work" "$findings"
  cp -n "$seeds"/* "$work/" 2>/dev/null || true
  # -timeout flags an input that takes seconds (a hang); -rss_limit_mb bounds memory.
  if "build/fuzz/fuzz/fuzz_$name" "$work" "$seeds" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
      >"$log" 2>&1; then
    echo "fuzz_$name: $(grep -m1 -o 'number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs in ${seconds} s, no finding"
  else
    echo "fuzz_$name: FOUND A FAULT, see $log and $findings/" >&2
    grep -A30 "ERROR\|runtime error\|deadly signal\|timeout" "$log" | head -40 >&2
    return 1
  fi
}

status=0
running=0
for seeds in fuzz/corpus/*/; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  run_one "$(basename "$seeds")" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
