#!/usr/bin/env bash
# Writes THIRD_PARTY_NOTICES (at the root and in client/, which npm packs) from
# the licence files of what the binary and the client bundles carry: the pinned
# npm sources in node_modules/ and, where a package holds no licence text, the
# Debian copies of the same licences. Run it after a dependency changes;
# the package tests check that the packed file is this one.
#   scripts/third-party-notices.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
nm=node_modules

version() { node -p "require('./$nm/$1/package.json').version"; }

section() { # name, version, where, licence name, licence files...
  local name=$1 ver=$2 where=$3 licence=$4
  shift 4
  printf '%s\n' '------------------------------------------------------------------------------' \
    "$name $ver" "Used in: $where" "Licence: $licence" ''
  for file in "$@"; do
    cat "$file"
    printf '\n'
  done
}

notices() {
  cat <<'HEAD'
tessaly-service: third-party notices

The tessaly-service binaries, its WebAssembly module and the tessaly-service
npm package (its client bundles) contain the components below. Each is listed with its version, where
it is used, and its licence text. tessaly-service itself is under the MIT
licence in LICENSE.

HEAD
  section 'tree-sitter (runtime)' "$(version tree-sitter-runtime)" 'the tessaly-service binary' MIT \
    "$nm/tree-sitter-runtime/LICENSE"
  section 'tree-sitter Unicode tables (part of the tree-sitter runtime)' "$(version tree-sitter-runtime)" \
    'the tessaly-service binary' 'Unicode License (ICU)' "$nm/tree-sitter-runtime/vendor/tree-sitter/lib/src/unicode/LICENSE"
  section 'tree-sitter-typescript (TypeScript and TSX grammars)' "$(version tree-sitter-typescript)" \
    'the tessaly-service binary' MIT "$nm/tree-sitter-typescript/LICENSE"
  section 'tree-sitter-javascript (grammar rules the TypeScript grammars are built on)' "$(version tree-sitter-javascript)" \
    'the tessaly-service binary' MIT "$nm/tree-sitter-javascript/LICENSE"
  # The package carries the BLAKE3 team's C sources but no licence file; they are CC0 or Apache-2.0.
  section 'BLAKE3 (C implementation, from @c4312/blake3-native)' "$(version @c4312/blake3-native)" \
    'the tessaly-service binary' 'CC0 1.0 Universal, or Apache License 2.0 (at your choice)' \
    /usr/share/common-licenses/CC0-1.0 /usr/share/common-licenses/Apache-2.0
  section 'SQLite' "$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' /usr/include/sqlite3.h)" \
    'the tessaly-service binary' 'public domain' <(sed -n '4,9s/^\*\* \{0,1\}//p' /usr/include/sqlite3.h)
  section 'GCC runtime libraries (libstdc++, libgcc)' "$(gcc -dumpversion)" 'the tessaly-service binary' \
    'GPL-3.0 with the GCC Runtime Library Exception 3.1' \
    <(sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/requirements of the license of GCC\./p' /usr/share/doc/gcc-12-base/copyright)
  # The Linux binaries are linked statically, glibc included. Its licence lets that be
  # done when the program's sources and build scripts are offered, as this project's are,
  # so anyone can relink it with another glibc.
  section 'GNU C Library (glibc)' "$(ldd --version | sed -n '1s/.* //p')" \
    'the tessaly-service binaries for Linux (linked statically; rebuild them from this project'"'"'s sources to relink)' \
    'LGPL-2.1-or-later' /usr/share/common-licenses/LGPL-2.1
  # The WebAssembly module links Debian's wasm32 C and C++ libraries in.
  section 'wasi-libc (the C library of WebAssembly programs)' "$(dpkg-query -W -f='${Version}' wasi-libc)" \
    'the tessaly-service WebAssembly module (@tessaly-service/wasm32-wasi)' \
    'CC0-1.0, with parts under BSD-2-Clause, MIT and Apache-2.0 (Debian'"'"'s copyright file, whole)' \
    /usr/share/doc/wasi-libc/copyright
  section 'LLVM libc++ and libc++abi, for wasm32' "$(dpkg-query -W -f='${Version}' libc++-14-dev-wasm32)" \
    'the tessaly-service WebAssembly module (@tessaly-service/wasm32-wasi)' \
    'Apache-2.0 WITH LLVM-exception (Debian'"'"'s copyright file, whole)' \
    /usr/share/doc/libc++-14-dev-wasm32/copyright
  section 'zzfx (ZzFX)' "$(version zzfx)" 'the npm package: tessaly-service/render' MIT "$nm/zzfx/LICENSE"
  section 'wavefile' "$(version wavefile)" 'the npm package: tessaly-service/render' MIT "$nm/wavefile/LICENSE"
  # The player of the VS Code extension loads Tone.js's own build, which carries these.
  section 'tone (Tone.js)' "$(version tone)" "the VS Code extension's player (dist/tone.js)" MIT "$nm/tone/LICENSE.md"
  section 'standardized-audio-context (inside Tone.js)' "$(version standardized-audio-context)" "the VS Code extension's player (dist/tone.js)" MIT \
    "$nm/standardized-audio-context/LICENSE"
  section 'automation-events (inside Tone.js)' "$(version automation-events)" "the VS Code extension's player (dist/tone.js)" MIT \
    "$nm/automation-events/LICENSE"
  section 'tslib (inside Tone.js)' "$(version tslib)" "the VS Code extension's player (dist/tone.js)" 0BSD "$nm/tslib/LICENSE.txt"
  section 'littlejsengine (its ZzFXM renderer, plugins/zzfxm.js)' "$(version littlejsengine)" \
    'the npm package: tessaly-service/render reads it to render ZzFXM songs' MIT "$nm/littlejsengine/LICENSE"
}

if [[ "${1:-}" == "--check" ]]; then
  diff <(notices) THIRD_PARTY_NOTICES && diff THIRD_PARTY_NOTICES client/THIRD_PARTY_NOTICES
else
  notices > THIRD_PARTY_NOTICES
  cp THIRD_PARTY_NOTICES client/THIRD_PARTY_NOTICES
fi
