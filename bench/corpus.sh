#!/usr/bin/env bash
# Installs the benchmark corpus: pinned npm packages full of real JavaScript and
# TypeScript (audio engines, game engines, a 3D library, a compiler), into a
# scratch folder outside the repository. Install scripts are not run.
#   bench/corpus.sh [DIR]    DIR defaults to $TESSALY_CORPUS, else ~/.cache/tessaly-corpus
# Prints the folder; bench/parse_bench takes it as its argument.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-${TESSALY_CORPUS:-$HOME/.cache/tessaly-corpus}}"
packages=(
  littlejsengine@1.20.0
  zzfx@1.3.2
  tone@15.5.44
  web-audio-daw@4.13.4
  howler@2.2.4
  phaser@4.2.1
  three@0.187.0
  typescript@5.9.3
)

mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
case "$dir/" in
  "$repo"/*) echo "corpus.sh: $dir lies inside the repository; choose a folder outside it" >&2; exit 1 ;;
esac
cd "$dir"
[[ -f package.json ]] || echo '{ "name": "tessaly-bench-corpus", "private": true }' > package.json
npm install --ignore-scripts --no-audit --no-fund --save-exact --loglevel=error "${packages[@]}" >&2
echo "$dir"
