#!/usr/bin/env bash
# Kills the game with SIGKILL while it plays levels back to back, KILLS times (default 50), and
# checks after each kill that the save and the play history the next start reads agree and lose
# nothing.
#
# Each round starts from a fresh save whose coins are the round number and an empty history. The
# game plays the first quiz level again and again, a little faster each time, so every play ends
# with a history record and a changed save, both written through the background writer. Half
# the kills are aimed at a write: the script waits for a temporary file of the save or the
# history to appear and kills the game then; the others land anywhere in the run. After each
# kill:
#   - the save the next start loads (Data.dat, else the backup) deciphers and holds at least the
#     round's coins (a kill neither damages it nor rolls it back);
#   - the history (when there is one) reads as JSON, and every result the save holds for the
#     level is one a record of the history holds: no play in the save without its record.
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
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

# The run's script: the first level of category 0, then twelve plays of it, each answered a
# little faster than the one before.
script="$work/plays.txt"
{
  echo "wait 1.8"
  echo "click Canvas/Modes/PlayButton"; echo "wait 1.5"
  echo "click Canvas/Categories/List/Category0"; echo "wait 0.8"
  echo "click Canvas/Tests/Items/Test0"; echo "wait 0.8"
  echo "click Canvas/Levels/Items/Level0"; echo "wait 3.5"
  echo "click Canvas/Indications/IndicationsPan/GotItButton"; echo "wait 1.0"
  for play in $(seq 1 12); do
    pause="$(printf '%d.%d' $(((16 - play) / 10)) $(((16 - play) % 10)))"
    for answer in 1 2 3 1 4; do echo "key $answer"; echo "wait $pause"; done
    echo "wait 2.0"; echo "click Canvas/EndLevelPan/Card/RestartBtn"; echo "wait 3.5"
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
# Prints why the save's level 0 of category 0, test 0 holds a result no history record holds;
# nothing when they agree. Counts the records in $work/records.
history_problem() {
  decipher "$1" >"$work/save.json"
  python3 - "$work/save.json" "$saves/History.json" "$work/records" <<'PY'
import json, os, sys
level = json.load(open(sys.argv[1]))["categoryDataSavedList"][0]["testItemDataSavedList"][0][
    "levelButtonDataList"][0]
records = []
if os.path.exists(sys.argv[2]):
    try:
        records = json.load(open(sys.argv[2]))["records"]
    except ValueError as e:
        print("the history does not read:", e)
        sys.exit()
mine = [r for r in records if r["mode"] == "quiz" and
        (r["category"], r["test"], r["level"]) == (0, 0, 0)]
open(sys.argv[3], "a").write(f"{len(mine)}\n")
best = {"stars": max([r["stars"] for r in mine], default=0),
        "speed": max([r["speed"] for r in mine], default=0),
        "attention": max([r["score"] for r in mine], default=0)}
for field, recorded in (("obtainedStars", best["stars"]), ("speed", best["speed"]),
                        ("attention", best["attention"])):
    if level[field] > recorded:
        print(f"the save's {field} {level[field]} is in no history record (best {recorded},"
              f" {len(mine)} records)")
        break
PY
}

# A first start writes the new save: the template of every round.
mkdir -p "$work/template"
"$game" --headless --fixed-dt 0.0333 --frames 30 --save-dir "$work/template" 2>/dev/null

failures=0
mid_write=0
aimed=0
for round in $(seq 1 "$kills"); do
  rm -rf "$saves" && cp -r "$work/template" "$saves"
  decipher "$saves/Data.dat" | sed "s/^{\"coins\":[0-9]*/{\"coins\":$round/" |
    openssl enc -e "${cipher[@]}" -out "$work/next.dat"
  mv "$work/next.dat" "$saves/Data.dat"
  touch "$work/round-start"

  "$game" --headless --fixed-dt 0.0333 --seed "$round" --save-dir "$saves" --script "$script" \
    2>"$work/log" &
  pid=$!
  if ((RANDOM % 2)); then
    # Aimed: at the first write that leaves a temporary file in sight after a random start.
    aimed=$((aimed + 1))
    sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
    while kill -0 "$pid" 2>/dev/null && ! compgen -G "$saves/*.tmp-*" >/dev/null; do :; done
  else
    # Anywhere in the run: 0.3 s to 3.3 s of real time.
    sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
    sleep "$((RANDOM % 3))"
    sleep 0.3
  fi
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # A kill in the middle of a write leaves its temporary file, or only the save's backup.
  if [ -n "$(find "$saves" -name '*.tmp-*' -newer "$work/round-start")" ] ||
      [ ! -f "$saves/Data.dat" ]; then
    mid_write=$((mid_write + 1))
  fi

  kept="${TMPDIR:-/tmp}/tavrin-crash-round-$round"
  if ! loaded="$(loaded_file)"; then
    echo "round $round: no save deciphers after the kill (the folder is kept in $kept)" >&2
    failures=$((failures + 1))
    cp -r "$saves" "$kept" 2>/dev/null || true
  elif got="$(coins_of "$loaded")" && [ "$got" -lt "$round" ]; then
    echo "round $round: the save holds $got coins, fewer than $round" >&2
    failures=$((failures + 1))
  elif problem="$(history_problem "$loaded")" && [ -n "$problem" ]; then
    echo "round $round: $problem (the folder is kept in $kept)" >&2
    failures=$((failures + 1))
    cp -r "$saves" "$kept" 2>/dev/null || true
  fi
done
records="$(awk '{n += $1} END {print n + 0}' "$work/records" 2>/dev/null || echo 0)"
echo "kill-during-saves: $kills kills ($aimed aimed at a write, $mid_write in the middle of a" \
  "write), $records history records checked, $failures failures"
[ "$failures" -eq 0 ]
