#!/usr/bin/env bash
# Start-up, memory and CPU of one or more builds of the game, side by side in one run, measured
# from outside by startup_probe under a private Xvfb server (package xvfb) without a GPU:
#   first frame   ms from start until the window first shows something (median)
#   window mapped ms from start until the window maps (median)
#   peak memory   MiB, the highest resident size of a 5 s run on the main menu (median)
#   level CPU     % of one core while a level plays with its timer turning (median)
#
#   bash bench/startup/run.sh [-n RUNS] [GAME...]    (default: build/release/tavrin, 5 runs)
#
# Builds are run in turn within each round, so a busy machine weighs on all of them alike.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
runs=5
if [[ "${1:-}" == "-n" ]]; then runs="$2"; shift 2; fi
games=("$@")
[[ ${#games[@]} -gt 0 ]] || games=("$root/build/release/tavrin")
probe="$root/build/release/bench/startup_probe"
[[ -x "$probe" ]] || probe="$root/build/dev/bench/startup_probe"
[[ -x "$probe" ]] || { echo "build startup_probe first (cmake --build --preset release)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)" >&2; exit 2; }

work="$(mktemp -d)"
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -br -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

# field NAME LINE: the value of NAME=... in a probe's line.
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p" <<<"$2"; }
median() { sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

for ((round = 1; round <= runs; ++round)); do
    for i in "${!games[@]}"; do
        game="${games[$i]}"
        save="$work/save-$i-$round"
        menu=$(DISPLAY="$display" "$probe" --seconds 5 -- "$game" --save-dir "$save-menu" 2>>"$work/game.log")
        level=$(DISPLAY="$display" "$probe" --seconds 24 --cpu-from 14 -- "$game" \
            --save-dir "$save-level" --script "$here/level_play.txt" 2>>"$work/game.log")
        [[ "$(field exit "$level")" == 0 ]] || echo "warning: $game: the level script failed" >&2
        echo "$(field first_frame_ms "$menu") $(field map_ms "$menu") $(field peak_rss_mib "$menu") $(field cpu_percent "$level")" >>"$work/figures-$i"
    done
done

printf '%-48s %12s %12s %14s %12s\n' build "first frame" "window map" "peak MiB (5s)" "level CPU %"
for i in "${!games[@]}"; do
    f="$work/figures-$i"
    printf '%-48s %12s %12s %14s %12s\n' "${games[$i]}" \
        "$(cut -d' ' -f1 "$f" | median)" "$(cut -d' ' -f2 "$f" | median)" \
        "$(cut -d' ' -f3 "$f" | median)" "$(cut -d' ' -f4 "$f" | median)"
done
