#!/usr/bin/env bash
# Taps the game at random, TAPS times in all (default 5000), under the address and
# undefined-behaviour sanitizers (the asan preset's build), and fails on any sanitizer report or
# crash. Each run starts inside one place of the game in turn (the main menu, the daily wheel,
# the shop, a quiz level, the drawing pad over a level, an arithmetic test, an IQ test, a
# riddle), from a copy of one save folder, then taps anywhere on the canvas in blocks of
# BLOCK taps, with a back press now and then; the same SEED gives the same taps. A block counts
# for its place once the run has drawn a frame after it: a run that taps its way out of the game
# (the back key on the main menu quits) counts only the blocks it finished.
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

places=(menu wheel shop level pad arithmetic iqtest riddle)
# The steps that bring a new player's game to each place. Every run but the wheel's starts on a
# save whose daily wheel was already spun.
prelude() {
  case "$1" in
    menu | wheel) ;;
    shop) echo "click Canvas/ShopButton" ;;
    level | pad)
      printf '%s\n' "click Canvas/Modes/PlayButton" "wait 1.5" \
        "click Canvas/Categories/List/Category0" "wait 0.8" "click Canvas/Tests/Items/Test0" \
        "wait 0.8" "click Canvas/Levels/Items/Level0" "wait 3.5"
      [ "$1" = pad ] && printf '%s\n' "click Canvas/Indications/IndicationsPan/GotItButton" \
        "wait 1.0" "click Canvas/PencilButton"
      ;;
    arithmetic)
      printf '%s\n' "click Canvas/Modes/PlayButton" "wait 1.5" \
        "click Canvas/Categories/List/Category3" "wait 1" "click Canvas/Tests/Items/Test0" \
        "wait 3.5"
      ;;
    iqtest) printf '%s\n' "click Canvas/Modes/IQTestButton" "wait 1.0" "click Canvas/Tests/Test0" "wait 1.5" ;;
    riddle) printf '%s\n' "click Canvas/Modes/RiddlesButton" "wait 1.0" "click Canvas/Dial/Wheel/Frame" "wait 2.5" ;;
  esac
  echo "wait 0.5"
}

run_game() {  # run_game SAVE_DIR SCRIPT SEED LANG
  "$game" --headless --fixed-dt 0.0333 --seed "$3" --lang "$4" --save-dir "$1" --script "$2" \
    2>"$work/log"
}

# The save every place but the wheel starts from: the first start's wheel spun and closed.
printf '%s\n' "wait 3.5" "click Canvas/WheelPanel/TurnButton" "wait 4.5" \
  "click Canvas/WheelPanel/ExitButton" "wait 0.5" "quit" >"$work/spun.txt"
run_game "$work/spun" "$work/spun.txt" 1 en || {
  echo "random-taps: the save with a spun wheel could not be made" >&2
  tail -20 "$work/log" >&2
  exit 1
}

block=25
per_run=200
declare -A landed
for place in "${places[@]}"; do landed[$place]=0; done
done_taps=0
run=0
early=0
while [ "$done_taps" -lt "$taps" ]; do
  run=$((run + 1))
  if [ "$early" -gt $((taps / per_run * 3 + 10)) ]; then
    echo "random-taps: $early runs left the game early; the taps do not reach every place" >&2
    exit 1
  fi
  place="${places[$(((run - 1) % ${#places[@]}))]}"
  count=$((taps - done_taps < per_run ? taps - done_taps : per_run))
  blocks=$(((count + block - 1) / block))
  script="$work/run-$run.txt"
  {
    echo "wait 1.8"
    prelude "$place"
    for b in $(seq 1 "$blocks"); do
      for _ in $(seq 1 "$block"); do
        if [ $((RANDOM % 40)) -eq 0 ]; then echo "back"; else
          echo "tap $((RANDOM % 720)) $((RANDOM % 1280))"; fi
        echo "frames $((1 + RANDOM % 12))"
      done
      echo "shot $work/block-$b.png"
    done
    echo "quit"
  } >"$script"
  rm -rf "$work/save" "$work"/block-*.png
  [ "$place" = wheel ] || cp -r "$work/spun" "$work/save"
  lang=$([ $((run % 2)) -eq 0 ] && echo fr || echo en)
  status=0
  run_game "$work/save" "$script" "$run" "$lang" || status=$?
  if [ "$status" -ne 0 ] || grep -q "runtime error\|AddressSanitizer" "$work/log"; then
    echo "random-taps: run $run ($place, seed $run, $lang) ended with status $status" >&2
    grep -A40 "runtime error\|AddressSanitizer\|ERROR" "$work/log" | head -80 >&2 || tail -40 "$work/log" >&2
    cp "$script" "${TMPDIR:-/tmp}/tavrin-soak-failed-run.txt"
    echo "the failing script is in ${TMPDIR:-/tmp}/tavrin-soak-failed-run.txt" >&2
    exit 1
  fi
  finished=$(find "$work" -maxdepth 1 -name 'block-*.png' | wc -l)
  [ "$finished" -lt "$blocks" ] && early=$((early + 1))
  counted=$((finished * block < count ? finished * block : count))
  landed[$place]=$((landed[$place] + counted))
  done_taps=$((done_taps + counted))
done
summary=""
for place in "${places[@]}"; do summary+=" $place ${landed[$place]},"; done
echo "random-taps: $done_taps taps in $run runs ($early left the game early):${summary%,}; no sanitizer report"
