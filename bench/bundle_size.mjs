// Sizes of esbuild bundles of the npm client, as an extension would bundle it:
// the core entry alone (the client, without zzfx and wavefile), the render
// entry, and both together. The core must stay under 50 KB.
//
//   node bench/bundle_size.mjs
// Prints a table and RESULT lines (bench/bench_result.h) for bench/run.sh.

import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(join(repo, 'package.json'));
const esbuild = require('esbuild');

const CORE_LIMIT_KB = 50;
const entries = {
  core: "export * from './client/index.mjs';",
  render: "export * from './client/render.mjs';",
  'core+render': "export * from './client/index.mjs'; export * from './client/render.mjs';",
};

async function size(contents, format, minify) {
  const result = await esbuild.build({
    stdin: { contents, resolveDir: repo, loader: 'js' },
    bundle: true, platform: 'node', format, minify, write: false, metafile: true, logLevel: 'error',
  });
  const inputs = Object.keys(result.metafile.inputs);
  return {
    kb: result.outputFiles[0].contents.length / 1000,
    zzfx: inputs.some((file) => file.includes('node_modules/zzfx/')),
    wavefile: inputs.some((file) => file.includes('node_modules/wavefile/')),
  };
}

const rows = [];
for (const [name, contents] of Object.entries(entries)) {
  for (const format of ['cjs', 'esm']) {
    for (const minify of [false, true]) rows.push({ name, format, minify, ...(await size(contents, format, minify)) });
  }
}
console.log('bundle        format  minified      KB  zzfx  wavefile');
for (const r of rows) {
  console.log(`${r.name.padEnd(13)} ${r.format.padEnd(7)} ${String(r.minify).padEnd(8)} ${r.kb.toFixed(1).padStart(7)}  ${r.zzfx ? 'yes' : 'no '}   ${r.wavefile ? 'yes' : 'no'}`);
}
const pick = (name, format) => rows.find((r) => r.name === name && r.format === format && !r.minify);
for (const format of ['cjs', 'esm']) {
  const core = pick('core', format);
  const full = pick('core+render', format);
  if (core.zzfx || core.wavefile) console.log(`core ${format} bundle carries zzfx or wavefile`);
  console.log(`RESULT name=bundle.core.${format} unit=KB ours=${core.kb.toFixed(1)} baseline=${CORE_LIMIT_KB} `
    + `ratio=${(core.kb / CORE_LIMIT_KB).toFixed(3)} target=<=1 vs=the ${CORE_LIMIT_KB} KB limit (esbuild, not minified)`);
  console.log(`RESULT name=bundle.core+render.${format} unit=KB ours=${full.kb.toFixed(1)} baseline=${core.kb.toFixed(1)} `
    + `ratio=${(full.kb / core.kb).toFixed(3)} target=report vs=the core bundle alone`);
}
