#!/usr/bin/env bash
# Runs every benchmark on the real corpus and prints one table of ratios against
# their baselines. Installs what it needs first: the benchmark packages
# (scripts/setup.sh --bench), the corpus (bench/corpus.sh) and ast-grep, both in
# scratch folders outside the repository; builds with -DTESSALY_BENCH=ON.
#
#   bench/run.sh [NAME ...]     NAME: position json framing_memory model parse extended pathological hash db
#                               walk scan scan_synthetic handler typing astgrep bundle wasm editor
#                               (default: all of these), or windows (only when named: the
#                               Windows build under Wine, see bench/README.md)
#
#   TESSALY_CORPUS        corpus folder (default ~/.cache/tessaly-corpus)
#   TESSALY_BENCH_TOOLS   folder for ast-grep (default ~/.cache/tessaly-bench-tools)
#   BUILD_DIR             build folder (default build-bench)
#   BENCH_ROUNDS          rounds of the corpus benchmarks (default 2)
#   WINDOWS_BUILD_DIR     Windows build folder for the windows part (default build-windows)
# Logs and the table go to $BUILD_DIR/bench-logs/.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"

build="${BUILD_DIR:-build-bench}"
corpus_dir="${TESSALY_CORPUS:-$HOME/.cache/tessaly-corpus}"
tools="${TESSALY_BENCH_TOOLS:-$HOME/.cache/tessaly-bench-tools}"
rounds="${BENCH_ROUNDS:-2}"
astgrep_version=0.51.1
unset TESSALY_CORPUS  # each benchmark below is given its own
all=(position json framing_memory model parse extended pathological hash db walk scan scan_synthetic handler typing astgrep bundle wasm editor)
selected=("$@")
((${#selected[@]})) || selected=("${all[@]}")

say() { printf '\n### %s\n' "$*"; }

say "dependencies"
scripts/setup.sh --bench
corpus="$(bench/corpus.sh "$corpus_dir")"
echo "corpus: $corpus"

# ast-grep is a baseline only: installed beside the corpus, never in the project's
# package.json. Its wrapper package needs a postinstall step; the platform package
# next to it holds the binary itself, which is called directly.
case "$(uname -m)" in
  x86_64) platform=linux-x64-gnu ;;
  aarch64) platform=linux-arm64-gnu ;;
  *) platform="" ;;
esac
astgrep=""
if [[ -n "$platform" ]]; then
  mkdir -p "$tools"
  case "$(cd "$tools" && pwd)/" in
    "$repo"/*) echo "run.sh: $tools lies inside the repository" >&2; exit 1 ;;
  esac
  [[ -f "$tools/package.json" ]] || echo '{ "name": "tessaly-bench-tools", "private": true }' > "$tools/package.json"
  (cd "$tools" && npm install --ignore-scripts --no-audit --no-fund --save-exact --loglevel=error \
     "@ast-grep/cli@$astgrep_version" >&2)
  astgrep="$tools/node_modules/@ast-grep/cli-$platform/ast-grep"
  [[ -x "$astgrep" ]] || astgrep=""
fi
[[ -n "$astgrep" ]] && echo "ast-grep: $("$astgrep" --version) at $astgrep"

say "build ($build)"
BUILD_DIR="$build" scripts/build.sh -DTESSALY_BENCH=ON -DTESSALY_TESTS=OFF
bin="$build/bench"
logs="$build/bench-logs"
rm -rf "$logs"
mkdir -p "$logs"
skipped=()
ran=()

# run NAME LABEL EXECUTABLE [ARGS...]: runs one benchmark, its output shown and kept.
run() {
  local name="$1" label="$2" exe="$3"
  shift 3
  [[ " ${selected[*]} " == *" $name "* ]] || return 0
  if [[ ! -x "$bin/$exe" ]]; then
    skipped+=("$name: $exe is not built (its source is not on this branch yet)")
    return 0
  fi
  measure "$name" "$label" "$bin/$exe" "$@"
}

# measure NAME LABEL COMMAND [ARGS...]: runs a benchmark command, its output shown and
# kept in $logs/NAME.log; with a label, each figure's name gets @LABEL.
measure() {
  local name="$1" label="$2" command="$3"
  shift 3
  say "$name: ${command#"$repo"/} $*"
  ran+=("$name")
  local start=$SECONDS
  if "$command" "$@" 2>&1 | tee "$logs/$name.log"; then
    echo "($name took $((SECONDS - start)) s)"
  else
    skipped+=("$name: ${command##*/} failed, see $logs/$name.log")
  fi
  if ! grep -q '^RESULT ' "$logs/$name.log" 2>/dev/null; then
    skipped+=("$name: no RESULT line in its output")
  fi
  # Figures of a second run of the same benchmark carry its label.
  [[ -z "$label" ]] || sed -i "s/^RESULT name=\([^ ]*\)/RESULT name=\1@$label/" "$logs/$name.log"
}

# The walk skips node_modules below the root, so the corpus workspace is the
# installed packages' folder itself.
workspace="$corpus/node_modules"

