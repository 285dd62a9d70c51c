// Bundles the extension and the client package it is built on into one
// CommonJS file, dist/extension.js, that needs nothing but Node and `vscode`.
//   node extension/scripts/bundle.mjs [--minify]

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { build } from 'esbuild';

const here = dirname(fileURLToPath(import.meta.url));
const extensionRoot = join(here, '..');
const require = createRequire(join(extensionRoot, '..', 'package.json'));

// The client's report module asks a createRequire() for zzfx's package.json
// to print its version. A bundle has no node_modules beside it, so that one
// answer is written into the bundle when it is made.
const zzfxVersion = JSON.parse(readFileSync(require.resolve('zzfx').replace(/[^/\\]+$/, '') + 'package.json', 'utf8')).version;
const reportRequire = {
  name: 'report-require',
  setup(b) {
    b.onResolve({ filter: /^node:module$/ }, (args) => (/client[\\/]report\.mjs$/.test(args.importer)
      ? { path: 'report-require', namespace: 'report-require' }
      : undefined));
    b.onLoad({ filter: /.*/, namespace: 'report-require' }, () => ({
      contents: `export function createRequire() {
  return (id) => {
    if (id === 'zzfx/package.json') return { version: ${JSON.stringify(zzfxVersion)} };
    throw new Error('not in the bundle: ' + id);
  };
}`,
      loader: 'js',
    }));
  },
};

await build({
  entryPoints: [join(extensionRoot, 'src', 'extension.mjs')],
  outfile: join(extensionRoot, 'dist', 'extension.js'),
  bundle: true,
  platform: 'node',
  format: 'cjs',
  target: 'node20',
  external: ['vscode'],
  minify: process.argv.includes('--minify'),
  sourcemap: false,
  legalComments: 'eof',
  logLevel: 'warning',
  logOverride: { 'empty-import-meta': 'silent' },
  plugins: [reportRequire],
});
