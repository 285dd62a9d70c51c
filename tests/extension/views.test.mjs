// What the extension shows, apart from VS Code: the Audio view's tree, the
// lens titles, the status bar text, the hover and the webview pages.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { buildTree, findingAt, treeSignature } from '../../extension/src/findings-tree.mjs';
import {
  HOVER_COMMANDS, PLAY_TITLE, filterMessage, hoverMarkdown, markdownText, notPlayableTitle, soundName, statusText,
} from '../../extension/src/texts.mjs';
import { hoverProvider } from '../../extension/src/hover-provider.mjs';
import { playPage } from '../../extension/src/play-panel.mjs';
import { FindingsStore } from '../../extension/src/store.mjs';
import { webviewReportPage } from '../../extension/src/report-view.mjs';

const at = (line, character, endLine = line, endCharacter = character + 5) => ({
  start: { line, character }, end: { line: endLine, character: endCharacter },
});
const finding = (kind, range, id = `${kind}@${range.start.line}:${range.start.character}`) => ({ id, kind, range, payload: {} });

describe('Audio view tree', () => {
  const files = [
    { path: '/w/src/sfx.js', label: 'src/sfx.js', findings: [
      finding('zzfx.call', at(29, 2)), finding('audio.file', at(3, 10)), finding('zzfx.call', at(3, 2)), finding('zzfx.call', at(10, 0)),
    ] },
    { path: '/w/a.js', label: 'a.js', findings: [finding('tone.synth', at(0, 0))] },
    { path: '/w/empty.js', label: 'empty.js', findings: [] },
  ];

  test('files in path order with their counts, findings in source order named, with their kind in words and line', () => {
    const named = files.map((file) => ({ ...file, names: new Map(file.findings.map((f, i) => [f.id, i === 0 ? 'gameOver' : undefined])) }));
    const tree = buildTree(named);
    assert.deepEqual(tree.map((n) => [n.label, n.description]), [['a.js', '1'], ['src/sfx.js', '4']]);
    assert.deepEqual(tree[1].findings.map((f) => [f.label, f.description]), [
      ['ZzFX sound', 'ZzFX sound, line 4'], ['audio file', 'audio file, line 4'], ['ZzFX sound', 'ZzFX sound, line 11'],
      ['gameOver', 'ZzFX sound, line 30']]);
    assert.deepEqual(tree[0].findings.map((f) => f.description), ['Tone.js synth, line 1']);
  });

  test('a kind filter keeps the matching findings and drops files left without any', () => {
    const tree = buildTree(files, new Set(['zzfx.call']));
    assert.deepEqual(tree.map((n) => [n.label, n.description]), [['src/sfx.js', '3']]);
    assert.ok(tree[0].findings.every((f) => f.finding.kind === 'zzfx.call'));
    assert.deepEqual(buildTree(files, new Set(['wad.synth'])), []);
  });

  test('hostile labels sort by code unit and stay apart by path', () => {
    const hostile = ['b\nc.js', 'a#b.js', 'a?b.js', '%41.js', 'ü.js', 'a b.js'].map((label) => ({
      path: `/w/${label}`, label, findings: [finding('zzfx.call', at(0, 0))],
    }));
    assert.deepEqual(buildTree(hostile).map((n) => n.path), ['/w/%41.js', '/w/a b.js', '/w/a#b.js', '/w/a?b.js', '/w/b\nc.js', '/w/ü.js']);
  });

  test('findingAt picks the innermost finding that holds the position', () => {
    const outer = finding('zzfx.call', at(2, 0, 6, 1));
    const inner = finding('audio.file', at(4, 4, 4, 20));
    assert.equal(findingAt([outer, inner], { line: 4, character: 8 }), inner);
    assert.equal(findingAt([outer, inner], { line: 5, character: 0 }), outer);
    assert.equal(findingAt([outer, inner], { line: 7, character: 0 }), undefined);
  });
});

