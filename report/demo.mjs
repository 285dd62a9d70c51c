// Runs tessaly-service on a folder (the bundled example game by default) the
// way an editor extension would, prints what it finds as a table, and writes
// a report page that plays the ZzFX sounds and ZzFXM songs it found.
//
//   node report/demo.mjs [folder] [--binary path/to/tessaly-service]
//                        [--report folder | --no-report]

import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { pathToUri, startService, uriToPath } from 'tessaly-service';

import { describe, human, sourceFile } from './describe.mjs';
import { writeReport } from './report.mjs';

const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const KINDS = ['zzfx.call', 'zzfxm.song', 'audio.file', 'wad.synth', 'tone.synth'];

function parseArguments(argv) {
  const options = {
    folder: join(repoRoot, 'examples/game'),
    binary: join(repoRoot, 'build/tessaly-service'),
    report: join(repoRoot, 'build/report'),
  };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--binary') options.binary = resolve(argv[++i] ?? '');
    else if (argv[i] === '--report') options.report = resolve(argv[++i] ?? '');
    else if (argv[i] === '--no-report') options.report = null;
    else if (argv[i] === '--help' || argv[i] === '-h') options.help = true;
    else options.folder = resolve(argv[i]);
  }
  return options;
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
    console.log('usage: node report/demo.mjs [folder] [--binary path/to/tessaly-service] [--report folder | --no-report]');
    return 0;
  }
  if (!statSync(options.folder, { throwIfNoEntry: false })?.isDirectory()) {
    console.error(`demo: ${options.folder} is not a folder; name the folder of a JavaScript or TypeScript project, or nothing for the example game`);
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
  let files;
  let version;
  try {
    // The rules the extension asks for: the forms games write, imports among them.
    const init = await service.initialize({ workspaceRoot: pathToUri(options.folder), storageUri: storage, rules: 'extended' });
    version = init.version;
    console.log(`tessaly-service ${init.version}`);
    console.log(`workspace  ${options.folder}`);
    const cacheNote = init.degraded ? 'unusable, the service fell back to memory' : 'temporary, removed at the end';
    const cacheFile = init.rules === 'extended' ? 'tessaly-cache-extended.sqlite' : 'tessaly-cache.sqlite';
    console.log(`cache      ${join(storage, cacheFile)} (${cacheNote})`);
    files = await parseWorkspace(service, options.folder);
  } finally {
    const exit = await service.shutdown();
    rmSync(scratch, { recursive: true, force: true });
    if (exit.code !== 0) console.error(`demo: the service ended with ${exit.signal ?? `status ${exit.code}`}`);
  }

  printFindings(files);
  if (options.report) {
    const report = await writeReport({ folder: options.report, workspace: options.folder, files, version });
    console.log();
    console.log(`Report: ${plural(report.rendered, 'sound')} rendered, ${report.unrendered} not rendered; open it in a browser:`);
    console.log(`  ${report.index}`);
  }
  return 0;
}

/**
 * Progress of long work on standard error: in a terminal one line that is
 * rewritten as the work goes on and cleared at the end; otherwise a plain line
 * every `every` steps, so that a small workspace prints none.
 */
function progress(every = 200) {
  const terminal = Boolean(process.stderr.isTTY);
  let shown = false;
  return {
    step(done, total, text) {
      if (terminal) {
        process.stderr.write(`\r\x1b[K${text}`);
        shown = true;
      } else if (done > 0 && done % every === 0 && done < total) {
        process.stderr.write(`${text}\n`);
      }
    },
    done() {
      if (shown) process.stderr.write('\r\x1b[K');
      shown = false;
    },
  };
}

/** Scans the workspace and parses every listed file, sorted by name. */
async function parseWorkspace(service, folder) {
  const shown = progress();
  shown.step(0, 1, 'demo: scanning the workspace…');
  const { matches } = await service.scan({});
  const files = [];
  for (const [index, match] of matches.entries()) {
    shown.step(index, matches.length, `demo: scanned ${plural(matches.length, 'file')}, parsed ${index} of them`);
    const path = uriToPath(match.uri);
    let text;
    try {
      text = readFileSync(path, 'utf8');
    } catch (error) {
      console.error(`demo: skipping ${path}: ${error.message}`);
      continue;
    }
    const { findings } = await service.parse({ uri: match.uri, text });
    // The description reads declarations in other modules of the workspace too.
    const source = { ...sourceFile(text), path, workspace: folder };
    files.push({ match, name: relative(folder, path), path, text, source, findings });
  }
  shown.done();
  return files.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
}

function printFindings(files) {
  const flagged = files.filter((f) => f.match.hasCandidate).length;
  console.log();
  console.log(`workspace/scan listed ${plural(files.length, 'file')}; ${flagged} of them may hold audio code (hasCandidate).`);
  if (files.length === 0) {
    console.log('It lists .ts, .tsx, .js, .jsx, .mjs, .cjs, .html and .htm files outside node_modules, .git, dist, build and the like.');
    return;
  }
  console.log('document/parse was sent for every listed file all the same: that quick text test');
  console.log('looks for a few words ("zzfx", "sound", "triggerAttack", "wad", "<script") and audio file names only.');

  // A large workspace lists only the files that matter here.
  const shown = files.length <= 20 ? files : files.filter((f) => f.match.hasCandidate || f.findings.length > 0);
  if (shown.length > 0) {
    console.log();
    printTable(['File', 'May hold audio code', 'Findings'],
      shown.map((f) => [f.name, f.match.hasCandidate ? 'yes' : 'no', String(f.findings.length)]));
    const rest = files.length - shown.length;
    if (rest > 0) console.log(`(and ${plural(rest, 'more file')} with neither a mention nor a finding)`);
  }

  const rows = [];
  const kinds = new Map(KINDS.map((kind) => [kind, 0]));
  for (const file of files) {
    for (const finding of file.findings) {
      rows.push([file.name, human(finding.range.start), finding.kind, describe(file.source, finding)]);
      kinds.set(finding.kind, (kinds.get(finding.kind) ?? 0) + 1);
    }
  }
  console.log();
  if (rows.length === 0) {
    console.log('No audio code found.');
    return;
  }
  console.log('Findings (Line:Col is where the call or new expression starts; both count from 1,');
  console.log('columns in UTF-16 code units as editors count them):');
  console.log();
  printTable(['File', 'Line:Col', 'Kind', 'Details'], rows);
  console.log();
  const counts = [...kinds].filter(([, count]) => count > 0).map(([kind, count]) => `${count} ${kind}`).join(', ');
  console.log(`${plural(rows.length, 'finding')}: ${counts}.`);
}

process.exitCode = await main().catch((error) => {
  console.error(`demo: ${error.message}`);
  return 1;
});
