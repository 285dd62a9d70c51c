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
BUILD_DIR=build scripts/build.sh >/dev/null
echo
exec node client/demo.mjs "${folder[@]}"