describe('lens titles and status bar', () => {
  test('lens titles', () => {
    assert.equal(PLAY_TITLE, '▶ Play');
    assert.equal(notPlayableTitle('`x` at position 3 (frequency) is not a number literal'),
      '♪ not playable: `x` at position 3 (frequency) is not a number literal');
    assert.equal(notPlayableTitle('a\nb\r\nc'), '♪ not playable: a b c');
  });

  test('status text for each state of the folders', () => {
    const cases = [
      [{ states: ['starting'], count: 0, degraded: false }, '♪ starting…'],
      [{ states: ['ready', 'starting'], count: 3, degraded: false }, '♪ starting…'],
      [{ states: ['ready', 'restarting'], count: 3, degraded: false }, '♪ restarting…'],
      [{ states: ['stopped'], count: 3, degraded: false }, '♪ stopped'],
      [{ states: ['ready', 'stopped'], count: 3, degraded: false }, '♪ 3 sounds'],
      [{ states: ['ready'], count: 12, degraded: false }, '♪ 12 sounds'],
      [{ states: ['ready'], count: 12, degraded: true }, '♪ 12 sounds (degraded cache)'],
      [{ states: [], count: 0, degraded: false }, '♪ 0 sounds'],
      [{ states: ['ready'], count: 1, degraded: false }, '♪ 1 sound'],
    ];
    for (const [input, expected] of cases) assert.equal(statusText(input), expected, JSON.stringify(input));
  });
});

describe('hover', () => {
  test('a ZzFX call: its kind, the parameters by name, and an SVG waveform', () => {
    const samples = Float64Array.from({ length: 4410 }, (_, i) => Math.sin(i / 10) * (1 - i / 4410));
    const text = hoverMarkdown(finding('zzfx.call', at(0, 0)), {
      params: [1.5, undefined, 270], names: ['volume', 'randomness', 'frequency'], samples, sampleRate: 44100,
    });
    assert.match(text, /^\*\*zzfx\\\.call\*\*/);
    assert.match(text, /\| volume \| 1\\\.5 \|/);
    assert.match(text, /\| randomness \| \*default\* \|/);
    assert.match(text, /\| frequency \| 270 \|/);
    const uri = /!\[waveform, 0\.10 s\]\(data:image\/svg\+xml;base64,([A-Za-z0-9+/=]+)\)/.exec(text);
    assert.ok(uri, text);
    const svg = Buffer.from(uri[1], 'base64').toString();
    assert.match(svg, /^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg"[^>]*>.*<path d="M[^"]+Z"/);
  });

  test('shows only findings of the text the editor holds: the same version, or the unedited file', async () => {
    const vscode = {
      Range: class { constructor(...at) { this.at = at; } },
      MarkdownString: class { constructor(value) { this.value = value; } },
      Hover: class { constructor(contents, range) { Object.assign(this, { contents, range }); } },
    };
    const store = new FindingsStore(() => {});
    const tone = { id: 't', kind: 'tone.synth', range: at(0, 0, 0, 20), payload: { synthType: 'Synth' } };
    const doc = (path, version, isDirty) => ({ uri: { fsPath: path }, version, isDirty, getText: () => 'new Tone.Synth();' });
    store.set('/w/live.js', { folderKey: 'f', findings: [tone], text: 'new Tone.Synth();', version: 3, live: true });
    store.set('/w/disk.js', { folderKey: 'f', findings: [tone] });
    const provider = hoverProvider(vscode, store);
    const hover = (document) => provider.provideHover(document, { line: 0, character: 2 });
    const cases = [
      ['the version the findings came from', doc('/w/live.js', 3, true), true],
      ['a later version', doc('/w/live.js', 4, true), false],
      ['an earlier version', doc('/w/live.js', 2, true), false],
      ['the file\'s findings, the document unedited', doc('/w/disk.js', 1, false), true],
      ['the file\'s findings, the document edited since', doc('/w/disk.js', 2, true), false],
      ['no findings stored', doc('/w/other.js', 1, false), false],
    ];
    for (const [label, document, shown] of cases) {
      const answer = await hover(document);
      assert.equal(answer !== undefined, shown, label);
      if (shown) assert.match(answer.contents.value, /tone\\\.synth/, label);
    }
  });

  test('a playable finding has a Play link to the extension\'s own command, which a hostile path cannot change', () => {
    const path = '/w/a)](command:workbench.action.terminal.new)(\'!*.js';
    const text = hoverMarkdown(finding('zzfx.call', at(0, 0), 'id)1'), { params: [1], names: ['volume'] }, { path, id: 'id)1' });
    const links = [...text.matchAll(/\]\((command:[^)\s]*)/g)].map((m) => m[1]);
    assert.equal(links.length, 1, text);
    const [, query] = /^command:tessaly\.play\?(.*)$/.exec(links[0]);
    assert.deepEqual(JSON.parse(decodeURIComponent(query)), [path, 'id)1']);
    assert.ok(!hoverMarkdown(finding('zzfx.call', at(0, 0)), { reason: 'no' }, { path, id: 'x' }).includes('command:'), 'no link when it cannot play');
    assert.deepEqual(HOVER_COMMANDS, ['tessaly.play']);
  });

  test('text from the workspace cannot become markdown or HTML', () => {
    const path = 'x](http://evil/)<img src=x onerror=alert(1)>`|\n# title';
    const text = hoverMarkdown({ kind: 'audio.file', payload: { path }, range: at(0, 0) });
    assert.ok(!/\]\(http/.test(text.replace(/\\\]\\\(/g, '')), text);
    assert.ok(!/(^|[^\\])</.test(text), text);
    assert.ok(!text.includes('\n#'), text);
    assert.equal(markdownText('a|b'), 'a\\|b');
  });
});

