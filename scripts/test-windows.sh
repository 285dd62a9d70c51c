#!/usr/bin/env bash
# Builds the Windows service and test binary with MinGW-w64 into build-windows/ (or
# $BUILD_DIR), checks that the service needs no DLL beyond Windows' own, and runs the
# unit tests and the end-to-end tests against the .exe under Wine. Cases that Wine
# cannot show skip themselves with the reason; ctest counts them apart from passes.
# Extra arguments go to ctest (for instance -R WindowsWalk).
#   scripts/test-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BUILD_DIR:-build-windows}"

cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DTESSALY_WERROR=ON >/dev/null
cmake --build "$dir" -j "$(nproc)"

echo "== DLLs the Windows service imports"
# Windows' own: the kernel, the C runtime every Windows ships, and the system libraries.
allowed='^(KERNEL32|msvcrt|ADVAPI32|USER32|WS2_32|ntdll|bcrypt|SHELL32|ole32)\.dll$'
imports=$(x86_64-w64-mingw32-objdump -p "$dir/tessaly-service.exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
echo "$imports"
if grep -viE "$allowed" <<<"$imports"; then
  echo "windows: tessaly-service.exe imports a DLL that Windows does not ship (above)" >&2
  exit 1
fi

echo "== tests under Wine ($("$dir/wine-run" --version 2>/dev/null || wine --version))"
# One Wine server for the whole run. Wine ends its server with its last process, so
# under ctest, one process per test, the server and the prefix's device services
# start again and again: a test that starts while the last server is on its way out
# waits seconds for it, and tests that bring the services up at the same moment can
# hang. The first start creates the prefix (a server cannot start without it); once
# its server has gone, a persistent one takes over, and one process started alone,
# with its output going nowhere, brings the services up: they live as long as the
# server and must not hold a test's output pipe open.
export WINEPREFIX="$(cd "$dir" && pwd)/wineprefix"
"$dir/wine-run" "$dir/tests/tessaly_tests.exe" --gtest_list_tests >/dev/null
wineserver -w
wineserver -p 2>/dev/null || true  # a server already up for this prefix serves too
trap 'wineserver -k 2>/dev/null || true' EXIT
"$dir/wine-run" "$dir/tests/tessaly_tests.exe" --gtest_list_tests >/dev/null 2>&1 </dev/null
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@"
