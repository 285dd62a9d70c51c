#!/usr/bin/env bash
# Builds the release service and packs it with the Node client into an npm
# tarball in dist/; prints the tarball's path on stdout. The package carries the
# binary for linux-x64, the machine it is built on.
#   scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "$(uname -s)-$(uname -m)" != "Linux-x86_64" ]]; then
  echo "package: the package carries a linux-x64 binary; this is $(uname -s)-$(uname -m)" >&2
  exit 1
fi

BUILD_DIR=build scripts/build.sh >&2

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# The package's files are chosen by "files" in client/package.json; the rest of client/ stays behind.
cp -R client/. "$stage/"
mkdir -p "$stage/bin/linux-x64"
strip -o "$stage/bin/linux-x64/tessaly-service" build/tessaly-service

mkdir -p dist
name=$(npm pack "$stage" --pack-destination dist --ignore-scripts --loglevel=error | tail -n 1)
echo "$PWD/dist/$name"

# The VS Code extension for linux-x64, with the same stripped binary; its path on its own line.
bash extension/scripts/package-vsix.sh linux-x64 "$stage/bin/linux-x64/tessaly-service" dist | tail -n 1
