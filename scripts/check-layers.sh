#!/usr/bin/env bash
# Fails on any include between folders of src/ that does not point down the floors src/layers.txt
# lists. With --graph, prints instead how many includes run from each folder to each other one.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-check}"
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' src --include='*.h' --include='*.cpp' |
  awk -v order=src/layers.txt -v mode="$mode" '
    function unit(path, parts, n) {
        n = split(path, parts, "/")
        return (parts[1] == "engine" && n > 2) ? "engine/" parts[2] : parts[1]
    }
    BEGIN {
        while ((getline line < order) > 0) {
            sub(/#.*/, "", line)
            n = split(line, names, " ")
            if (n == 0) continue
            floors++
            for (i = 1; i <= n; i++) floor[names[i]] = floors
        }
    }
    {
        split($0, fields, ":")
        file = substr(fields[1], 5)  # without "src/"
        included = $0
        sub(/^[^"]*"/, "", included)
        sub(/".*/, "", included)
        from = unit(file)
        to = unit(included)
        if (from == to) next
        edges[from " -> " to]++
        if (mode == "--graph") next
        where = fields[1] ":" fields[2]
        if (!(from in floor)) {
            print where ": folder " from " is not in src/layers.txt"
            bad++
        } else if (!(to in floor)) {
            print where ": includes " included " from folder " to ", which is not in src/layers.txt"
            bad++
        } else if (floor[to] <= floor[from]) {
            print where ": " from " includes " included ", which is not on a lower floor (src/layers.txt)"
            bad++
        }
    }
    END {
        if (mode == "--graph") {
            for (edge in edges) { print edge, edges[edge]; total += edges[edge]; count++ }
            print count " folder edges, " total " includes"
            exit 0
        }
        if (bad) { print bad " include(s) against the layer order"; exit 1 }
    }' | { [ "$mode" = "--graph" ] && sort || cat; }
