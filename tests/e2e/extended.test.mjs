// The extended rules end to end: the real binary over pipes, asked for them in
// "initialize" or not, on workspaces written to disk: the forms games write, each
// shown with the rules on and off; two services of either set on one cache; and
// imports that try to leave the workspace, loop, or grow without end.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, symlinkSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { linkedSource, readToneSettings, renderZzfx, renderZzfxm } from '../../client/render.mjs';
import { uriToPath } from '../../client/index.mjs';
import { CACHE_FILE, INITIALIZED, peakRssKiB, scratch, start } from './helpers.mjs';

const EXTENDED_CACHE_FILE = 'tessaly-cache-extended.sqlite';

/** Writes `files` (path below the root -> text) under a scratch folder: `{ root, storage, uri(path) }`. */
function workspace(t, files) {
  const dir = scratch(t);
  const root = join(dir, 'ws');
  for (const [path, text] of Object.entries(files)) {
    mkdirSync(dirname(join(root, path)), { recursive: true });
    writeFileSync(join(root, path), text);
  }
  mkdirSync(root, { recursive: true });
  return { dir, root, storage: join(dir, 'storage'), uri: (path) => pathToFileURL(join(root, path)).href };
}

async function service(t, ws, rules) {
  const s = start(t);
  const params = { workspaceRoot: pathToFileURL(ws.root).href, storageUri: ws.storage };
  const answer = await s.initialize(rules === undefined ? params : { ...params, rules });
  return { s, answer };
}

/** One line per finding: kind, what it holds, where its reference leads (file:line). */
function described(ws, findings) {
  return findings.map((f) => {
    const p = f.payload;
    const parts = [f.kind];
    if (p.params?.length) parts.push(p.params.join(','));
    if (p.path) parts.push(p.path);
    if (p.synthType) parts.push(p.voiceType ? `${p.synthType}(${p.voiceType})` : p.synthType);
    for (const ref of [p.synthRef, p.varRef]) {
      if (!ref) continue;
      const where = ref.defUri ? `@${ref.defUri.slice(pathToFileURL(ws.root).href.length + 1)}:${ref.defRange.start.line + 1}` : '';
      parts.push(`${ref.name}${where}`);
    }
    return parts.join(' ');
  });
}

async function parsed(ws, s, path) {
  const text = readFileSync(join(ws.root, path), 'utf8');
  return described(ws, (await s.parse({ uri: ws.uri(path), text })).findings);
}

// A small game's sources: each form the extended rules add, in the places games keep them.
const GAME = {
  'src/main.js': [
    "import { SFX, SONG } from './assets/sounds.js';",
    "import { drum } from './audio.js';",
    "const { hit } = require('../lib/hits');",
    'zzfx(...SFX.jump);',
    'zzfx(...SFX.table[n]);',
    'new Sound([.5,,220]);',
    'zzfxM(...SONG);',
    "drum.triggerAttackRelease('C1', '8n');",
    'zzfx(...hit);',
    '',
  ].join('\n'),
  'src/assets/sounds.js': [
    'export const SFX = {',
    '  jump: [1,,300],',
    '  table: [[2], [3]],',
    '};',
    'export const SONG = [[[.5, 0]], [[[0, 0, 12, 0]]], [0]];',
    '',
  ].join('\n'),
  'src/audio.js': "import * as Tone from 'tone';\nexport const drum = new Tone.MembraneSynth().toDestination();\n",
  'lib/hits.js': 'module.exports = { hit: [4] };\n',
  'index.html': '<html><body>\n<script>\nzzfx(...[5]);\n</script>\n</body></html>\n',
};

