#!/usr/bin/env bash
# Installs what is missing, checks that includes in src/ only run downhill, builds
# with warnings as errors, and runs every test: the release build with
# the npm packages made from it, the WebAssembly build under Node, the
# linux-arm64 cross build under qemu-user, the
# same suite under AddressSanitizer + UndefinedBehaviorSanitizer, the Windows build
# under Wine, and a short run of every fuzz target.
# Each stage's full output goes to build/test-output/<stage>.log (ctest's results
# also to ctest-<build>.xml); the run ends with one summary of them all
# (scripts/test-summary.mjs), and a failing stage shows the end of its log.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
out=build/test-output
mkdir -p "$out"
rm -f "$out"/*.log "$out"/*.xml

summary() {
  node scripts/test-summary.mjs "$out" || true
}

# stage NAME COMMAND...: runs the command with its output in $out/NAME.log.
stage() {
  local name="$1"
  shift
  echo "== $name"
  if ! "$@" >"$out/$name.log" 2>&1; then
    echo "--- the end of $out/$name.log:"
    tail -n 40 "$out/$name.log"
    echo "test: stage $name failed; its full log: $out/$name.log"
    summary
    exit 1
  fi
}

# Whole outputs in the XML, passed tests' too: the summary reads the node files' counts
# at the end of their output, which ctest's default limit (1024 bytes for a passed test) cuts off.
whole_outputs=(--test-output-size-passed 4000000 --test-output-size-failed 4000000)

# ctest_stage NAME BUILD_DIR [ENV=VALUE...] [-- CTEST_ARGS...]: the build's ctest, its
# results kept as JUnit XML.
ctest_stage() {
  local name="$1" dir="$2"
  shift 2
  local envs=() args=()
  while (($#)); do
    if [[ "$1" == -- ]]; then shift; args=("$@"); break; fi
    envs+=("$1"); shift
  done
  stage "$name" env "${envs[@]}" ctest --test-dir "$dir" --output-on-failure -j "$jobs" \
    "${whole_outputs[@]}" --output-junit "$PWD/$out/ctest-$name.xml" "${args[@]}"
}

stage setup scripts/setup.sh

stage layering scripts/check-layering.sh

echo "== release builds (linux-x64, linux-arm64, win32-x64, wasm32-wasi), npm packages and tests"
stage release-build env BUILD_DIR=build scripts/build.sh -DTESSALY_WERROR=ON
stage arm64-build env BUILD_DIR=build-arm64 scripts/build.sh -DTESSALY_WERROR=ON -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/linux-arm64.cmake"
stage windows-build env BUILD_DIR=build-windows scripts/build.sh -DTESSALY_WERROR=ON -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
# The WebAssembly service alone: its tests run natively against it (the wasm stage).
stage wasm-build env BUILD_DIR=build-wasm scripts/build.sh -DTESSALY_WERROR=ON -DTESSALY_TESTS=OFF -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/wasm32-wasi.cmake"
# The package tests install these tarballs the way a user would; package.sh
# reuses the four builds.
stage package scripts/package.sh
ctest_stage release build -- -LE wasm

echo "== the WebAssembly service (wasm32-wasi) under Node: the tests through the binary, the vectors, the client"
ctest_stage wasm build -- -L wasm

echo "== linux-arm64 tests under qemu-user: the unit tests, the end-to-end tests through the arm64 service"
ctest_stage arm64 build-arm64

echo "== ASan+UBSan build and tests"
stage asan-build env BUILD_DIR=build-asan scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_SANITIZE=ON -DTESSALY_WERROR=ON
ctest_stage asan build-asan ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1

echo "== Windows build (MinGW-w64) and its tests under Wine"
stage windows env BUILD_DIR=build-windows scripts/test-windows.sh "${whole_outputs[@]}" --output-junit "$PWD/$out/ctest-windows.xml"

echo "== fuzz smoke runs"
stage fuzz fuzz/run.sh "${FUZZ_SECONDS:-15}"

summary