run position "" position_bench
run json "" json_bench
run framing_memory "" framing_memory_bench "$build/tessaly-service"
run model "" model_bench
run parse "" parse_bench "$corpus" "$rounds"
run extended "" extended_bench "$corpus" "$rounds"
run pathological "" pathological_bench "$rounds"
run hash "" hash_bench "$corpus"
run db "" db_bench
TESSALY_CORPUS="$workspace" run walk "" walk_bench
TESSALY_CORPUS="$workspace" TESSALY_SERVICE_BIN="$build/tessaly-service" run scan "" scan_bench
# Tens of thousands of files (copies of real sources), for the default file limit.
TESSALY_SERVICE_BIN="$build/tessaly-service" run scan_synthetic synthetic30k scan_bench 30000
TESSALY_SERVICE_BIN="$build/tessaly-service" run handler "" handler_bench "$corpus"
run typing "" typing_bench
if [[ -n "$astgrep" ]]; then
  TESSALY_AST_GREP="$astgrep" TESSALY_SERVICE_BIN="$build/tessaly-service" run astgrep "" astgrep_bench "$corpus" "$rounds"
elif [[ " ${selected[*]} " == *" astgrep "* ]]; then
  skipped+=("astgrep: no ast-grep binary for $(uname -m)")
fi

# The npm client's esbuild bundles: the core entry without zzfx and wavefile, and with the render entry.
if [[ " ${selected[*]} " == *" bundle "* ]]; then
  say "bundle: node bench/bundle_size.mjs"
  ran+=(bundle)
  node bench/bundle_size.mjs 2>&1 | tee "$logs/bundle.log" || skipped+=("bundle: bundle_size.mjs failed, see $logs/bundle.log")
fi

# The WebAssembly service against the native one, alternating on the same inputs
# (its module built in build-wasm/ as scripts/package.sh builds it).
if [[ " ${selected[*]} " == *" wasm "* ]]; then
  say "wasm: node bench/wasm_bench.mjs"
  ran+=(wasm)
  if [[ ! -f build-wasm/CMakeCache.txt ]]; then
    cmake -S . -B build-wasm -DCMAKE_BUILD_TYPE=Release -DTESSALY_TESTS=OFF \
      -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/wasm32-wasi.cmake" >/dev/null
  fi
  cmake --build build-wasm -j "$(nproc)" --target tessaly-service >/dev/null
  cp build-wasm/tessaly-service.wasm packages/wasm32-wasi/bin/
  TESSALY_SERVICE_BIN="$build/tessaly-service" TESSALY_CORPUS="$corpus" node bench/wasm_bench.mjs 3 2>&1 | tee "$logs/wasm.log" \
    || skipped+=("wasm: wasm_bench.mjs failed, see $logs/wasm.log")
fi

# The extension in the real editor (code-server from scripts/setup.sh, the .vsix
# that scripts/editor.sh builds), driven through Chromium.
if [[ " ${selected[*]} " == *" editor "* ]]; then
  if [[ -f extension/package.json ]]; then
    say "editor: node bench/editor_bench.mjs"
    ran+=(editor)
    start=$SECONDS
    if TESSALY_SERVICE_BIN="$build/tessaly-service" node bench/editor_bench.mjs 2>&1 | tee "$logs/editor.log"; then
      echo "(editor took $((SECONDS - start)) s)"
    else
      skipped+=("editor: bench/editor_bench.mjs failed, see $logs/editor.log")
    fi
  else
    skipped+=("editor: extension/ is not on this branch yet")
  fi
fi

# The Windows service under Wine, only when named. parse_bench built with MinGW-w64 and
# run under Wine: the analysis against tree-sitter, both compiled by the same compiler.
# The Linux scan_bench driving the Windows service through Wine against find + b3sum
# run natively: an indication only, since Wine is not Windows, so its figures carry no target.
if [[ " ${selected[*]} " == *" windows "* ]]; then
  # The Windows test build folder, given the benchmarks; only the two programs used here are built.
  windows_build="$(realpath -m "${WINDOWS_BUILD_DIR:-build-windows}")"
  say "windows: build (${windows_build#"$repo"/}, MinGW-w64)"
  cmake -S . -B "$windows_build" -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DTESSALY_BENCH=ON >/dev/null
  cmake --build "$windows_build" -j "$(nproc)" --target tessaly-service parse_bench
  wine_run="$windows_build/wine-run"
  echo "wine: $("$wine_run" --version 2>/dev/null)"
  # The corpus folder as Windows names it (the Linux root is a drive under Wine).
  windows_corpus="$("$wine_run" winepath -w "$corpus" | tr -d '\r')"
  measure windows_parse wine "$wine_run" "$windows_build/bench/parse_bench.exe" "$windows_corpus" "$rounds"
  # The service as the Linux benchmark starts it: one executable file.
  launcher="$windows_build/tessaly-service-wine"
  printf '#!/bin/sh\n# The Windows service under Wine.\nexec %q %q "$@"\n' "$wine_run" \
    "$windows_build/tessaly-service.exe" >"$launcher"
  chmod +x "$launcher"
  if [[ -x "$bin/scan_bench" ]]; then
    TESSALY_CORPUS="$workspace" TESSALY_SERVICE_BIN="$launcher" measure windows_scan wine "$bin/scan_bench"
    sed -i 's/^\(RESULT .*\) target=[^ ]*/\1 target=report/' "$logs/windows_scan.log"
  fi
fi

say "results ($(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg))"
for name in "${ran[@]}"; do grep '^RESULT ' "$logs/$name.log" || true; done | awk -f bench/table.awk | tee "$logs/table.md"
for s in "${skipped[@]}"; do echo "skipped: $s"; done | tee -a "$logs/table.md"
