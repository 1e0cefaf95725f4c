#!/usr/bin/env bash
# Sets up a fresh machine, builds gantry and runs the whole test suite on each
# configuration (CMakePresets.json):
#   default  the debug build: every test
#   release  the optimised build that run-demo.sh ships: every test
#   asan     AddressSanitizer + UndefinedBehaviorSanitizer: every test, the
#            program's dialogs and GUI tests included (offscreen)
#   tsan     clang with ThreadSanitizer: builds the whole program (under
#            clang a dangling reference is an error) and runs the tests of
#            the modules that use threads or several processes
# Warnings are errors in every build (GANTRY_WERROR). While one
# configuration's tests run, the next one builds; each test log is printed
# once its run is over, with the time every step took.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# GANTRY_JOBS caps the parallel jobs of builds and test runs (all cores).
jobs=${GANTRY_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

logs=build/logs
mkdir -p "$logs"
rm -f "$logs"/*.rc "$logs"/*.log
start=$SECONDS
status=0

build() {
  local preset=$1
  local began=$SECONDS
  echo "== build $preset"
  cmake --preset "$preset" -DGANTRY_WERROR=ON "${launcher[@]}" >"$logs/configure-$preset.log" ||
    { cat "$logs/configure-$preset.log"; return 1; }
  cmake --build --preset "$preset" -j "$jobs" || return 1
  echo "== build $preset took $((SECONDS - began)) s"
}

# Runs the preset's tests in the background into its log.
run_tests() {
  local preset=$1
  (
    began=$SECONDS
    rc=0
    ctest --preset "$preset" -j "$jobs" >"$logs/test-$preset.log" 2>&1 || rc=$?
    # LeakSanitizer's own stop-the-world tracer now and then crashes at a
    # test's exit after the test passed ("Tracer caught signal 11"), a fault
    # of the sanitizer runtime, not of the test: the failed tests run once more.
    if [ $rc != 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$logs/test-$preset.log"; then
      echo "== LeakSanitizer's tracer crashed: the failed tests run again" >>"$logs/test-$preset.log"
      rc=0
      ctest --preset "$preset" --rerun-failed >>"$logs/test-$preset.log" 2>&1 || rc=$?
    fi
    echo "== tests $preset took $((SECONDS - began)) s" >>"$logs/test-$preset.log"
    echo $rc >"$logs/test-$preset.rc"
  ) &
  runs+=("$!:$preset")
}

runs=()
for preset in default release asan tsan; do
  if build "$preset"; then
    run_tests "$preset"
  else
    echo "== build $preset FAILED"
    status=1
  fi
done

for run in "${runs[@]}"; do
  pid=${run%%:*}
  preset=${run#*:}
  wait "$pid" || true
  echo "== tests $preset"
  cat "$logs/test-$preset.log"
  if [ "$(cat "$logs/test-$preset.rc" 2>/dev/null || echo 1)" != 0 ]; then
    echo "== tests $preset FAILED"
    status=1
  fi
done

echo "== run-tests.sh took $((SECONDS - start)) s"
exit $status
