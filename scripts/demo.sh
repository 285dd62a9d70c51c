#!/usr/bin/env bash
# Installs what is missing, builds the service, then runs it through the Node
# client on the bundled example game, or on the folder given as argument, prints
# a table of the audio code it finds, and writes a report page that plays the
# ZzFX sounds (build/report/index.html; the last line gives its path).
#   scripts/demo.sh [folder]
set -euo pipefail
folder=()
if (($#)); then
  folder=("$(realpath -- "$1")")
fi
cd "$(dirname "$0")/.."
scripts/setup.sh --demo
echo "demo: building build/tessaly-service"
# Only the service is built, and the compiler's output is shown only if the build fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build -j "$(nproc)" --target tessaly-service; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "demo: the build failed" >&2
  exit 1
fi
echo
node client/demo.mjs "${folder[@]}"
