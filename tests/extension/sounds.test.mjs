// Which sounds the lenses call playable (the renderer's own answer, remembered by
// the source text it reads; audio files looked for each time) and how many the status bar counts.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { syncBuiltinESMExports } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { loadZzfx } from '../../client/lib/render.js';
import { SoundCounter } from '../../extension/src/sound-count.mjs';
import { SoundChecker, render, renderKey } from '../../extension/src/sounds.mjs';
import { FindingsStore } from '../../extension/src/store.mjs';
import { lensCommand } from '../../extension/src/texts.mjs';

const text = 'zzfx(1, 0, 440);\nzzfx(x, 0, 440);\nzzfx(1, 0, 440);\n';
const call = (line) => ({
  id: `call${line}`,
  kind: 'zzfx.call',
  range: { start: { line, character: 0 }, end: { line, character: 15 } },
  payload: { params: [], argRange: { start: { line, character: 5 }, end: { line, character: 14 } } },
});

test('a playable call has no reason, another has the renderer\'s, and equal source is rendered once', async () => {
  const checker = new SoundChecker();
  let renders = 0;
  const check = checker.check.bind(checker);
  checker.check = (...args) => { renders++; return check(...args); };
  assert.equal(await checker.reason(call(0), text), undefined);
  assert.match(await checker.reason(call(1), text), /`x` at position 1 \(volume\) is not a number literal/);
  assert.equal(await checker.reason(call(2), text), undefined);
  assert.equal(renders, 2, 'lines 0 and 2 hold the same arguments');
  // The same call in an edited text is asked again only if its arguments changed.
  const edited = text.replace('zzfx(x, 0, 440)', 'zzfx(2, 0, 440)');
  assert.equal(await checker.reason(call(1), edited), undefined);
  assert.equal(renders, 3);
});

test('asking whether a call can play builds no sample; playing it does', async () => {
  const zzfx = await loadZzfx();
  const build = zzfx.buildSamples;
  let built = 0;
  zzfx.buildSamples = function counted(...args) {
    built++;
    return build.apply(this, args);
  };
  try {
    const source = 'zzfx(1, 0, 440);\n';
    assert.equal(await new SoundChecker().reason(call(0), source), undefined);
    assert.equal(built, 0, 'the lens\'s check built no sample');
    assert.ok((await render(call(0), source)).sound);
    assert.equal(built, 1, 'playing builds the sound once');
  } finally {
    zzfx.buildSamples = build;
  }
});

test('the key holds the argument text and the variable\'s initializer', () => {
  const source = 'const s = [1, 0, 440];\nzzfx(...s);\n';
  const finding = {
    kind: 'zzfx.call',
    payload: {
      argRange: { start: { line: 1, character: 5 }, end: { line: 1, character: 9 } },
      varRef: { name: 's', defRange: { start: { line: 0, character: 10 }, end: { line: 0, character: 21 } } },
    },
  };
  assert.equal(renderKey(finding, source), '...s\u0000s\u0000[1, 0, 440]');
  assert.notEqual(renderKey(finding, source.replace('440', '220')), renderKey(finding, source));
});

test('the lens signature follows the calls and the source they render from, nothing else', async () => {
  const { lensSignature } = await import('../../extension/src/sounds.mjs');
  const files = (t, findings = [call(0), call(1)]) => new Map([['/w/a.js', { text: t, findings }]]);
  const signature = lensSignature(files(text));
  assert.equal(lensSignature(files(`${text}// a comment\n`)), signature, 'an edit elsewhere changes no lens');
  assert.notEqual(lensSignature(files(text.replace('zzfx(x', 'zzfx(y'))), signature, 'a changed argument changes its reason');
  assert.notEqual(lensSignature(files(text, [call(0)])), signature, 'a call gone');
  const tone = { ...call(2), kind: 'tone.synth' };
  assert.notEqual(lensSignature(files(text, [call(0), call(1), tone])), signature, 'a synth has a lens');
  const audio = { ...call(2), kind: 'audio.file', payload: { path: 'a.wav' } };
  assert.notEqual(lensSignature(files(text, [call(0), call(1), audio])), signature, 'an audio file has one');
  const opened = (version) => new Map([['/w/a.js', { text, version, findings: [call(0), call(1)] }]]);
  assert.equal(lensSignature(opened(1)), signature, 'a document just opened reads as the file did');
  assert.notEqual(lensSignature(opened(2)), lensSignature(opened(3)), 'each analysis of an edited document');
});

