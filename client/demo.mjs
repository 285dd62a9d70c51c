// Runs tessaly-service on a folder (the bundled example game by default) the
// way an editor extension would, and prints what it finds as a table.
//
//   node client/demo.mjs [folder] [--binary path/to/tessaly-service]

import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { pathToUri, startService, uriToPath } from './index.mjs';

const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const KINDS = ['zzfx.call', 'zzfxm.song', 'audio.file', 'wad.synth', 'tone.synth'];

function parseArguments(argv) {
  const options = { folder: join(repoRoot, 'examples/game'), binary: join(repoRoot, 'build/tessaly-service') };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--binary') options.binary = resolve(argv[++i] ?? '');
    else if (argv[i] === '--help' || argv[i] === '-h') options.help = true;
    else options.folder = resolve(argv[i]);
  }
  return options;
}

// Positions are zero-based lines and UTF-16 characters, which is exactly how
// JavaScript indexes strings, so a range maps straight onto the text.
function lineStarts(text) {
  const starts = [0];
  for (let i = 0; i < text.length; i++) if (text.charCodeAt(i) === 10) starts.push(i + 1);
  return starts;
}

function sourceText(file, range) {
  const from = file.lineStarts[range.start.line] + range.start.character;
  const to = file.lineStarts[range.end.line] + range.end.character;
  return file.text.slice(from, to);
}

/** Source text on one line, squeezed and cut to `max` characters. */
function snippet(file, range, max = 44) {
  const flat = sourceText(file, range).replace(/\s+/g, ' ').replace(/([[({]) /g, '$1').replace(/ ([\])}])/g, '$1').trim();
  return flat.length > max ? `${flat.slice(0, max - 1)}…` : flat;
}

/** A zero-based position as people and editors count: line:column from 1. */
function human(pos) {
  return `${pos.line + 1}:${pos.character + 1}`;
}

function formatNumber(value) {
  return value === null ? 'inf' : String(value);
}

function describeVariable(file, varRef) {
  if (!varRef.defUri) return `${varRef.name} (no top-level declaration found)`;
  if (!varRef.defRange) return `${varRef.name} (declared without a value)`;
  return `${varRef.name} (declared on line ${varRef.defRange.start.line + 1}): ${snippet(file, varRef.defRange, 30)}`;
}

/** The top-level, comma-separated arguments of a call, as source text. */
function splitArguments(text) {
  const parts = [];
  let depth = 0;
  let current = '';
  for (const ch of text) {
    if ('([{'.includes(ch)) depth++;
    if (')]}'.includes(ch)) depth--;
    if (ch === ',' && depth === 0) {
      parts.push(current.trim());
      current = '';
    } else {
      current += ch;
    }
  }
  parts.push(current.trim());
  return parts.filter((part) => part !== '');
}

const NUMBER_LITERAL = /^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?$/i;

function describeZzfx(file, p) {
  if (p.varRef) return `params from ${describeVariable(file, p.varRef)}`;
  const args = sourceText(file, p.argRange);
  if (p.params.length === 0) return `no numeric params in (${snippet(file, p.argRange)})`;
  const values = `params ${p.params.map(formatNumber).join(', ')}`;
  // Only number literals are read; say which arguments were left out, so the list is not mistaken for the call.
  const skipped = args.trim().startsWith('...') ? [] : splitArguments(args).filter((a) => !NUMBER_LITERAL.test(a));
  return skipped.length ? `${values} (not literals, skipped: ${skipped.join('; ')})` : values;
}

function describe(file, finding) {
  const p = finding.payload;
  switch (finding.kind) {
    case 'zzfx.call':
      return describeZzfx(file, p);
    case 'zzfxm.song':
      if (p.varRef) return `song from ${describeVariable(file, p.varRef)}`;
      return `inline song ${snippet(file, p.argRange)}`;
    case 'audio.file':
      return `file ${p.path}`;
    case 'wad.synth':
      if (p.varRef) return `settings from ${describeVariable(file, p.varRef)}`;
      if (p.unresolved) return `settings not recognised: ${snippet(file, p.argRange)}`;
      return `inline settings ${snippet(file, p.argRange, 50)}`;
    case 'tone.synth': {
      const synth = p.voiceType ? `${p.synthType} of ${p.voiceType}` : p.synthType;
      if (p.varRef) return `${synth}, note from ${describeVariable(file, p.varRef)}`;
      return `${synth} plays ${snippet(file, p.argRange)}`;
    }
    default:
      return JSON.stringify(p);
  }
}

