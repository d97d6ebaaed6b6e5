#!/usr/bin/env bash
# Start-up, memory and CPU of one or more builds of the game, side by side in one run, measured
# from outside by startup_probe under a private Xvfb server (package xvfb) without a GPU:
#   first frame   ms from start until the window first shows something (median)
#   window mapped ms from start until the window maps (median)
#   peak memory   MiB, the highest resident size of a 5 s run on the main menu (median)
#   level CPU     % of one core while a level plays with its timer turning (median)
#   pad CPU       % of one core while the drawing pad is drawn on over a level (median)
#   ratio         first frame over the bare window's (median of each round's ratio)
#
#   bash bench/startup/run.sh [-n RUNS] [GAME...]    (default: build/release/tavrin, 5 runs)
#
# The first row is a bare SDL2 window on the software renderer (bare_window.c, built here with
# the system's SDL2), the floor the game is measured against. Builds are run in turn within each
# round, so a busy machine weighs on all of them alike. A run that fails (a script step that
# fails, a crash) fails the bench: no figure is printed.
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
command -v sdl2-config >/dev/null || { echo "needs sdl2-config (apt-get install libsdl2-dev)" >&2; exit 2; }

work="$(mktemp -d)"
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -br -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
bare="$work/bare_window"
# shellcheck disable=SC2046  # sdl2-config prints several flags
cc -O2 -o "$bare" "$here/bare_window.c" $(sdl2-config --cflags --libs)

# field NAME LINE: the value of NAME=... in a probe's line.
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p" <<<"$2"; }
median() { sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

# measure NAME SECONDS CPU_FROM -- PROGRAM ARGS...: the probe's line, or the bench fails when the
# program did not end well.
measure() {
    local name="$1" seconds="$2" from="$3" line
    shift 4
    line=$(DISPLAY="$display" "$probe" --seconds "$seconds" --cpu-from "$from" -- "$@" 2>>"$work/game.log")
    if [[ "$(field exit "$line")" != 0 || "$(field first_frame_ms "$line")" == -1000.0 ]]; then
        echo "bench failed: $name ($line); its output:" >&2
        tail -n 20 "$work/game.log" >&2
        exit 1
    fi
    echo "$line"
}

for ((round = 1; round <= runs; ++round)); do
    base=$(measure "bare SDL2 window" 5 0 -- "$bare")
    echo "$(field first_frame_ms "$base") $(field map_ms "$base") $(field peak_rss_mib "$base") - - 1" >>"$work/figures-bare"
    for i in "${!games[@]}"; do
        game="${games[$i]}"
        save="$work/save-$i-$round"
        menu=$(measure "$game on the main menu" 5 0 -- "$game" --save-dir "$save-menu")
        level=$(measure "$game: $here/level_play.txt" 24 14 -- "$game" --save-dir "$save-level" \
            --script "$here/level_play.txt")
        pad=$(measure "$game: $here/pad_play.txt" 24 14 -- "$game" --save-dir "$save-pad" \
            --script "$here/pad_play.txt")
        ratio=$(awk -v g="$(field first_frame_ms "$menu")" -v b="$(field first_frame_ms "$base")" \
            'BEGIN {printf "%.2f", g / b}')
        echo "$(field first_frame_ms "$menu") $(field map_ms "$menu") $(field peak_rss_mib "$menu") $(field cpu_percent "$level") $(field cpu_percent "$pad") $ratio" >>"$work/figures-$i"
    done
done

row() {
    local f="$2"
    med() {
        local values
        values=$(cut -d' ' -f"$1" "$f" | grep -v '^-$' || true)
        if [[ -n "$values" ]]; then median <<<"$values"; else echo -; fi
    }
    printf '%-48s %12s %12s %14s %12s %10s %8s\n' "$1" "$(med 1)" "$(med 2)" "$(med 3)" \
        "$(med 4)" "$(med 5)" "$(med 6)"
}
printf '%-48s %12s %12s %14s %12s %10s %8s\n' build "first frame" "window map" "peak MiB (5s)" \
    "level CPU %" "pad CPU %" ratio
row "bare SDL2 window" "$work/figures-bare"
for i in "${!games[@]}"; do row "${games[$i]}" "$work/figures-$i"; done
