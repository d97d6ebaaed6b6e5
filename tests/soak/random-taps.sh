#!/usr/bin/env bash
# Taps the game at random, TAPS times in all (default 5000), under the address and
# undefined-behaviour sanitizers (the asan preset's build), and fails on any sanitizer report or
# crash. The taps land anywhere on the canvas, with a back press now and then, so every screen
# and panel gets its share; the same SEED gives the same taps. The taps are split into runs of
# 250 on one save folder; a run that taps its way out of the game (the quit button) counts none
# of its taps, and another run makes up for it.
#
#   tests/soak/random-taps.sh [TAPS] [BUILD_DIR] [SEED]
set -euo pipefail
cd "$(dirname "$0")/../.."
taps="${1:-5000}"
build="${2:-build/asan}"
RANDOM="${3:-18}"
game="$build/tavrin"
[ -x "$game" ] || { echo "no game at $game: build the asan preset first" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
# Distinct exit codes tell a sanitizer report from a script or game failure. Leaks are not
# looked for: the system's graphics and font libraries keep theirs until exit.
export ASAN_OPTIONS="exitcode=86:detect_leaks=0:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:exitcode=87:print_stacktrace=1"

per_run=250
done_taps=0
run=0
early=0
while [ "$done_taps" -lt "$taps" ]; do
  run=$((run + 1))
  if [ "$early" -gt $((taps / per_run * 3 + 10)) ]; then
    echo "random-taps: $early runs left the game early; the taps do not reach every screen" >&2
    exit 1
  fi
  count=$((taps - done_taps < per_run ? taps - done_taps : per_run))
  script="$work/run-$run.txt"
  {
    echo "wait 1.8"
    for _ in $(seq 1 "$count"); do
      if [ $((RANDOM % 20)) -eq 0 ]; then echo "back"; else
        echo "tap $((RANDOM % 720)) $((RANDOM % 1280))"; fi
      echo "frames $((1 + RANDOM % 12))"
    done
    echo "shot $work/end.png"
    echo "quit"
  } >"$script"
  rm -f "$work/end.png"
  lang=$([ $((run % 2)) -eq 0 ] && echo fr || echo en)
  status=0
  "$game" --headless --fixed-dt 0.0333 --seed "$run" --lang "$lang" --save-dir "$work/saves" \
    --script "$script" 2>"$work/log" || status=$?
  if [ "$status" -ne 0 ] || grep -q "runtime error\|AddressSanitizer" "$work/log"; then
    echo "random-taps: run $run (seed $run, $lang) ended with status $status" >&2
    grep -A40 "runtime error\|AddressSanitizer\|ERROR" "$work/log" | head -80 >&2 || tail -40 "$work/log" >&2
    cp "$script" "${TMPDIR:-/tmp}/tavrin-soak-failed-run.txt"
    echo "the failing script is in ${TMPDIR:-/tmp}/tavrin-soak-failed-run.txt" >&2
    exit 1
  fi
  if [ -f "$work/end.png" ]; then done_taps=$((done_taps + count)); else early=$((early + 1)); fi
done
echo "random-taps: $done_taps taps in $((run - early)) whole runs (and $early that left the game early), no sanitizer report"