function printTable(headers, rows) {
  const widths = headers.map((h, i) => Math.max(h.length, ...rows.map((row) => row[i].length)));
  const line = (cells) => cells.map((cell, i) => (i === cells.length - 1 ? cell : cell.padEnd(widths[i]))).join('  ').trimEnd();
  console.log(line(headers));
  console.log(line(widths.map((w) => '-'.repeat(w))));
  for (const row of rows) console.log(line(row));
}

function plural(count, word) {
  return `${count} ${word}${count === 1 ? '' : 's'}`;
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  if (options.help) {
    console.log('usage: node client/demo.mjs [folder] [--binary path/to/tessaly-service]');
    return 0;
  }
  if (!statSync(options.folder, { throwIfNoEntry: false })?.isDirectory()) {
    console.error(`demo: ${options.folder} is not a folder`);
    return 2;
  }
  if (!statSync(options.binary, { throwIfNoEntry: false })?.isFile()) {
    console.error(`demo: no service binary at ${options.binary}; build it with scripts/build.sh`);
    return 2;
  }

  // The cache lives in a throw-away folder outside the workspace and the repository.
  const scratch = mkdtempSync(join(tmpdir(), 'tessaly-demo-'));
  const storage = join(scratch, '.tessaly-cache');
  const service = startService({ binary: options.binary, onStderr: (line) => console.error(`  [service] ${line}`) });
  try {
    const init = await service.initialize({ workspaceRoot: pathToUri(options.folder), storageUri: storage });
    console.log(`tessaly-service ${init.version}`);
    console.log(`workspace  ${options.folder}`);
    const cacheNote = init.degraded ? 'unusable, the service fell back to memory' : 'temporary, removed at the end';
    console.log(`cache      ${join(storage, 'tessaly-cache.sqlite')} (${cacheNote})`);

    const { matches } = await service.scan({});
    const files = [];
    for (const match of matches) {
      const path = uriToPath(match.uri);
      let text;
      try {
        text = readFileSync(path, 'utf8');
      } catch (error) {
        console.error(`demo: skipping ${path}: ${error.message}`);
        continue;
      }
      const { findings } = await service.parse({ uri: match.uri, text });
      files.push({ match, name: relative(options.folder, path), text, lineStarts: lineStarts(text), findings });
    }
    files.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));

    const flagged = files.filter((f) => f.match.hasCandidate).length;
    console.log();
    console.log(`workspace/scan listed ${plural(files.length, 'file')}; the pre-filter flagged ${flagged} (hasCandidate).`);
    if (files.length === 0) {
      console.log('It lists .ts, .tsx, .js, .jsx, .mjs and .cjs files outside node_modules, .git, dist, build and the like.');
      return 0;
    }
    console.log('document/parse was sent for every listed file, flagged or not: the pre-filter');
    console.log('looks only for "zzfx" and audio file names, so Tone.js and Wad code is not flagged.');

    // A large workspace lists only the files that matter here.
    const shown = files.length <= 20 ? files : files.filter((f) => f.match.hasCandidate || f.findings.length > 0);
    if (shown.length > 0) {
      console.log();
      printTable(['File', 'Flagged', 'Findings'],
        shown.map((f) => [f.name, f.match.hasCandidate ? 'yes' : 'no', String(f.findings.length)]));
      const rest = files.length - shown.length;
      if (rest > 0) console.log(`(and ${plural(rest, 'more file')}, neither flagged nor holding findings)`);
    }

    const rows = [];
    const kinds = new Map(KINDS.map((kind) => [kind, 0]));
    for (const file of files) {
      for (const finding of file.findings) {
        rows.push([file.name, human(finding.range.start), finding.kind, describe(file, finding)]);
        kinds.set(finding.kind, (kinds.get(finding.kind) ?? 0) + 1);
      }
    }
    console.log();
    if (rows.length === 0) {
      console.log('No audio code found.');
      return 0;
    }
    console.log('Findings (Line:Col is where the call or new expression starts; both count from 1,');
    console.log('columns in UTF-16 code units as editors count them):');
    console.log();
    printTable(['File', 'Line:Col', 'Kind', 'Details'], rows);
    console.log();
    const counts = [...kinds].filter(([, count]) => count > 0).map(([kind, count]) => `${count} ${kind}`).join(', ');
    console.log(`${plural(rows.length, 'finding')}: ${counts}.`);
  } finally {
    const exit = await service.shutdown();
    rmSync(scratch, { recursive: true, force: true });
    if (exit.code !== 0) console.error(`demo: the service ended with ${exit.signal ?? `status ${exit.code}`}`);
  }
  return 0;
}

process.exitCode = await main().catch((error) => {
  console.error(`demo: ${error.message}`);
  return 1;
});