test('the lens signature hashes each text once, however many songs it holds', async () => {
  const { lensSignature } = await import('../../extension/src/sounds.mjs');
  const song = (line) => ({ id: `s${line}`, kind: 'zzfxm.song', range: { start: { line, character: 0 }, end: { line, character: 30 } },
    payload: { argRange: { start: { line, character: 6 }, end: { line, character: 29 } } } });
  const text = 'zzfxM([[1]], [[[0, 0, 1]]], [0]);\n'.repeat(4000);
  const files = new Map([['/w/a.js', { text, findings: Array.from({ length: 4000 }, (_, line) => song(line)) }],
    ['/w/b.js', { text: `${text}// b\n`, findings: [song(0), song(1)] }]]);
  const hashed = [];
  const { createHash } = crypto;
  crypto.createHash = (...args) => {
    const hash = createHash(...args);
    const update = hash.update.bind(hash);
    hash.update = (data, ...rest) => { hashed.push(data.length); return update(data, ...rest); };
    return hash;
  };
  syncBuiltinESMExports();
  try {
    lensSignature(files);
  } finally {
    crypto.createHash = createHash;
    syncBuiltinESMExports();
  }
  assert.deepEqual(hashed, [text.length, text.length + 5]);
});

// ZzFXM songs: the lens above each song says Play when the renderer builds it,
// else its reason; the hover tells the song's kind and length.
describe('songs', async () => {
  const { PLAY_TITLE, hoverMarkdown, lensCommand } = await import('../../extension/src/texts.mjs');
  const songAt = (text, line = 0) => {
    const lines = text.split('\n');
    const from = lines[line].indexOf('zzfxM(') + 'zzfxM('.length;
    const to = lines[line].lastIndexOf(')');
    return {
      id: `song${line}`,
      kind: 'zzfxm.song',
      range: { start: { line, character: from - 6 }, end: { line, character: to + 1 } },
      payload: { argRange: { start: { line, character: from }, end: { line, character: to } } },
    };
  };
  const cases = [
    { label: 'a song of literals', text: 'zzfxM([[, 0, 400]], [[[0, -1, 1, 0, 9, 1]]], [0, 0], 120);', title: PLAY_TITLE },
    { label: 'a song of names declared in the file', text: 'const ins = [[, 0, 400]];\nzzfxM(ins, [[[0, 0, 1]]], [0]);', line: 1, title: PLAY_TITLE },
    { label: 'a name declared nowhere', text: 'zzfxM(ins, [[[0, 0, 1]]], [0]);', title: /^♪ not playable: `ins` at instruments \(line 1\) is not declared with a value in this file$/ },
    { label: 'a pattern that is not there', text: 'zzfxM([[1]], [[[0, 0, 1]]], [0, 2]);', title: '♪ not playable: sequence[1] is 2, which names no pattern' },
  ];
  for (const { label, text, line, title } of cases) {
    test(`lens of ${label}`, async () => {
      const finding = songAt(text, line);
      const command = lensCommand('/w/song.js', finding, await new SoundChecker().reason(finding, text));
      if (title instanceof RegExp) assert.match(command.title, title);
      else assert.equal(command.title, title);
      if (title === PLAY_TITLE) assert.deepEqual([command.command, command.arguments], ['tessaly.play', ['/w/song.js', finding.id]]);
      else assert.equal(command.command, '');
    });
  }

  test('a song renders again when a name it reads changes anywhere in the file', async () => {
    const text = 'const ins = [[, 0, 400]];\nzzfxM(ins, [[[0, 0, 1]]], [0]);';
    const checker = new SoundChecker();
    assert.equal(await checker.reason(songAt(text, 1), text), undefined);
    const broken = text.replace('400', 'pitch');
    assert.match(await checker.reason(songAt(broken, 1), broken), /^`pitch` at instruments/);
  });

  test('the hover names the kind, its length and the mix as a picture', async () => {
    const text = 'zzfxM([[, 0, 400]], [[[0, -1, 1, 0, 9, 1]]], [0, 0], 120);';
    const { sound } = await render(songAt(text), text);
    assert.ok(sound.wav.length > 44);
    const markdown = hoverMarkdown(songAt(text), sound);
    assert.match(markdown, /^\*\*zzfxm\\\.song\*\*/);
    const seconds = (sound.channels[0].length / 44100).toFixed(2);
    assert.match(markdown, new RegExp(`ZzFXM song, ${seconds.replace('.', '\\.')} s, stereo`));
    assert.match(markdown, /!\[waveform of the mix, [0-9.]+ s\]\(data:image\/svg\+xml;base64,/);
    const { reason } = await render(songAt('zzfxM(x, [[[0, 0, 1]]], [0]);'), 'zzfxM(x, [[[0, 0, 1]]], [0]);');
    assert.match(hoverMarkdown(songAt('zzfxM(x, [[[0, 0, 1]]], [0]);'), { reason }), /Not playable: \\`x\\` at instruments/);
  });
});

// Audio files: the lens says Play when the string names a file of the workspace,
// else "♪ not found" with the places tried; a file added later is found at once.
test('an audio file plays from the workspace, is not found elsewhere, and is looked for again each time', async (t) => {
  const dir = mkdtempSync(join(tmpdir(), 'tessaly-audio-lens-'));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  const workspace = join(dir, 'ws');
  mkdirSync(join(workspace, 'public', 'sfx'), { recursive: true });
  writeFileSync(join(workspace, 'index.html'), '');
  writeFileSync(join(workspace, 'public', 'sfx', 'hit.ogg'), 'OggS-bytes');
  writeFileSync(join(dir, 'secret.wav'), 'RIFF');
  symlinkSync(join(dir, 'secret.wav'), join(workspace, 'out.wav'));
  const place = { path: join(workspace, 'main.js'), workspace };
  const audio = (path) => ({ id: path, kind: 'audio.file', range: { start: { line: 0, character: 0 }, end: { line: 0, character: 9 } }, payload: { path } });
  const checker = new SoundChecker();

  assert.equal(await checker.reason(audio('sfx/hit.ogg'), '', place), undefined);
  const played = await render(audio('sfx/hit.ogg'), '', place);
  assert.equal(played.sound.bytes.toString(), 'OggS-bytes');
  assert.equal(played.sound.mime, 'audio/ogg');
  assert.equal(lensCommand(place.path, audio('sfx/hit.ogg'), undefined).title, '▶ Play');

  for (const written of ['sfx/later.wav', 'out.wav', 'https://example.com/a.mp3']) {
    const reason = await checker.reason(audio(written), '', place);
    assert.ok(reason, written);
    const lens = lensCommand(place.path, audio(written), reason);
    if (written.startsWith('http')) assert.match(lens.title, /^♪ not playable: a URL/);
    else assert.equal(lens.title, '♪ not found', written);
  }
  assert.match(await checker.reason(audio('sfx/later.wav'), '', place), /^not found; looked for sfx\/later\.wav, public\/sfx\/later\.wav/);
  writeFileSync(join(workspace, 'public', 'sfx', 'later.wav'), 'RIFF');
  assert.equal(await checker.reason(audio('sfx/later.wav'), '', place), undefined, 'found once it is there');
  assert.equal((await render(audio('x.wav'), '', { path: '/elsewhere/main.js' })).reason, 'its file is in no workspace folder');
});

// The status bar's count: the sounds that play, not the findings; a file is
// counted again only when its findings changed.
test('the sound count holds the playable sounds only, and counts a file again only when it changed', async (t) => {
  const workspace = mkdtempSync(join(tmpdir(), 'tessaly-count-'));
  t.after(() => rmSync(workspace, { recursive: true, force: true }));
  writeFileSync(join(workspace, 'hit.wav'), 'RIFF');
  const onDisk = join(workspace, 'disk.js');
  writeFileSync(onDisk, text);
  const audio = (path, line) => ({ id: path, kind: 'audio.file', range: { start: { line, character: 0 }, end: { line, character: 9 } }, payload: { path } });
  const tone = { ...call(2), id: 'tone', kind: 'tone.synth' };
  const store = new FindingsStore(() => {});
  // Open: its text is the store's; on disk: read from there. Calls on lines 0 and 2 play, line 1 does not;
  // hit.wav is in the workspace, gone.wav is not, and the Tone.js synth names no synth type.
  store.set(join(workspace, 'open.js'), { findings: [call(0), call(1), audio('hit.wav', 3), audio('gone.wav', 4), tone], text });
  store.set(onDisk, { findings: [call(0), call(1), call(2)] });
  const checker = new SoundChecker();
  let asked = 0;
  const reason = checker.reason.bind(checker);
  checker.reason = (...args) => { asked++; return reason(...args); };
  let changes = 0;
  const counter = new SoundCounter(store, checker, (path) => ({ path, workspace }), () => changes++);
  const settled = () => new Promise((resolve) => { const poll = () => (counter.complete ? resolve() : setImmediate(poll)); poll(); });
  counter.refresh();
  await settled();
  assert.deepEqual([counter.total, changes, asked], [2 + 2, 1, 5 + 3]);
  store.set(onDisk, { findings: [call(0)] });
  counter.refresh();
  await settled();
  assert.deepEqual([counter.total, changes, asked], [2 + 1, 2, 5 + 3 + 1], 'only the changed file is asked again');
});
