#!/usr/bin/env bash
# Installs what is missing, checks that includes in src/ only run downhill, builds
# with warnings as errors, and runs every test: the release build with
# the npm package made from it, the same suite under AddressSanitizer +
# UndefinedBehaviorSanitizer, the Windows build under Wine, and a short run of
# every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh

echo "== layering of src/"
scripts/check-layering.sh

echo "== release build, npm package and tests"
BUILD_DIR=build scripts/build.sh -DTESSALY_WERROR=ON
# The package tests install this tarball the way a user would.
scripts/package.sh
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== ASan+UBSan build and tests"
BUILD_DIR=build-asan scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_SANITIZE=ON -DTESSALY_WERROR=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Windows build (MinGW-w64) and its tests under Wine"
scripts/test-windows.sh

echo "== fuzz smoke runs"
fuzz/run.sh "${FUZZ_SECONDS:-15}"
