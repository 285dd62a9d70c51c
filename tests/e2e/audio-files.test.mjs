// Which workspace file an audio string names (tessaly-report/audio-files): the
// order of the places tried, the decoding of the string, and what never counts:
// URLs, `..` and links out of the workspace, folders, files over 50 MB.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { test } from 'node:test';

import { decodeEscapes, readAudioFile, resolveAudioFile } from 'tessaly-report/audio-files';

/** A workspace holding `files` (relative path: content, or null for a folder), beside a folder outside it. */
function workspaceOf(t, files) {
  const dir = mkdtempSync(join(tmpdir(), 'tessaly-audio-files-'));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  const workspace = join(dir, 'ws');
  mkdirSync(workspace);
  for (const [path, content] of Object.entries(files)) {
    const full = join(workspace, path);
    mkdirSync(content === null ? full : dirname(full), { recursive: true });
    if (content !== null) writeFileSync(full, content);
  }
  mkdirSync(join(dir, 'outside'));
  writeFileSync(join(dir, 'outside', 'secret.wav'), 'RIFF');
  return { dir, workspace };
}

test('the places are tried in order: page folders and their public/ and static/, the root, the source folder, asset folders', (t) => {
  const { workspace } = workspaceOf(t, {
    'game/index.html': '', 'game/src/main.js': '',
    'game/public/sfx/a.wav': 'RIFF', 'sfx/a.wav': 'RIFF', 'game/src/sfx/a.wav': 'RIFF',
    'game/static/only-static.ogg': 'OggS', 'game/src/near.mp3': 'ID3', 'assets/far.flac': 'fLaC', 'src/assets/deep.m4a': 'x',
  });
  const source = join(workspace, 'game/src/main.js');
  const cases = [
    // written, the file found, every match
    ['sfx/a.wav', 'game/public/sfx/a.wav', ['game/public/sfx/a.wav', 'sfx/a.wav', 'game/src/sfx/a.wav']],
    ['/sfx/a.wav', 'game/public/sfx/a.wav', ['game/public/sfx/a.wav', 'sfx/a.wav']], // from the page's root: not the source folder
    ['only-static.ogg', 'game/static/only-static.ogg', ['game/static/only-static.ogg']],
    ['near.mp3', 'game/src/near.mp3', ['game/src/near.mp3']],
    ['./near.mp3', 'game/src/near.mp3', ['game/src/near.mp3']],
    ['far.flac', 'assets/far.flac', ['assets/far.flac']],
    ['deep.m4a', 'src/assets/deep.m4a', ['src/assets/deep.m4a']],
    ['sfx/a.wav?v=3#t=1', 'game/public/sfx/a.wav', ['game/public/sfx/a.wav', 'sfx/a.wav', 'game/src/sfx/a.wav']],
  ];
  for (const [written, file, matches] of cases) {
    const found = resolveAudioFile({ workspace, sourcePath: source, written });
    assert.equal(found.file, join(workspace, file), written);
    assert.deepEqual(found.matches, matches, written);
  }
  const tried = resolveAudioFile({ workspace, sourcePath: source, written: 'none.wav' });
  assert.equal(tried.reason, 'not found');
  assert.deepEqual(tried.tried, ['game/none.wav', 'game/public/none.wav', 'game/static/none.wav', 'none.wav', 'game/src/none.wav',
    'assets/none.wav', 'src/assets/none.wav', 'res/none.wav', 'resources/none.wav']);
});

test('escapes and %-escapes are decoded as the browser would', (t) => {
  const { workspace } = workspaceOf(t, { 'my sound é.wav': 'RIFF', 'main.js': '' });
  const source = join(workspace, 'main.js');
  for (const written of ['my sound é.wav', 'my%20sound%20%C3%A9.wav', 'my\\x20sound \\u00e9.wav', 'my\\u{20}sound \\xe9.wav']) {
    assert.equal(resolveAudioFile({ workspace, sourcePath: source, written }).file, join(workspace, 'my sound é.wav'), written);
  }
  assert.equal(decodeEscapes('a\\\nb\\n\\\'\\q'), 'ab\n\'q');
  for (const broken of ['bad\\x4', 'bad\\u12', 'bad\\u{110000}', 'end\\']) assert.equal(decodeEscapes(broken), undefined, broken);
});

test('what never counts: URLs, the way out of the workspace, links out of it, folders, NULs, files over 50 MB', (t) => {
  const { dir, workspace } = workspaceOf(t, { 'main.js': '', 'folder.wav': null, 'inside.wav': 'RIFF' });
  symlinkSync(join(dir, 'outside', 'secret.wav'), join(workspace, 'link-out.wav'));
  symlinkSync(join(dir, 'outside'), join(workspace, 'linked'));
  symlinkSync('inside.wav', join(workspace, 'link-in.wav'));
  writeFileSync(join(workspace, 'huge.wav'), '');
  truncateSync(join(workspace, 'huge.wav'), 50 * 1024 * 1024 + 1);
  const source = join(workspace, 'main.js');
  const cases = [
    ['https://cdn.example.com/a.mp3', /^a URL/],
    ['//cdn.example.com/a.mp3', /^a URL/],
    ['data:audio/wav;base64,UklGRg==', /^a URL/],
    ['../outside/secret.wav', /^not found$/],
    ['link-out.wav', /^not found$/],
    ['linked/secret.wav', /^not found$/],
    ['folder.wav', /^not found$/],
    ['inside.wav\\0', /^its escapes|^it names no file/],
    ['%00.wav', /^it names no file$/],
    ['huge.wav', /^huge\.wav is larger than 50 MB$/],
  ];
  for (const [written, reason] of cases) {
    const found = resolveAudioFile({ workspace, sourcePath: source, written });
    assert.equal(found.file, undefined, written);
    assert.match(found.reason, reason, written);
  }
  assert.equal(resolveAudioFile({ workspace, sourcePath: source, written: 'link-in.wav' }).file, join(workspace, 'link-in.wav'));
});

test('reading checks again: a file turned into a link out of the workspace, or into a FIFO, is not read', async (t) => {
  const { dir, workspace } = workspaceOf(t, { 'main.js': '', 'a.wav': 'RIFF-inside' });
  const found = resolveAudioFile({ workspace, sourcePath: join(workspace, 'main.js'), written: 'a.wav' });
  assert.equal((await readAudioFile(workspace, found.file)).bytes.toString(), 'RIFF-inside');
  rmSync(found.file);
  symlinkSync(join(dir, 'outside', 'secret.wav'), found.file);
  assert.deepEqual(await readAudioFile(workspace, found.file), { reason: 'not found' });
  // A FIFO with no writer: found by no lookup, and a read of it ends at once.
  rmSync(found.file);
  execFileSync('mkfifo', [found.file]);
  assert.equal(resolveAudioFile({ workspace, sourcePath: join(workspace, 'main.js'), written: 'a.wav' }).reason, 'not found');
  assert.deepEqual(await readAudioFile(workspace, found.file), { reason: 'not found' });
});
