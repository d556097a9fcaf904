#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer into build/tsan and runs those that touch threads:
# the audio callback, the scenery's painting bands, the window host's event filter and the
# bridge's queue of messages from the platform's threads. The JVM test stays out: the JVM's
# own threads and signals are not ThreadSanitizer's to judge.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTYCOON_TSAN=ON \
  -DTYCOON_ANDROID_BRIDGE=OFF -DTYCOON_BUILD_BENCH=OFF >/dev/null
cmake --build build/tsan --target tycoon_tests tycoon
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
filter='Scenery*:SdlAudio*:Synth*:Vex*:Lifecycle*:PointerInput*:Window*:*Thread*'
build/tsan/tests/tycoon_tests --gtest_filter="$filter" --gtest_brief=1
