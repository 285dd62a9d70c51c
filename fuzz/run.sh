#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan+UBSan) and runs each for SECONDS (default 60),
# or only the named targets: fuzz/run.sh 600 parse_fuzz json_fuzz.
# Crashes, leaks, sanitizer reports and a target that executed no input fail the run;
# reproducers land in build-fuzz/artifacts/, full logs in build-fuzz/logs/. A target's
# own limits, if any, are the libFuzzer flags in fuzz/<target>.flags (they override the
# defaults below). FUZZ_FLAGS adds flags to every target, e.g.
# FUZZ_FLAGS="-fork=1 -ignore_crashes=1 -ignore_timeouts=1" to keep a long run going
# past the first fault.
# A target's peak_rss_mb includes AddressSanitizer's quarantine of freed blocks (256 MB
# by default), so it climbs by some 200 MB in the first seconds of any run and then
# stays: that is not a leak (ASAN_OPTIONS=quarantine_size_mb=16 shows what is left).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
CC=clang CXX=clang++ BUILD_DIR=build-fuzz scripts/build.sh -DTESSALY_FUZZ=ON -DTESSALY_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
mkdir -p build-fuzz/artifacts build-fuzz/logs
targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
for name in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [[ -d "fuzz/seeds/$name" ]] && seeds=("fuzz/seeds/$name")
  limits=()
  [[ -f "fuzz/$name.flags" ]] && read -r -a limits <"fuzz/$name.flags"
  read -r -a extra <<<"${FUZZ_FLAGS:-}"
  echo "fuzz: $name for ${seconds}s"
  status=0
  "build-fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 "${limits[@]}" "${extra[@]}" \
    -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 "$corpus" "${seeds[@]}" \
    >"build-fuzz/logs/$name.log" 2>&1 || status=$?
  # The sanitizers' and libFuzzer's own reports, not the lines of the dictionary that
  # libFuzzer recommends at the end ("ERROR" # Uses: 12), which merely quote input text.
  grep -v -E '^".*" # Uses: [0-9]+$' "build-fuzz/logs/$name.log" |
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^==[0-9]+== ?ERROR|^SUMMARY|runtime error:|Test unit written to' || true
  if ((status != 0)); then
    echo "fuzz: $name failed (status $status), log: build-fuzz/logs/$name.log"
    exit 1
  fi
  units=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\)$/\1/p' "build-fuzz/logs/$name.log" | tail -n 1)
  if [[ -z "$units" || "$units" -eq 0 ]]; then
    echo "fuzz: $name executed no units, log: build-fuzz/logs/$name.log"
    exit 1
  fi
  # scripts/test-summary.mjs collects these lines.
  echo "fuzz: $name: $units units in ${seconds}s"

done
