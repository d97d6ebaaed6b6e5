#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves at every checkpoint, KILLS times
# (default 50), and checks after each kill that the save the next start loads deciphers and
# holds the last completed checkpoint.
#
# Each round: the coins of the save are set to the round number (the progress to keep), the game
# starts on that save and saves again and again (the script sends it to the background and back,
# a checkpoint each time, and walks the menus in between), and is killed somewhere between its
# start and its last checkpoint. The save the game would load next (Data.dat, else the backup)
# must decipher and hold the round's coins: a kill must neither damage it nor roll it back.
#
#   tests/crash/kill-during-saves.sh [KILLS] [BUILD_DIR] [SEED]
set -euo pipefail
cd "$(dirname "$0")/../.."
kills="${1:-50}"
build="${2:-build/dev}"
RANDOM="${3:-18}"
game="$build/tavrin"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 2; }

key="$(sed -n 's/.*"saveKeyPhrase": *"\(.*\)",*$/\1/p' data/settings.json)"
iv="$(sed -n 's/.*"saveIV": *"\(.*\)",*$/\1/p' data/settings.json)"
hex() { printf '%s' "$1" | od -An -tx1 | tr -d ' \n'; }
cipher=(-aes-256-cbc -K "$(hex "$key")" -iv "$(hex "$iv")")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
saves="$work/saves"
mkdir -p "$saves"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

# The run's script: a checkpoint every few frames, with menu walks between them.
script="$work/checkpoints.txt"
{
  echo "wait 1.8"
  for _ in $(seq 1 40); do
    echo "pause"; echo "resume"; echo "frames 2"
    echo "tap 360 640"; echo "frames 3"; echo "back"; echo "frames 3"
  done
  echo "quit"
} >"$script"

decipher() { openssl enc -d "${cipher[@]}" -in "$1" 2>/dev/null; }
coins_of() { decipher "$1" | grep -o '^{"coins":[0-9]*' | grep -o '[0-9]*$'; }
# The file the next start loads: the save when it deciphers and reads whole, else the backup.
loaded_file() {
  local file
  for file in "$saves/Data.dat" "$saves/Data.dat.bak"; do
    if [ -f "$file" ] && [ -n "$(coins_of "$file")" ] && decipher "$file" | grep -q '}$'; then
      echo "$file"; return 0
    fi
  done
  return 1
}

# A first start writes the new save.
"$game" --headless --fixed-dt 0.0333 --frames 30 --save-dir "$saves" 2>/dev/null

failures=0
mid_save=0
for round in $(seq 1 "$kills"); do
  # This round's progress: the coins set to the round number, written whole like the game does.
  decipher "$(loaded_file)" | sed "s/^{\"coins\":[0-9]*/{\"coins\":$round/" |
    openssl enc -e "${cipher[@]}" -out "$work/next.dat"
  mv "$work/next.dat" "$saves/Data.dat"
  touch "$work/round-start"

  "$game" --headless --seed "$round" --save-dir "$saves" --script "$script" 2>"$work/log" &
  pid=$!
  # Somewhere in the run: 0.3 s to 2.8 s of real time, in milliseconds.
  sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
  sleep "$((RANDOM % 2))"
  sleep 0.3
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # A kill in the middle of a save leaves its temporary file, or only the backup.
  if [ -n "$(find "$saves" -name 'Data.dat.tmp-*' -newer "$work/round-start")" ] ||
      [ ! -f "$saves/Data.dat" ]; then
    mid_save=$((mid_save + 1))
  fi

  if ! loaded="$(loaded_file)"; then
    kept="${TMPDIR:-/tmp}/tavrin-crash-round-$round"
    echo "round $round: no save deciphers after the kill (the folder is kept in $kept)" >&2
    failures=$((failures + 1))
    cp -r "$saves" "$kept" 2>/dev/null || true
    "$game" --headless --fixed-dt 0.0333 --frames 30 --save-dir "$saves" 2>/dev/null
  elif got="$(coins_of "$loaded")" && [ "$got" != "$round" ]; then
    echo "round $round: the save holds $got coins instead of $round" >&2
    failures=$((failures + 1))
  fi
done
echo "kill-during-saves: $kills kills ($mid_save in the middle of a save), $failures failures"
[ "$failures" -eq 0 ]
