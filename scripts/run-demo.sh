#!/usr/bin/env bash
# Sets up a fresh machine, builds gantry and starts it on the embedded DEMO server.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"

exe=build/release/bin/gantry
if [ ! -x "$exe" ]; then
  echo "run-demo: $exe was not built; see the build output above." >&2
  exit 1
fi
exec "$exe" "$@"
