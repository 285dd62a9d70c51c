// What the editor should show, computed without the editor: the service binary's
// own scan and parse of a folder (through the client package), and for each ZzFX
// call and ZzFXM song the lens that renderZzfx or renderZzfxm implies.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, resolve } from 'node:path';

import { REPO } from './workbench.mjs';

const require = createRequire(import.meta.url);
const { pathToUri, startService, uriToPath } = require('tessaly-service');
const { renderZzfx, renderZzfxm } = require('tessaly-service/render');

export const SERVICE_BIN = resolve(process.env.TESSALY_SERVICE_BIN ?? join(REPO, 'build/tessaly-service'));

/** The lens title of a ZzFX call or ZzFXM song finding, as its renderer decides. */
export async function lensTitle(finding, text) {
  try {
    await (finding.kind === 'zzfxm.song' ? renderZzfxm : renderZzfx)(finding, text);
    return '▶ Play';
  } catch (error) {
    return `♪ not playable: ${error.message}`;
  }
}

/**
 * Scans `folder` and parses every file the scan flags, as the extension does on
 * activation. Returns Map(relativePath -> { path, text, findings, lenses }) holding
 * only files with findings; `lenses` are the titles above the ZzFX calls and
 * songs, in the order the service reports them.
 */
export async function serviceView(folder) {
  const storage = mkdtempSync(join(tmpdir(), 'tessaly-expected-'));
  const service = startService({ binary: SERVICE_BIN });
  const files = new Map();
  try {
    await service.initialize({ workspaceRoot: pathToUri(folder), storageUri: storage });
    const { matches } = await service.scan({});
    for (const match of matches) {
      if (!match.hasCandidate) continue;
      const path = uriToPath(match.uri);
      const text = readFileSync(path, 'utf8');
      const { findings } = await service.parse({ uri: match.uri, text });
      if (!findings.length) continue;
      const lenses = [];
      for (const finding of findings) {
        if (finding.kind === 'zzfx.call' || finding.kind === 'zzfxm.song') lenses.push(await lensTitle(finding, text));
      }
      files.set(relative(folder, path), { path, text, findings, lenses });
    }
  } finally {
    await service.shutdown();
    rmSync(storage, { recursive: true, force: true });
  }
  return files;
}

/** Times one document/parse of `text` in a fresh service (after a warm-up parse), in ms. */
export async function timeParse(folder, path, text, rounds = 5) {
  const storage = mkdtempSync(join(tmpdir(), 'tessaly-expected-'));
  const service = startService({ binary: SERVICE_BIN });
  try {
    await service.initialize({ workspaceRoot: pathToUri(folder), storageUri: storage });
    const uri = pathToUri(path);
    await service.parse({ uri, text });
    const times = [];
    for (let i = 0; i < rounds; i++) {
      // A changed text each round, so no cache answers it.
      const start = process.hrtime.bigint();
      await service.parse({ uri, text: `${text}\n// ${i}\n` });
      times.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    return times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
  } finally {
    await service.shutdown();
    rmSync(storage, { recursive: true, force: true });
  }
}
