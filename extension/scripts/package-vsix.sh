#!/usr/bin/env bash
# Packs the VS Code extension for one platform: bundles it with esbuild,
# stages the manifest, the bundle, Tone.js for the player's page, littlejsengine's zzfxm.js beside it (the
# bundled renderer reads songs with it from there), the README and the service
# binary (its run bit kept), and runs vsce. Prints the .vsix path as its last line.
#   extension/scripts/package-vsix.sh TARGET BINARY OUTDIR
#   TARGET: a vsce target (linux-x64, linux-arm64, win32-x64, ...), or universal
set -euo pipefail
if (($# != 3)); then
  echo "usage: $0 TARGET BINARY OUTDIR" >&2
  exit 2
fi
target=$1
binary=$2
outdir=$3
here="$(cd "$(dirname "$0")/.." && pwd)"
repo="$(cd "$here/.." && pwd)"
if [[ "$target" == universal ]]; then
  if [[ ! -f "$binary/tessaly-service" || ! -f "$binary/tessaly-service.wasm" ]]; then
    echo "package-vsix: no WebAssembly service (tessaly-service and tessaly-service.wasm) in $binary" >&2
    exit 1
  fi
elif [[ ! -f "$binary" ]]; then
  echo "package-vsix: no service binary at $binary" >&2
  exit 1
fi
# "universal": no target; BINARY is the folder of the WebAssembly service (its launcher
# and module), which goes to bin/wasm32-wasi/ and runs on every platform.
case "$target" in
  universal) binary_name=wasm32-wasi/tessaly-service ;;
  win32-*) binary_name=tessaly-service.exe ;;
  *) binary_name=tessaly-service ;;
esac

node "$here/scripts/bundle.mjs" --minify >&2

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/dist" "$stage/bin"
cp "$here/package.json" "$here/README.md" "$here/.vscodeignore" "$stage/"
[[ -d "$here/media" ]] && cp -R "$here/media" "$stage/media"
cp "$here/dist/extension.js" "$stage/dist/"
littlejs="$repo/node_modules/littlejsengine"
cp "$littlejs/plugins/zzfxm.js" "$stage/dist/zzfxm.js"
cp "$littlejs/LICENSE" "$stage/dist/zzfxm.js.LICENSE"
# Tone.js, which the player's page loads to render Tone.js synths.
tone="$repo/node_modules/tone"
cp "$tone/build/Tone.js" "$stage/dist/tone.js"
cp "$tone/LICENSE.md" "$stage/dist/tone.js.LICENSE"
if [[ "$target" == universal ]]; then
  mkdir -p "$stage/bin/wasm32-wasi"
  cp "$binary/tessaly-service" "$binary/tessaly-service.wasm" "$stage/bin/wasm32-wasi/"
else
  cp "$binary" "$stage/bin/$binary_name"
fi
chmod 755 "$stage/bin/$binary_name"
# The licence, and the notices of what the binary and the bundled client carry.
cp "$repo/LICENSE" "$repo/THIRD_PARTY_NOTICES" "$stage/"

version=$(node -p 'require(process.argv[1]).version' "$here/package.json")
mkdir -p "$outdir"
if [[ "$target" == universal ]]; then
  out="$(cd "$outdir" && pwd)/tessaly-audio-$version.vsix"
  target_flags=()
else
  out="$(cd "$outdir" && pwd)/tessaly-audio-$target-$version.vsix"
  target_flags=(--target "$target")
fi
# vsce would run "npm list" to collect dependencies: the staged manifest has none, and --no-dependencies says so.
# The README's screenshot is a relative link to media/, which the package carries. vsce rewrites
# relative links against the repository's public https URL and refuses to pack without one; the
# project has none yet, and a made-up one would publish broken links. --no-rewrite-relative-links
# keeps the link relative: the picture shows where the repository is browsed, and VS Code's
# extension page, which loads only https and data: images, shows its alt text. Once a public URL
# exists, the "repository" field in package.json replaces this flag and the page shows the picture.
(cd "$stage" && "$repo/node_modules/.bin/vsce" package --no-dependencies "${target_flags[@]}" \
  --allow-missing-repository --no-rewrite-relative-links --out "$out" >&2)

# The package must hold the binary with its run bit, zzfxm.js and its licence
# beside the bundle, and nothing from node_modules.
python3 - "$out" "extension/bin/$binary_name" "$littlejs/plugins/zzfxm.js" <<'PY' >&2
import posixpath, re, sys, zipfile
path, binary, zzfxm = sys.argv[1], sys.argv[2], sys.argv[3]
names = {info.filename: info for info in zipfile.ZipFile(path).infolist()}
bad = [n for n in names if 'node_modules' in n.split('/')]
if bad:
    sys.exit(f"package-vsix: {path} holds node_modules: {bad[0]}")
info = names.get(binary)
if info is None or not (info.external_attr >> 16) & 0o100:
    sys.exit(f"package-vsix: {path} does not hold an executable {binary}")
if binary.endswith('wasm32-wasi/tessaly-service') and binary + '.wasm' not in names:
    sys.exit(f"package-vsix: {path} does not hold {binary}.wasm, the module its launcher runs")
for name in ('extension/dist/tone.js', 'extension/dist/tone.js.LICENSE'):
    if name not in names:
        sys.exit(f"package-vsix: {path} does not hold {name}: Tone.js synths could not be played")
for name in ('extension/dist/zzfxm.js', 'extension/dist/zzfxm.js.LICENSE'):
    if name not in names:
        sys.exit(f"package-vsix: {path} does not hold {name}: songs could not be played")
# Every image the README links to relatively travels with it.
readme_name = next(n for n in names if n.lower() == 'extension/readme.md')  # vsce writes readme.md
readme = zipfile.ZipFile(path).read(readme_name).decode('utf-8')
for link in re.findall(r'!\[[^\]]*\]\(([^)\s]+)', readme):
    if '://' in link:
        continue
    name = posixpath.normpath(posixpath.join('extension', link))
    if name not in names:
        sys.exit(f"package-vsix: {path} does not hold {name}, the README's image")
if zipfile.ZipFile(path).read('extension/dist/zzfxm.js') != open(zzfxm, 'rb').read():
    sys.exit(f"package-vsix: {path} holds a zzfxm.js that is not littlejsengine's")
PY
echo "$out"
