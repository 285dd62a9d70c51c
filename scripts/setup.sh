#!/usr/bin/env bash
# Installs what building and testing tessaly-service needs on a Debian machine
# (for Linux, and for Windows with MinGW-w64 and Wine),
# then the pinned npm packages (tree-sitter runtime and grammar sources, BLAKE3 sources,
# JSON-RPC client, ZzFX and a WAV writer for the client, playwright-core for the page tests).
# Safe to run again: only missing packages are installed.
#   scripts/setup.sh          build + test dependencies
#   scripts/setup.sh --bench  also the benchmark baselines (b3sum, perf, time)
#   scripts/setup.sh --demo   without sox and chromium, which only the report tests use, and
#                             without the arm64 cross build
set -euo pipefail
cd "$(dirname "$0")/.."

# sqlite3 (the CLI): end-to-end tests inspect and tamper with the cache file through it.
# util-linux (setpriv): run as root, the end-to-end tests start the service as nobody.
# rapidjson-dev: the JSON fuzz target compares the reader with RapidJSON (and the
# benchmarks race it).
packages=(g++ cmake pkg-config libsqlite3-dev libgtest-dev clang libclang-rt-14-dev sqlite3 util-linux rapidjson-dev)
# The Windows build and its tests: the MinGW-w64 cross compiler with posix threads,
# GoogleTest's sources (built for Windows with the tests) and Wine to run both.
packages+=(g++-mingw-w64-x86-64-posix googletest wine64)
if [[ "${1:-}" == "--bench" ]]; then
  packages+=(b3sum linux-perf time)
fi
# sox and chromium: the report tests measure the rendered WAV files and open the
# page; the demo writes the report without either.
if [[ "${1:-}" != "--demo" ]]; then
  packages+=(sox chromium)
fi
# The linux-arm64 build: Debian's cross compiler, SQLite and GoogleTest for arm64 from
# the multiarch archive, and the static qemu-user that runs its tests (a static one
# also runs inside an otherwise empty root).
if [[ "${1:-}" != "--demo" ]]; then
  packages+=(g++-aarch64-linux-gnu qemu-user-static libsqlite3-dev:arm64 libgtest-dev:arm64)
fi
command -v node >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  echo "setup: installing ${missing[*]}"
  if [[ " ${missing[*]}" == *:arm64* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

if [[ ! -f node_modules/.package-lock.json ]] || ! cmp -s package-lock.json .npm-installed.lock 2>/dev/null; then
  npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
  cp package-lock.json .npm-installed.lock
fi
