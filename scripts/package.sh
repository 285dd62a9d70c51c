#!/usr/bin/env bash
# Builds the release service for every target and writes the npm packages into
# dist/, as esbuild ships its binaries:
#   tessaly-service-<version>.tgz               the Node client; no binary, no os/cpu
#   tessaly-service-<target>-<version>.tgz      @tessaly-service/<target>: only the
#                                               stripped, static binary, with its os/cpu
#   tessaly-service-wasm32-wasi-<version>.tgz   @tessaly-service/wasm32-wasi: the service as
#                                               WebAssembly and its Node launcher, no os/cpu
# and, where extension/scripts/package-vsix.sh exists, one .vsix per target and a
# universal one with the WebAssembly service.
# Prints every path on its own line: the main tarball, the platform tarballs, the
# WebAssembly tarball, the .vsix files (the universal one last). Builds only the service, not the tests: linux-x64 in build/,
# linux-arm64 in build-arm64/ with Debian's cross compiler, win32-x64 in
# build-windows/ with Debian's MinGW-w64, wasm32-wasi in build-wasm/ with Debian's
# clang-14 and wasi-libc (scripts/setup.sh installs them).
# Build output goes to stderr.
#   scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "$(uname -s)-$(uname -m)" != "Linux-x86_64" ]]; then
  echo "package: the packages are built on Linux x86-64 (arm64 by cross-compiling); this is $(uname -s)-$(uname -m)" >&2
  exit 1
fi

targets=(linux-x64 linux-arm64 win32-x64)

# The build folder of a target and how a fresh one is configured.
build_dir() {
  case "$1" in
    linux-x64) echo build ;;
    linux-arm64) echo build-arm64 ;;
    win32-x64) echo build-windows ;;
  esac
}
configure_args() {
  case "$1" in
    linux-x64) ;;
    linux-arm64) echo "-DCMAKE_TOOLCHAIN_FILE=$PWD/cmake/toolchains/linux-arm64.cmake" ;;
    win32-x64) echo "-DCMAKE_TOOLCHAIN_FILE=$PWD/cmake/mingw-w64-x86_64.cmake" ;;
  esac
}

# Fails unless the binary of a target runs there as it is: on Linux fully static
# (no interpreter, no shared library), so it runs on every Linux; on Windows
# importing only DLLs that Windows itself ships.
check_self_contained() {
  local target=$1 binary=$2 dir=$3 allowed imports
  case "$target" in
    win32-*)
      allowed='^(KERNEL32|msvcrt|ADVAPI32|USER32|WS2_32|ntdll|bcrypt|SHELL32|ole32)\.dll$'
      imports=$(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p')
      if [[ -z "$imports" ]] || grep -viE "$allowed" <<<"$imports" >&2; then
        echo "package: $binary imports a DLL that Windows does not ship (above), or none could be read" >&2
        exit 1
      fi
      ;;
    *)
      if LC_ALL=C readelf -lW "$binary" | grep -q 'INTERP' || LC_ALL=C readelf -dW "$binary" | grep -q '(NEEDED)'; then
        echo "package: $binary is not fully static (build $dir with TESSALY_STATIC=ON)" >&2
        exit 1
      fi
      ;;
  esac
}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p dist
dist="$PWD/dist"

# npm pack prints the tarball's name last.
pack() {
  local name
  name=$(npm pack "$1" --pack-destination "$dist" --ignore-scripts --loglevel=error | tail -n 1)
  echo "$dist/$name"
}

# The main package: its files are chosen by "files" in client/package.json.
mkdir -p "$stage/main"
cp -R client/. "$stage/main/"
pack "$stage/main"

declare -A binaries
for target in "${targets[@]}"; do
  dir=$(build_dir "$target")
  if [[ ! -f "$dir/CMakeCache.txt" ]]; then
    # shellcheck disable=SC2046 # no arguments, or one without spaces
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release $(configure_args "$target") >&2
  fi
  cmake --build "$dir" -j "$(nproc)" --target tessaly-service >&2

  # packages/<target> holds the manifest without os and cpu (see platform-manifest.mjs).
  package="$stage/$target"
  mkdir -p "$package"
  node scripts/platform-manifest.mjs "$target" > "$package/package.json"
  cmake --install "$dir" --strip --prefix "$package" >&2
  binary="$package/$(node -p 'require("./client/lib/binary.js").binaryPathInPackage(process.argv[1])' "$target")"
  if [[ ! -f "$binary" ]]; then
    echo "package: cmake --install put no binary at $binary" >&2
    exit 1
  fi
  check_self_contained "$target" "$binary" "$dir"
  for notice in LICENSE THIRD_PARTY_NOTICES; do
    [[ -f "$notice" ]] && cp "$notice" "$package/"
  done
  pack "$package"
  binaries[$target]="$binary"
done

# The WebAssembly package, for every platform without a native binary: the module
# (stripped) and its launcher, with no os or cpu.
wasm_dir=build-wasm
if [[ ! -f "$wasm_dir/CMakeCache.txt" ]]; then
  cmake -S . -B "$wasm_dir" -DCMAKE_BUILD_TYPE=Release -DTESSALY_TESTS=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/wasm32-wasi.cmake" >&2
fi
cmake --build "$wasm_dir" -j "$(nproc)" --target tessaly-service >&2
wasm_package="$stage/wasm32-wasi"
mkdir -p "$wasm_package/bin"
cp packages/wasm32-wasi/package.json "$wasm_package/"
cp packages/wasm32-wasi/bin/tessaly-service "$wasm_package/bin/"
chmod 755 "$wasm_package/bin/tessaly-service"
llvm-strip-14 -o "$wasm_package/bin/tessaly-service.wasm" "$wasm_dir/tessaly-service.wasm"
# The checkout's workspace folder runs the same module.
cp "$wasm_package/bin/tessaly-service.wasm" packages/wasm32-wasi/bin/
for notice in LICENSE THIRD_PARTY_NOTICES; do
  [[ -f "$notice" ]] && cp "$notice" "$wasm_package/"
done
pack "$wasm_package"

# The extension's packages, one per target, each with its target's binary, and the
# universal one (no target) with the WebAssembly service, which the Marketplace
# serves on every other platform.
if [[ -f extension/scripts/package-vsix.sh ]]; then
  for target in "${targets[@]}"; do
    out=$(bash extension/scripts/package-vsix.sh "$target" "${binaries[$target]}" "$dist")
    echo "${out##*$'\n'}"
  done
  out=$(bash extension/scripts/package-vsix.sh universal "$wasm_package/bin" "$dist")
  echo "${out##*$'\n'}"
fi
