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

// The report module asks a createRequire() for the package.json of
// zzfx and littlejsengine to print their versions. A bundle has no
// node_modules beside it, so those answers are written into the bundle when it
// is made; any other id throws, and the editor tests run the report.
const REPORTED_PACKAGES = ['zzfx', 'littlejsengine'];
const manifests = Object.fromEntries(REPORTED_PACKAGES.map((name) => [`${name}/package.json`,
  { version: JSON.parse(readFileSync(require.resolve(`${name}/package.json`), 'utf8')).version }]));
const reportRequire = {
  name: 'report-require',
  setup(b) {
    b.onResolve({ filter: /^node:module$/ }, (args) => (/report[\\/]report\.mjs$/.test(args.importer)
      ? { path: 'report-require', namespace: 'report-require' }
      : undefined));
    b.onLoad({ filter: /.*/, namespace: 'report-require' }, () => ({
      contents: `const manifests = ${JSON.stringify(manifests)};
export function createRequire() {
  return (id) => {
    if (Object.hasOwn(manifests, id)) return manifests[id];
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
