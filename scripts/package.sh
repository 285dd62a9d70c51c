#!/usr/bin/env bash
# Builds the release service for every Linux target and writes the npm packages
# into dist/, as esbuild ships its binaries:
#   tessaly-service-<version>.tgz               the Node client; no binary, no os/cpu
#   tessaly-service-<target>-<version>.tgz      @tessaly-service/<target>: only the
#                                               stripped, static binary, with its os/cpu
# and, where extension/scripts/package-vsix.sh exists, one .vsix per target.
# Prints every path on its own line: the main tarball, the platform tarballs, the
# .vsix files. Builds only the service, not the tests: linux-x64 in build/,
# linux-arm64 in build-arm64/ with Debian's cross compiler (scripts/setup.sh
# installs it). Build output goes to stderr.
#   scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "$(uname -s)-$(uname -m)" != "Linux-x86_64" ]]; then
  echo "package: the packages are built on Linux x86-64 (arm64 by cross-compiling); this is $(uname -s)-$(uname -m)" >&2
  exit 1
fi

targets=(linux-x64 linux-arm64)

# The build folder of a target and how a fresh one is configured.
build_dir() {
  case "$1" in
    linux-x64) echo build ;;
    linux-arm64) echo build-arm64 ;;
  esac
}
configure_args() {
  case "$1" in
    linux-x64) ;;
    linux-arm64) echo "-DCMAKE_TOOLCHAIN_FILE=$PWD/cmake/toolchains/linux-arm64.cmake" ;;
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

  package="$stage/$target"
  mkdir -p "$package"
  node scripts/platform-manifest.mjs "$target" > "$package/package.json"
  cmake --install "$dir" --strip --prefix "$package" >&2
  binary="$package/bin/tessaly-service"
  # A binary that needs an interpreter or a shared library would not run on every Linux.
  if LC_ALL=C readelf -lW "$binary" | grep -q 'INTERP' || LC_ALL=C readelf -dW "$binary" | grep -q '(NEEDED)'; then
    echo "package: $binary is not fully static (build $dir with TESSALY_STATIC=ON)" >&2
    exit 1
  fi
  for notice in LICENSE THIRD_PARTY_NOTICES; do
    [[ -f "$notice" ]] && cp "$notice" "$package/"
  done
  pack "$package"
  binaries[$target]="$binary"
done

# The extension's packages, one per target, each with its target's binary.
if [[ -f extension/scripts/package-vsix.sh ]]; then
  for target in "${targets[@]}"; do
    out=$(bash extension/scripts/package-vsix.sh "$target" "${binaries[$target]}" "$dist")
    echo "${out##*$'\n'}"
  done
fi
