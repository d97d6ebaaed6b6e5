#!/usr/bin/env bash
# What a long play history costs a start, side by side for one or more builds: each build starts
# headless on a save folder holding a History.json of RECORDS records (default 100,000) and on
# the same folder without it, in turn, ROUNDS times (default 7), and runs 90 frames (the start-up
# screen, the loads and the main menu's first seconds) as fast as it can. Prints the medians of
# the processor time (user and system: on a shared machine steadier than the wall time) and of
# the peak resident memory, with and without the history, and their differences.
#
#   bash bench/startup/history.sh [-n ROUNDS] [-r RECORDS] [GAME...]   (default: build/release/tavrin)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
rounds=7
records=100000
while [[ "${1:-}" == -* ]]; do
    case "$1" in
        -n) rounds="$2"; shift 2 ;;
        -r) records="$2"; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
games=("$@")
[[ ${#games[@]} -gt 0 ]] || games=("$root/build/release/tavrin")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

# Quiz, arithmetic, IQ and riddle records, a hundred a day, oldest first.
python3 - "$records" "$work/History.json" <<'PY'
import datetime, json, sys
count, path = int(sys.argv[1]), sys.argv[2]
start = datetime.datetime(2024, 1, 1, 9, 0)
modes = ["quiz", "quiz", "arithmetic", "quiz", "riddle", "iq_test"]
records = []
for i in range(count):
    mode = modes[i % 6]
    at = start + datetime.timedelta(days=i // 100, minutes=5 * (i % 100))
    records.append({"at": at.isoformat(), "mode": mode, "category": i % 3, "test": i % 4,
                    "level": i % 10, "stars": 1 + i % 3 if mode == "quiz" else 0,
                    "speed": 300 + i % 600 if mode == "quiz" else 0,
                    "score": {"quiz": 900 - i % 500, "arithmetic": 36 + i % 50,
                              "iq_test": 90 + i % 40, "riddle": 1}[mode],
                    "seconds": 30 + i % 200})
with open(path, "w", encoding="utf-8") as out:
    out.write('{"version":1,"days":[],"records":[')
    out.write(",".join("\n" + json.dumps(r, separators=(",", ":")) for r in records))
    out.write("]}\n")
PY
echo "history: $records records, $(du -h "$work/History.json" | cut -f1)"

median() { sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
# run GAME FOLDER: "cpu-ms peak-KiB" of one start on a copy of FOLDER.
run() {
    rm -rf "$work/run" && cp -r "$2" "$work/run"
    /usr/bin/time -f "%U %S %M" "$1" --headless --fixed-dt 0.0333 --frames 90 \
        --save-dir "$work/run" 2>&1 >/dev/null | tail -n1 |
        awk '{printf "%d %d\n", ($1 + $2) * 1000, $3}'
}

for i in "${!games[@]}"; do
    # A save folder of the build's own first start, then the same with the history.
    mkdir -p "$work/plain-$i"
    "${games[$i]}" --headless --fixed-dt 0.0333 --frames 30 --save-dir "$work/plain-$i" 2>/dev/null
    cp -r "$work/plain-$i" "$work/history-$i"
    cp "$work/History.json" "$work/history-$i/"
done
for ((round = 1; round <= rounds; ++round)); do
    for i in "${!games[@]}"; do
        run "${games[$i]}" "$work/plain-$i" >>"$work/plain-figures-$i"
        run "${games[$i]}" "$work/history-$i" >>"$work/history-figures-$i"
    done
done

printf '%-44s %10s %10s %10s %11s %11s %11s\n' build "cpu ms" "with hist" "more" \
    "MiB plain" "MiB hist" "MiB more"
for i in "${!games[@]}"; do
    tp=$(cut -d' ' -f1 "$work/plain-figures-$i" | median)
    th=$(cut -d' ' -f1 "$work/history-figures-$i" | median)
    mp=$(cut -d' ' -f2 "$work/plain-figures-$i" | median)
    mh=$(cut -d' ' -f2 "$work/history-figures-$i" | median)
    awk -v g="${games[$i]}" -v tp="$tp" -v th="$th" -v mp="$mp" -v mh="$mh" 'BEGIN {
        printf "%-44s %10d %10d %10d %11.1f %11.1f %11.1f\n", g, tp, th, th - tp,
            mp / 1024, mh / 1024, (mh - mp) / 1024 }'
done
