// Which ZzFX calls the lenses call playable: the renderer's own answer,
// remembered by the source text it reads.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { SoundChecker, renderKey } from '../../extension/src/sounds.mjs';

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
  const audio = { ...call(2), kind: 'audio.file' };
  assert.equal(lensSignature(files(text, [call(0), call(1), audio])), signature, 'other kinds have no lens');
  const opened = (version) => new Map([['/w/a.js', { text, version, findings: [call(0), call(1)] }]]);
  assert.equal(lensSignature(opened(1)), signature, 'a document just opened reads as the file did');
  assert.notEqual(lensSignature(opened(2)), lensSignature(opened(3)), 'each analysis of an edited document');
});
