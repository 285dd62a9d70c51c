#!/usr/bin/env bash
# Installs what building and testing tessaly-service needs on a Debian 12 machine
# (for Linux, and for Windows with MinGW-w64 and Wine),
# then the pinned npm packages (tree-sitter runtime and grammar sources, BLAKE3 sources,
# JSON-RPC client, ZzFX and a WAV writer for the client, playwright-core for the page tests).
# Safe to run again: only missing packages are installed.
#   scripts/setup.sh          build + test dependencies
#   scripts/setup.sh --bench  also the benchmark baselines (b3sum, perf, time)
#   scripts/setup.sh --demo   only what the demo needs: a compiler, cmake and SQLite's headers
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-}"

# The client and the tests need Node 20.19 or later; Debian 12's own nodejs is 18.
need_node="20.19"
if ! command -v node >/dev/null 2>&1 || ! node -e "
  const [major, minor] = process.versions.node.split('.').map(Number);
  process.exit(major > 20 || (major === 20 && minor >= 19) ? 0 : 1)"; then
  echo "setup: Node ${need_node} or later is needed (found: $(node --version 2>/dev/null || echo none))." >&2
  echo "setup: Debian 12's nodejs is 18; install Node 20 from https://nodejs.org/en/download (the Linux" >&2
  echo "setup: binary tarball, its bin/ folder first on PATH) or from NodeSource's Debian repository." >&2
  exit 1
fi

# The service's build: a C++20 compiler, cmake and SQLite's headers.
packages=(g++ cmake pkg-config libsqlite3-dev)
if [[ "$mode" != "--demo" ]]; then
  # libgtest-dev: the test binary. clang, libclang-rt-14-dev: the fuzz targets.
  # sqlite3 (the CLI): end-to-end tests inspect and tamper with the cache file through it.
  # util-linux (setpriv): run as root, the end-to-end tests start the service as nobody.
  # rapidjson-dev: the JSON fuzz target compares the reader with RapidJSON (and the
  # benchmarks race it).
  # sox and chromium: the report tests measure the rendered WAV files and open the page.
  packages+=(libgtest-dev clang libclang-rt-14-dev sqlite3 util-linux rapidjson-dev sox chromium)
  # The Windows build and its tests: the MinGW-w64 cross compiler with posix threads,
  # GoogleTest's sources (built for Windows with the tests) and Wine to run both.
  packages+=(g++-mingw-w64-x86-64-posix googletest wine64)
fi
if [[ "$mode" == "--bench" ]]; then
  packages+=(b3sum linux-perf time)
fi
# The linux-arm64 build: Debian's cross compiler, SQLite and GoogleTest for arm64 from
# the multiarch archive, and the static qemu-user that runs its tests (a static one
# also runs inside an otherwise empty root).
if [[ "$mode" != "--demo" ]]; then
  packages+=(g++-aarch64-linux-gnu qemu-user-static libsqlite3-dev:arm64 libgtest-dev:arm64)
  # The editor tests' VS Code (code-server) compiles native modules while it installs
  # (build-essential, python3, pkg-config, libkrb5-dev) and takes Debian's ripgrep instead
  # of downloading one.
  packages+=(build-essential python3 libkrb5-dev ripgrep)
  # The WebAssembly build (wasm32-wasi): clang and lld, the WASI C library and LLVM's
  # C++ libraries for wasm32.
  packages+=(clang-14 lld-14 llvm-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32)
fi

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

# The VS Code of the editor tests and scripts/editor.sh, into build/editor/vscode.
if [[ "${1:-}" != "--demo" ]]; then
  scripts/install-editor.sh
fi
