#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (address and undefined-behaviour sanitizers)
# and fuzzes each for SECONDS seconds, starting from its seed corpus. New inputs collect in
# build/fuzz/corpus/<target>, crashes in build/fuzz/crashes/<target>; copy a crash into
# fuzz/corpus/<target> once it is fixed, so ./test.sh replays it from then on.
#   fuzz/run.sh SECONDS [TARGET ...]     FUZZ_JOBS=N runs N targets at once (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTYCOON_FUZZ=ON \
  -DTYCOON_BUILD_APPS=OFF -DTYCOON_BUILD_TESTS=OFF -DTYCOON_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

fuzz_one() {
  local t=$1
  mkdir -p "build/fuzz/corpus/$t" "build/fuzz/crashes/$t"
  # Diagnostics of damaged inputs go to stderr by design; only libFuzzer's own lines are kept.
  "build/fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
    -artifact_prefix="build/fuzz/crashes/$t/" "build/fuzz/corpus/$t" "fuzz/corpus/$t" \
    >"build/fuzz/$t.log" 2>&1 || true
  local execs crashes
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$t.log" | grep -o '[0-9]*$' || echo 0)
  crashes=$(find "build/fuzz/crashes/$t" -type f | wc -l)
  echo "$t: ${execs:-0} executions, $crashes crashes (log build/fuzz/$t.log)"
}

jobs=${FUZZ_JOBS:-2}
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  fuzz_one "$t" &
done
wait
