#!/usr/bin/env bash
# Installs what is missing, checks that includes in src/ only run downhill, builds
# with warnings as errors, and runs every test: the release build with
# the npm packages made from it, the linux-arm64 cross build under qemu-user, the
# same suite under AddressSanitizer + UndefinedBehaviorSanitizer, the Windows build
# under Wine, and a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh

echo "== layering of src/"
scripts/check-layering.sh

echo "== release builds (linux-x64, linux-arm64), npm packages and tests"
BUILD_DIR=build scripts/build.sh -DTESSALY_WERROR=ON
BUILD_DIR=build-arm64 scripts/build.sh -DTESSALY_WERROR=ON -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/linux-arm64.cmake"
# The package tests install these tarballs the way a user would; package.sh
# reuses both builds.
scripts/package.sh
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== linux-arm64 tests under qemu-user: the unit tests, the end-to-end tests through the arm64 service"
ctest --test-dir build-arm64 --output-on-failure -j "$jobs"

echo "== ASan+UBSan build and tests"
BUILD_DIR=build-asan scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_SANITIZE=ON -DTESSALY_WERROR=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Windows build (MinGW-w64) and its tests under Wine"
scripts/test-windows.sh

echo "== fuzz smoke runs"
fuzz/run.sh "${FUZZ_SECONDS:-15}"
