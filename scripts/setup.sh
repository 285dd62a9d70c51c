#!/usr/bin/env bash
# Installs what building and testing tessaly-service needs on a Debian machine,
# then the pinned npm packages (tree-sitter runtime and grammar sources, BLAKE3 sources,
# JSON-RPC client, ZzFX and a WAV writer for the client, playwright-core for the page tests).
# Safe to run again: only missing packages are installed.
#   scripts/setup.sh          build + test dependencies
#   scripts/setup.sh --bench  also the benchmark baselines (b3sum, perf, time)
#   scripts/setup.sh --demo   without sox, chromium and the editor, which only the tests use
set -euo pipefail
cd "$(dirname "$0")/.."

# sqlite3 (the CLI): end-to-end tests inspect and tamper with the cache file through it.
# util-linux (setpriv): run as root, the end-to-end tests start the service as nobody.
# rapidjson-dev: the JSON fuzz target compares the reader with RapidJSON (and the
# benchmarks race it).
packages=(g++ cmake pkg-config libsqlite3-dev libgtest-dev clang libclang-rt-14-dev sqlite3 util-linux rapidjson-dev)
if [[ "${1:-}" == "--bench" ]]; then
  packages+=(b3sum linux-perf time)
fi
# sox and chromium: the report tests measure the rendered WAV files and open the
# page; the demo writes the report without either.
# The editor tests' VS Code (code-server) compiles native modules while it installs
# (build-essential, python3, pkg-config, libkrb5-dev) and takes Debian's ripgrep instead
# of downloading one.
if [[ "${1:-}" != "--demo" ]]; then
  packages+=(sox chromium build-essential python3 pkg-config libkrb5-dev ripgrep)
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