test('the Audio view says what its filter keeps, by the kinds\' names', () => {
  assert.equal(filterMessage(['zzfxm.song', 'audio.file']), 'Showing only: ZzFXM song, audio file');
});

test('a sound is named by what its code is bound to, else by its first words', () => {
  const call = (text, character, payload = {}) => soundName({ kind: 'zzfx.call', payload,
    range: { start: { line: 1, character }, end: { line: 1, character: text.indexOf(';', character) } } }, `// a sound\n${text}\n`);
  const cases = [
    ['const jumpSound = zzfx(1, 0, 440);', 18, 'jumpSound'],
    ['export const SOUND_EFFECTS_JUMP = () => zzfx(...[1]);', 40, 'SOUND_EFFECTS_JUMP'],
    ['  jump: zzfx(1),;', 8, 'jump'],
    ['SFX.hit = zzfx(2);', 10, 'hit'],
    ['let synth = new Tone.Synth().toDestination();', 12, 'synth'],
    ['zzfx(1, .05, 440); // coin', 0, 'zzfx(1, .05, 440)'],
    ['return zzfx(1);', 7, 'zzfx(1)'],
    ['if (a == zzfx(1));', 9, 'zzfx(1))'],
    [`zzfx(${'1, '.repeat(30)}1);`, 0, `zzfx(${'1, '.repeat(11)}1…`],
  ];
  for (const [text, at, name] of cases) assert.equal(call(text, at), name, text);
  assert.equal(call('zzfx(...hitSfx);', 0, { varRef: { name: 'hitSfx' } }), 'hitSfx');
  assert.equal(call('synth.triggerAttackRelease(note, 1);', 0, { synthRef: { name: 'synth' }, varRef: { name: 'note' } }), 'synth',
    'a bound synth by its own name, not its note\'s');
  assert.equal(soundName({ kind: 'audio.file', payload: { path: 'sfx/a.wav' }, range: { start: { line: 0, character: 0 }, end: { line: 0, character: 9 } } },
    "const a = new Audio('sfx/a.wav');"), 'sfx/a.wav');
});

