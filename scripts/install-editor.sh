#!/usr/bin/env bash
# Installs the VS Code that the editor tests and scripts/editor.sh run: code-server,
# pinned by tests/editor/vscode/package-lock.json, into build/editor/vscode (never the
# home folder). Skipped when the installed lock file matches the pinned one.
#   scripts/install-editor.sh [DIR]     DIR: install folder (default build/editor/vscode)
# Needs build-essential, python3, pkg-config, libkrb5-dev and ripgrep (scripts/setup.sh
# installs them): code-server compiles native modules while it installs.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
pinned="$repo/tests/editor/vscode"
dir="${1:-$repo/build/editor/vscode}"

if [[ -x "$dir/node_modules/.bin/code-server" ]] && cmp -s "$pinned/package-lock.json" "$dir/.installed.lock"; then
  exit 0
fi
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
echo "install-editor: installing code-server into $dir (compiles native modules: minutes)"
rm -f "$dir/.installed.lock"
cp "$pinned/package.json" "$pinned/package-lock.json" "$dir/"

# @vscode/ripgrep's install step downloads rg unless its cache holds the release
# tarball; Debian's rg is the same 13.0.0, so a tarball of it serves.
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
rg_cache="$tmp/vscode-ripgrep-cache-1.15.11"
mkdir -p "$rg_cache" "$tmp/rg"
cp "$(command -v rg)" "$tmp/rg/rg"
tar -czf "$rg_cache/ripgrep-v13.0.0-10-x86_64-unknown-linux-musl.tar.gz" -C "$tmp/rg" rg

# code-server's install steps must run (they build its native modules), so no
# --ignore-scripts here. nodedir: node-gyp takes the headers in /usr/include/node
# instead of downloading them; unsafe_perm: its install step refuses root without it;
# yes: node-pty's install step runs npx node-gyp.
(cd "$dir" && TMPDIR="$tmp" npm_config_nodedir=/usr npm_config_unsafe_perm=true npm_config_yes=true \
  nice -n 5 npm ci --no-audit --no-fund --loglevel=error)
[[ -x "$dir/node_modules/.bin/code-server" ]] || { echo "install-editor: code-server is missing after the install" >&2; exit 1; }
cp "$pinned/package-lock.json" "$dir/.installed.lock"
echo "install-editor: code-server $(node -p 'require(process.argv[1]).version' "$dir/node_modules/code-server/package.json")"
