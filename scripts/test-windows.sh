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
# The first start creates the build folder's Wine prefix; later starts reuse it.
"$dir/wine-run" "$dir/tests/tessaly_tests.exe" --gtest_list_tests >/dev/null
# One wineserver serves the whole run, so tests started at once never race a server
# that is still starting or about to exit after the last program ended.
export WINEPREFIX="$PWD/$dir/wineprefix"
[[ "$dir" = /* ]] && WINEPREFIX="$dir/wineprefix"
wineserver -w  # the first start's server, which lingers a few seconds
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
# Wine's own background processes now live as long as the server: start them here, with
# output to nowhere, so they never hold a test's output pipe open after the test ends.
"$dir/wine-run" "$dir/tests/tessaly_tests.exe" --gtest_list_tests >/dev/null 2>&1 </dev/null
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@"
