#!/usr/bin/env bash
# The late-game minute in the game's own loop (Google Benchmark, Release build) and in the
# exact-BigInt peer on Node, run alternately, five times each; prints both medians and the
# ratio peer / game. The machine may be shared: alternating runs and medians keep one busy
# moment from deciding the figure.
# Usage: bench/compare-peer.sh [PEER.js]   (default: ../shared/peers/late-game-minute.js)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
peer=${1:-$root/../shared/peers/late-game-minute.js}
[ -f "$peer" ] || { echo "no peer script at $peer" >&2; exit 1; }
runs=5

scripts/install-deps.sh nodejs
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target tycoon_bench >/dev/null

game_ms=()
peer_ms=()
for i in $(seq "$runs"); do
  ms=$(build/release/bench/tycoon_bench --benchmark_filter='^BM_LateGameMinute$' --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 == "\"BM_LateGameMinute\"" { print $3 }')
  game_ms+=("$ms")
  ms=$(node "$peer" 60 | sed -n 's/.* in \([0-9.]*\) ms.*/\1/p')
  peer_ms+=("$ms")
  echo "run $i: game ${game_ms[-1]} ms, peer ${peer_ms[-1]} ms"
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
g=$(median "${game_ms[@]}")
p=$(median "${peer_ms[@]}")
awk -v g="$g" -v p="$p" 'BEGIN { printf "median: game %.2f ms, peer %.2f ms, game is %.1fx the peer'"'"'s speed\n", g, p, p / g }'