describe('the rules a client asks for', () => {
  test('initialize says which rules are in force only to a client that asked', async (t) => {
    const ws = workspace(t, { 'a.js': '' });
    assert.deepEqual((await service(t, ws)).answer, INITIALIZED, 'not asked: the answer of old');
    assert.deepEqual((await service(t, ws, 'extended')).answer, { ...INITIALIZED, rules: 'extended' });
    for (const unknown of ['standard', 'games', '', 42, null]) {
      assert.deepEqual((await service(t, ws, unknown)).answer, { ...INITIALIZED, rules: 'standard' }, JSON.stringify(unknown));
    }
  });

  test('each form, with the rules on and with them off', async (t) => {
    const ws = workspace(t, GAME);
    const extended = (await service(t, ws, 'extended')).s;
    const standard = (await service(t, ws)).s;
    assert.deepEqual(await parsed(ws, extended, 'src/main.js'), [
      'zzfx.call SFX.jump@src/assets/sounds.js:2',
      'zzfx.call SFX.table[0]@src/assets/sounds.js:3',
      'zzfx.call SFX.table[1]@src/assets/sounds.js:3',
      'zzfx.call 0.5,220',
      'zzfxm.song SONG@src/assets/sounds.js:5',
      'tone.synth MembraneSynth drum@src/audio.js:2',
      'zzfx.call hit@lib/hits.js:1',
    ]);
    assert.deepEqual(await parsed(ws, standard, 'src/main.js'), ['zzfx.call', 'zzfx.call', 'zzfxm.song SONG', 'zzfx.call hit']);
    assert.deepEqual(await parsed(ws, extended, 'index.html'), ['zzfx.call 5']);
    const walked = async (s) => (await s.scan({})).matches.map((m) => m.uri.slice(pathToFileURL(ws.root).href.length + 1)).sort();
    assert.deepEqual(await walked(extended), ['index.html', 'lib/hits.js', 'src/assets/sounds.js', 'src/audio.js', 'src/main.js']);
    assert.deepEqual(await walked(standard), ['lib/hits.js', 'src/assets/sounds.js', 'src/audio.js', 'src/main.js']);
  });

  test('every finding of the game renders, its declarations read from the modules that hold them', async (t) => {
    const ws = workspace(t, GAME);
    const { s } = await service(t, ws, 'extended');
    const uri = ws.uri('src/main.js');
    const text = readFileSync(join(ws.root, 'src/main.js'), 'utf8');
    const readText = (other) => readFileSync(uriToPath(other), 'utf8');
    const rendered = [];
    for (const found of (await s.parse({ uri, text })).findings) {
      const { finding, text: linked } = linkedSource(found, text, uri, readText);
      if (finding.kind === 'zzfx.call') rendered.push((await renderZzfx(finding, linked)).params.filter((v) => v !== undefined));
      if (finding.kind === 'zzfxm.song') rendered.push((await renderZzfxm(finding, linked)).song.sequence);
      if (finding.kind === 'tone.synth') rendered.push(readToneSettings(finding, linked));
    }
    assert.deepEqual(rendered, [
      [1, 300], [2], [3], [0.5, 220], [0],
      { synth: 'MembraneSynth', voice: undefined, options: {}, args: ['C1', '8n'] },
      [4],
    ]);
    const [first] = (await s.parse({ uri, text })).findings;
    assert.throws(() => linkedSource(first, text, uri, () => undefined),
      { name: 'LinkedSourceError', message: /`SFX.jump` is declared in .*sounds\.js, which cannot be read/ });
  });

  test('Tone.js synths bound to names: their settings are read from where they are made and where they play', async (t) => {
    const ws = workspace(t, { 'a.js': '' });
    const { s } = await service(t, ws, 'extended');
    const cases = [
      ['const s = new Tone.FMSynth({ harmonicity: 2 }).toDestination();\ns.triggerAttackRelease("C4", "8n");',
        { synth: 'FMSynth', options: { harmonicity: 2 }, args: ['C4', '8n'] }],
      ['import * as T from "tone";\nconst s = new T.Synth();\nfunction hit(t) { s.triggerAttackRelease("A3", 0.1, t, 0.5) }',
        { synth: 'Synth', options: {}, args: ['A3', 0.1, undefined, 0.5] }],
      ['class A { n = new Tone.NoiseSynth(); go() { this.n.triggerAttackRelease("16n", Tone.now() + 0.5) } }',
        { synth: 'NoiseSynth', options: {}, args: ['16n', undefined] }],
      ['const s = new Tone.Synth().connect(reverb);\ns.triggerAttackRelease("C4", "8n");',
        /routes through \.connect\(…\), whose effects are not played here/],
      ['const s = new Tone.Synth();\ns.connect(reverb);\ns.triggerAttackRelease("C4", "8n");',
        /routes through \.connect\(…\), whose effects are not played here/],
      ['class A { constructor() { this.s = new Tone.Synth(); this.s . chain(a, b); } go() { this.s.triggerAttackRelease("C4", "8n") } }',
        /routes through \.chain\(…\)/],
      ['const s = new Tone.Synth();\nconst note = pick();\ns.triggerAttackRelease(note, "8n");', /is a call/],
    ];
    for (const [text, expected] of cases) {
      const [finding] = (await s.parse({ uri: ws.uri('a.js'), text })).findings.filter((f) => f.kind === 'tone.synth');
      assert.ok(finding, text);
      if (expected instanceof RegExp) {
        assert.throws(() => readToneSettings(finding, text), { name: 'ToneRenderError', message: expected }, text);
      } else {
        const { synth, options, args } = readToneSettings(finding, text);
        assert.deepEqual({ synth, options, args }, expected, text);
      }
    }
  });

  test('classic scripts of one page share their top-level names, as a browser gives them', async (t) => {
    const ws = workspace(t, {
      'index.html': [
        '<script src="https://cdn.example.com/zzfx.js"></script>',
        '<script src="js/sounds.js"></script>',
        '<script src="/js/game.js?v=3"></script>',
        '<script>zzfx(...SOUNDS[1]);</script>',
        '',
      ].join('\n'),
      'js/sounds.js': 'var SOUNDS = [[1], [2]];\nlet unused = 1;\n',
      'js/game.js': 'function play(n) { zzfx(...SOUNDS[n]); }\nzzfx(...MISSING);\n',
      'other/index.html': '<script src="../js/sounds.js"></script>',
      'other/lone.js': 'zzfx(...SOUNDS[0]);\n',
    });
    const { s } = await service(t, ws, 'extended');
    assert.deepEqual(await parsed(ws, s, 'js/game.js'), [
      'zzfx.call SOUNDS[0]@js/sounds.js:1', 'zzfx.call SOUNDS[1]@js/sounds.js:1', 'zzfx.call MISSING',
    ]);
    assert.deepEqual(await parsed(ws, s, 'index.html'), ['zzfx.call SOUNDS[1]@js/sounds.js:1']);
    assert.deepEqual(await parsed(ws, s, 'other/lone.js'), ['zzfx.call SOUNDS[0]'], 'no page loads it');
  });

  test('two services of either rule set share one storage folder and never see the other set', async (t) => {
    const ws = workspace(t, { 'a.js': 'new Sound([1]);\nzzfx(...[2]);\n' });
    const text = readFileSync(join(ws.root, 'a.js'), 'utf8');
    const [extended, standard] = [(await service(t, ws, 'extended')).s, (await service(t, ws)).s];
    const answers = [];
    // Interleaved, each answer twice: the second from the cache its service keeps.
    for (let round = 0; round < 2; round++) {
      answers.push(described(ws, (await extended.parse({ uri: ws.uri('a.js'), text })).findings));
      answers.push(described(ws, (await standard.parse({ uri: ws.uri('a.js'), text })).findings));
    }
    assert.deepEqual(answers, [['zzfx.call 1', 'zzfx.call 2'], ['zzfx.call 2'], ['zzfx.call 1', 'zzfx.call 2'], ['zzfx.call 2']]);
    assert.ok(existsSync(join(ws.storage, CACHE_FILE)) && existsSync(join(ws.storage, EXTENDED_CACHE_FILE)));
    const stored = (file) => execFileSync('sqlite3', [join(ws.storage, file), 'SELECT count(*) FROM findings'], { encoding: 'utf8' }).trim();
    assert.deepEqual([stored(CACHE_FILE), stored(EXTENDED_CACHE_FILE)], ['1', '2']);
  });

  test('findings that followed an import follow the imported module as it changes', async (t) => {
    const ws = workspace(t, { 'a.js': "import { s } from './b.js';\nzzfx(...s);\n", 'b.js': 'export const s = [1];\n' });
    const { s } = await service(t, ws, 'extended');
    const text = readFileSync(join(ws.root, 'a.js'), 'utf8');
    const ref = async () => (await s.parse({ uri: ws.uri('a.js'), text })).findings[0].payload.varRef;
    assert.equal((await ref()).defRange.start.line, 0);
    writeFileSync(join(ws.root, 'b.js'), '\n\nexport const s = [1];\n');
    assert.equal((await ref()).defRange.start.line, 2, 'the same text, a moved declaration');
  });
});

