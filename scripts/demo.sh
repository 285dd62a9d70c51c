#!/usr/bin/env bash
# Installs what is missing, builds the service, then runs it through the Node
# client on the bundled example game, or on the folder given as argument, prints
# a table of the audio code it finds, and writes a report page that plays the
# ZzFX sounds and ZzFXM songs (build/report/index.html; the last line gives its path).
#   scripts/demo.sh [folder]
set -euo pipefail
folder=()
if (($# > 1)); then
  echo "usage: scripts/demo.sh [folder]" >&2
  exit 2
fi
if (($#)); then
  # Checked before the set-up and the build, which take minutes the first time.
  if [[ ! -d "$1" ]]; then
    echo "demo: $1 is not a folder; name the folder of a JavaScript or TypeScript project, or nothing for the example game" >&2
    exit 2
  fi
  folder=("$(realpath -- "$1")")
fi
cd "$(dirname "$0")/.."
scripts/setup.sh --demo
echo "demo: building build/tessaly-service"
# Only the service is built, and the compiler's output is shown only if the build fails.
# A first configure leaves the test binary out: the demo has no GoogleTest (scripts/build.sh turns it on).
configure=(-DCMAKE_BUILD_TYPE=Release)
[[ -f build/CMakeCache.txt ]] || configure+=(-DTESSALY_TESTS=OFF)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B build "${configure[@]}" && cmake --build build -j "$(nproc)" --target tessaly-service; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "demo: the build failed" >&2
  exit 1
fi
echo
node report/demo.mjs "${folder[@]}"
