#!/usr/bin/env bash
# Figures of the real window under Xvfb: launch to the first frame on screen, CPU over ten
# seconds on the main screen of a fresh save (its tutorial running), of a save whose tutorial
# is done, while three automated businesses cycle, and of a late game (40 hours played by
# `tycoon simulate`, every city business automated, 80-digit amounts), and resident memory.
# Each figure is the median of RUNS launches (default 3): the machine may be shared, and one
# busy moment should not decide it. With BASELINE=OTHER_BINARY every launch of the binary is
# paired with one of the other, one right after the other, and both are reported.
# Usage: bench/window-figures.sh [TYCOON_BINARY] [WIDTHxHEIGHT]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bin=${1:-}
size=${2:-540x960}
runs=${RUNS:-3}
window_seconds=${SECONDS_MEASURED:-10}

scripts/install-deps.sh sqlite3
if [ -z "$bin" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release --target tycoon >/dev/null
  bin=$root/build/release/src/tycoon
fi

work=$(mktemp -d)
cleanup() {
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own.
display=""
for n in $(seq 91 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1280x2400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 0.5
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# Three automated businesses on the city map, all else fresh.
automated_save() {
  local file=$1
  sqlite3 "$file" <<'SQL'
CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;
INSERT INTO prefs VALUES('business0', 0, 25), ('business1', 0, 25), ('business2', 0, 25),
  ('business0id0', 0, 1), ('business1id0', 0, 1), ('business2id0', 0, 1),
  ('PlayerMoney0', 2, '100000'), ('GatherNameStrnowyear', 0, 2026);
SQL
}

# A fresh save whose tutorial was gone through: the main screen at rest.
tutorial_done_save() {
  local file=$1
  {
    echo "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    for step in $(seq 0 30); do echo "INSERT INTO prefs VALUES('GuideStepSituation$step', 0, 1);"; done
  } | sqlite3 "$file"
}

# Forty hours of the active player; the tutorial marked done, as it would be after them.
late_save() {
  local file=$1
  if [ ! -e "$work/late.db" ]; then
    "$bin" simulate --hours "${LATE_HOURS:-40}" --save "$work/late.db" >/dev/null 2>&1
    for step in $(seq 0 30); do echo "INSERT OR REPLACE INTO prefs VALUES('GuideStepSituation$step', 0, 1);"; done |
      sqlite3 "$work/late.db"
  fi
  cp "$work/late.db" "$file"
}

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_mb() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# One launch: prints "launch_ms cpu_percent rss_mb".
measure() {
  local save=$1 bin=${2:-$bin}
  local log=$work/log.$RANDOM
  local start
  start=$(date +%s%N)
  TYCOON_TIMING=1 "$bin" --save "$save" --size "$size" --language zh >"$log" 2>&1 &
  local pid=$!
  local launch=""
  for _ in $(seq 400); do
    if grep -q "first frame" "$log" 2>/dev/null; then
      launch=$(( ($(date +%s%N) - start) / 1000000 ))
      break
    fi
    sleep 0.005
  done
  sleep 2  # settle: start-up work, the offline panel, textures
  local hz
  hz=$(getconf CLK_TCK)
  local t0 c0 t1 c1
  t0=$(date +%s%N)
  c0=$(ticks "$pid")
  sleep "$window_seconds"
  c1=$(ticks "$pid")
  t1=$(date +%s%N)
  local rss
  rss=$(rss_mb "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v l="${launch:-nan}" -v c=$((c1 - c0)) -v hz="$hz" -v dt=$((t1 - t0)) -v r="$rss" \
    'BEGIN { printf "%s %.2f %s\n", l, 100 * c / hz / (dt / 1e9), r }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

report() {
  local name=$1 results=$2
  printf '%-34s launch %6s ms   CPU %6s %%   resident %6s MB\n' "$name" \
    "$(cut -d' ' -f1 <<<"$results" | median)" "$(cut -d' ' -f2 <<<"$results" | median)" \
    "$(cut -d' ' -f3 <<<"$results" | median)"
}

builds=("$bin")
[ -n "${BASELINE:-}" ] && builds+=("$BASELINE")
declare -A results
for _ in $(seq "$runs"); do
  for b in "${!builds[@]}"; do
    rm -f "$work"/fresh.db*
    results[$b,idle]+="$(measure "$work/fresh.db" "${builds[$b]}")"$'\n'
    rm -f "$work"/rest.db*
    tutorial_done_save "$work/rest.db"
    results[$b,rest]+="$(measure "$work/rest.db" "${builds[$b]}")"$'\n'
    rm -f "$work"/auto.db*
    automated_save "$work/auto.db"
    results[$b,play]+="$(measure "$work/auto.db" "${builds[$b]}")"$'\n'
    rm -f "$work"/run-late.db*
    late_save "$work/run-late.db"
    results[$b,late]+="$(measure "$work/run-late.db" "${builds[$b]}")"$'\n'
  done
done
for b in "${!builds[@]}"; do
  echo "window $size, median of $runs launches, CPU over $window_seconds s (${builds[$b]})"
  report "idle main screen, fresh save" "${results[$b,idle]%$'\n'}"
  report "idle, tutorial gone through" "${results[$b,rest]%$'\n'}"
  report "three automated businesses" "${results[$b,play]%$'\n'}"
  report "late game, 40 hours played" "${results[$b,late]%$'\n'}"
done
