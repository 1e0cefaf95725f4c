#!/usr/bin/env bash
# Formats every C++ source and header the repository tracks with
# clang-format and .clang-format (the CTest "formatting" checks the same).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.h' '*.cpp' | xargs -0 -n 50 -P "$(nproc)" clang-format -i