describe('webview pages', () => {
  test('the play page loads nothing from outside and runs only its own nonced script', () => {
    const page = playPage('NONCE123', 'https://webview.example');
    const csp = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(page)[1];
    assert.match(csp, /default-src 'none'/);
    assert.match(csp, /script-src 'nonce-NONCE123'/);
    assert.match(csp, /media-src blob:(;|$)/);
    assert.ok(!/https?:/.test(csp));
    assert.equal((page.match(/<script/g) ?? []).length, (page.match(/<script nonce="NONCE123">/g) ?? []).length);
    for (const id of ['id="player"', 'id="play-state"', 'data-plays="0"']) assert.ok(page.includes(id), id);
    // The script parses: a slip in the page's template would only show in a real webview.
    const script = /<script nonce="NONCE123">([\s\S]*?)<\/script>/.exec(page)[1];
    assert.doesNotThrow(() => new Function(script));
  });

  test('the report page gets a CSP, nonces and webview URIs for its sounds', () => {
    const html = '<!doctype html><html><head><style>a{}</style></head><body>'
      + '<audio controls src="src-sfx.js-10-3.wav"></audio><a href="src-sfx.js-10-3.wav" download>WAV</a>'
      + '<a href="#file-x">x</a><script>window.TONE_SILENCE_LOGGING = true;</script>\n<script src="tone.js"></script>\n'
      + '<script>go()</script></body></html>';
    const page = webviewReportPage(html, { nonce: 'N', cspSource: 'vscode-resource:', wavUri: (n) => `vscode-resource:/r/${n}` });
    assert.match(page, /<head>\n<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'nonce-N'; script-src 'nonce-N'; media-src vscode-resource: blob:; worker-src blob:; img-src data:">/);
    assert.ok(page.includes('<style nonce="N">'));
    // Every script runs by its nonce, Tone.js from beside the report.
    assert.equal([...page.matchAll(/<script nonce="N"[ >]/g)].length, 3);
    assert.ok(page.includes('<script nonce="N" src="vscode-resource:/r/tone.js"></script>'));
    assert.ok(!/<script>|<script src/.test(page));
    assert.ok(page.includes('src="vscode-resource:/r/src-sfx.js-10-3.wav"'));
    assert.ok(page.includes('href="vscode-resource:/r/src-sfx.js-10-3.wav"'));
    assert.ok(page.includes('href="#file-x"'), 'anchors within the page stay');
  });

  test('the report page plays the workspace\'s audio files through webview URIs, and nothing the folder does not hold', () => {
    const audio = (href) => `<audio class="file" controls preload="metadata" src="${href}"></audio>`;
    const html = `<html><head></head><body>${audio('file:///w/sfx/a%20b.wav')}${audio('file:///elsewhere/x.wav')}${audio('file:///w/q&amp;.ogg')}</body></html>`;
    const page = webviewReportPage(html, { nonce: 'N', cspSource: 'vscode-resource:', wavUri: (n) => n,
      fileUri: (path) => (path.startsWith('/w/') ? `vscode-resource:${path}?"x` : undefined) });
    const sources = [...page.matchAll(/<audio class="file" controls preload="(\w+)"(?: src="([^"]*)")?>/g)].map((m) => [m[1], m[2]]);
    assert.deepEqual(sources, [['metadata', 'vscode-resource:/w/sfx/a b.wav?&#34;x'], ['none', undefined], ['metadata', 'vscode-resource:/w/q&#38;.ogg?&#34;x']]);
  });
});

describe('view refresh', () => {
  test('the tree signature changes exactly when a row would', () => {
    const base = () => new Map([
      ['/w/a.js', { findings: [finding('zzfx.call', at(3, 2))] }],
      ['/w/b.js', { findings: [finding('audio.file', at(1, 0))] }],
    ]);
    const same = base();
    const reordered = new Map([...base()].reverse());
    const moved = base();
    moved.get('/w/a.js').findings = [{ ...finding('zzfx.call', at(4, 2)), id: 'zzfx.call@3:2' }];
    const added = base();
    added.set('/w/c.js', { findings: [] });
    const swapped = new Map([['/w/a.js', base().get('/w/b.js')], ['/w/b.js', base().get('/w/a.js')]]);
    const signature = treeSignature(base());
    assert.equal(treeSignature(same), signature);
    assert.equal(treeSignature(reordered), signature);
    for (const [name, files] of Object.entries({ moved, added, swapped })) assert.notEqual(treeSignature(files), signature, name);
  });
});

describe('reports', () => {
  test('each folder\'s report has a folder of its own, and a new report of a folder replaces its panel', async (t) => {
    const { ReportPanels, reportFolderOf } = await import('../../extension/src/report-view.mjs');
    const { pathToUri, startService } = await import('../../client/index.js');
    const scratch = mkdtempSync(join(tmpdir(), 'tessaly-reports-'));
    t.after(() => rmSync(scratch, { recursive: true, force: true }));
    const service = startService({ binary: process.env.TESSALY_SERVICE_BIN ?? join(import.meta.dirname, '../../build/tessaly-service') });
    t.after(() => service.kill());
    const folder = async (name, frequency) => {
      const root = join(scratch, name);
      mkdirSync(root);
      const text = `zzfx(1, 0, ${frequency}, 0, .1);\n`;
      writeFileSync(join(root, 'a.js'), text);
      const { findings } = await service.parse({ uri: pathToUri(join(root, 'a.js')), text });
      return { folderKey: pathToUri(root), folderPath: root, folderName: name, files: [{ name: 'a.js', path: join(root, 'a.js'), text, findings }] };
    };
    const made = [];
    const vscode = {
      Uri: { file: (fsPath) => ({ fsPath }) },
      ViewColumn: { Active: -1 },
      window: {
        createWebviewPanel: () => {
          const panel = { disposed: false, webview: { cspSource: 'webview:', asWebviewUri: (uri) => `webview:${uri.fsPath}` },
            dispose() { this.disposed = true; }, onDidDispose() {} };
          made.push(panel);
          return panel;
        },
      },
    };
    const storageRoot = join(scratch, 'storage');
    const reports = new ReportPanels(vscode);
    const [a, b] = [await folder('a', 440), await folder('b', 880)];
    await reports.open({ ...a, storageRoot });
    const wavOf = (key) => readdirSync(reportFolderOf(storageRoot, key)).filter((n) => n.endsWith('.wav')).map((n) => readFileSync(join(reportFolderOf(storageRoot, key), n)));
    const first = wavOf(a.folderKey);
    assert.equal(first.length, 1);
    await reports.open({ ...b, storageRoot });
    assert.notEqual(reportFolderOf(storageRoot, a.folderKey), reportFolderOf(storageRoot, b.folderKey));
    assert.ok(wavOf(a.folderKey)[0].equals(first[0]), 'the first folder\'s sound is its own still');
    assert.ok(!wavOf(b.folderKey)[0].equals(first[0]));
    for (const [panel, key] of [[made[0], a.folderKey], [made[1], b.folderKey]]) {
      const wavs = [...panel.webview.html.matchAll(/src="webview:([^"]+\.wav)"/g)].map((m) => m[1]);
      assert.ok(wavs.length === 1 && wavs[0].startsWith(reportFolderOf(storageRoot, key)), panel.webview.html.slice(0, 200));
    }
    assert.deepEqual(made.map((p) => p.disposed), [false, false]);
    await reports.open({ ...a, storageRoot });
    assert.deepEqual(made.map((p) => p.disposed), [true, false, false], 'the folder\'s earlier panel is closed');
  });
});
