#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR). Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BUILD_DIR:-build}"
# The tests are built even where the demo configured the folder without them
# (a later -DTESSALY_TESTS=OFF among the arguments leaves them out).
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DTESSALY_TESTS=ON "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
