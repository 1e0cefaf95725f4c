#!/usr/bin/env bash
# A longer fuzzing run, by hand (not part of CI): builds the libFuzzer
# targets with clang (preset "fuzz") and runs each for a while, starting from
# its checked-in corpus. New inputs go to build/fuzz/corpus/<name>; crashes
# to build/fuzz/crashes/. Copy a crash worth keeping into
# tests/fuzz/corpus/<name>/ once it is mended, so that the replay keeps it.
#
#   scripts/run-fuzz.sh [seconds per target] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(convert native_file appcomm_wire profile checked_file lexer_roundtrip)
fi

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build/fuzz/crashes
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t"
  echo "== fuzz_$t for ${seconds}s"
  "build/fuzz/bin/fuzz_$t" -max_total_time="$seconds" -artifact_prefix="build/fuzz/crashes/$t-" \
    "build/fuzz/corpus/$t" "tests/fuzz/corpus/$t"
done
