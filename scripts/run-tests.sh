#!/usr/bin/env bash
# Sets up a fresh machine, builds gantry and runs the whole test suite:
# the debug build with every test, then the sanitizer build with every test
# that needs no GUI.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1

status=0
echo "== debug build"
cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs" || status=1

echo "== sanitizer build (ASan + UBSan)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" || status=1

exit $status