describe('imports on hostile workspaces', () => {
  test('an import never leaves the workspace, enters node_modules, follows a link or reads a FIFO', async (t) => {
    const ws = workspace(t, {
      'a.js': [
        "import { out } from '../outside.js';",
        "import { dep } from './node_modules/dep/index.js';",
        "import { linked } from './linked.js';",
        "import { through } from './folder-link/m.js';",
        "import { fifo } from './fifo.js';",
        "import { bare } from 'b';",
        "import { nul } from './b\0.js';",
        "import { ok } from './real/m.js';",
        'zzfx(...out); zzfx(...dep); zzfx(...linked); zzfx(...through); zzfx(...fifo); zzfx(...bare); zzfx(...nul); zzfx(...ok);',
        '',
      ].join('\n'),
      'node_modules/dep/index.js': 'export const dep = [1];\n',
      'b.js': 'export const bare = [1];\n',
      'real/m.js': 'export const through = [1], linked = [1], ok = [1];\n',
    });
    writeFileSync(join(ws.dir, 'outside.js'), 'export const out = [1];\n');
    symlinkSync(join(ws.root, 'real', 'm.js'), join(ws.root, 'linked.js'));
    symlinkSync(join(ws.root, 'real'), join(ws.root, 'folder-link'));
    execFileSync('mkfifo', [join(ws.root, 'fifo.js')]);
    const { s } = await service(t, ws, 'extended');
    assert.deepEqual(await parsed(ws, s, 'a.js'), [
      'zzfx.call out', 'zzfx.call dep', 'zzfx.call linked', 'zzfx.call through', 'zzfx.call fifo', 'zzfx.call bare', 'zzfx.call nul',
      'zzfx.call ok@real/m.js:1',
    ]);
  });

  test('10,000 modules importing each other in a ring: each parse reads a bounded few, memory stays flat', async (t) => {
    const count = 10000;
    const files = {};
    for (let k = 0; k < count; k++) {
      const next = (k + 1) % count;
      files[`m${k}.js`] = `import { s${next} } from './m${next}.js';\nexport { s${next} as s${k} };\nzzfx(...s${next});\n`;
    }
    const ws = workspace(t, files);
    const { s } = await service(t, ws, 'extended');
    const { matches } = await s.scan({});
    assert.equal(matches.length, count);
    const peaks = [];
    for (let k = 0; k < count; k++) {
      const path = `m${k}.js`;
      const { findings } = await s.parse({ uri: ws.uri(path), text: files[path] });
      assert.equal(findings.length, 1);
      assert.equal(findings[0].payload.varRef.defRange, undefined, `${path}: the ring has no value`);
      if (k === 999 || k === count - 1) peaks.push(peakRssKiB(s.pid));
    }
    // 9,000 parses more, each following the ring as far as its bound, add no memory that grows with them.
    assert.ok(peaks[1] - peaks[0] < 64 * 1024, `peak RSS grew by ${peaks[1] - peaks[0]} KiB`);
  });
});
