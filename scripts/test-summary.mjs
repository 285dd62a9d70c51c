// Prints the summary that scripts/test.sh ends with, from the logs its stages
// left in a folder (build/test-output): ctest's totals per build and the node
// test files' own counts, from each ctest-<build>.xml (JUnit, with every test's
// output), and the units each fuzz target ran, from the "fuzz: <target>: <n>
// units" lines in the logs. A stage that another branch adds is summed up here
// as long as it writes one of these two forms.
//   node scripts/test-summary.mjs [folder]

import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

const folder = process.argv[2] ?? 'build/test-output';
const files = existsSync(folder) ? readdirSync(folder).sort() : [];

const unescape = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&');
const attribute = (tag, name) => new RegExp(`\\s${name}="([^"]*)"`).exec(tag)?.[1];

/** The test cases of a CTest JUnit file: { name, status, output }. */
function junitCases(xml) {
  const cases = [];
  for (const match of xml.matchAll(/<testcase\b([^>]*?)(\/>|>([\s\S]*?)<\/testcase>)/g)) {
    const body = match[3] ?? '';
    cases.push({
      name: unescape(attribute(match[1], 'name') ?? '?'),
      status: attribute(match[1], 'status') ?? (body.includes('<failure') ? 'fail' : 'run'),
      output: unescape(/<system-out>([\s\S]*?)<\/system-out>/.exec(body)?.[1] ?? ''),
    });
  }
  return cases;
}

/** What ctest leaves in place of an output longer than its limit. */
const CTEST_CUT = 'This part of the test output was removed since it exceeds the threshold';

/** node --test's own totals, from the TAP lines "# tests 12", "# pass 12"... */
function nodeCounts(output) {
  const count = (word) => Number(new RegExp(`^# ${word} (\\d+)$`, 'm').exec(output)?.[1] ?? NaN);
  return { tests: count('tests'), pass: count('pass'), fail: count('fail'), skipped: count('skipped') + (count('todo') || 0) };
}

/** The ctest names of node --test files (tests/CMakeLists.txt registers one per file under these prefixes). */
const NODE_TEST_FILE = /^(node|package|extension|editor|wine|static)\./;

const lines = ['', '== summary'];
let failed = false;
for (const file of files.filter((name) => /^ctest-.+\.xml$/.test(name))) {
  const build = file.slice('ctest-'.length, -'.xml'.length);
  const cases = junitCases(readFileSync(join(folder, file), 'utf8'));
  const by = (status) => cases.filter((c) => c.status === status).length;
  const failures = cases.filter((c) => c.status === 'fail');
  failed ||= failures.length > 0;
  lines.push(`ctest ${build}: ${by('run')} passed, ${failures.length} failed, ${cases.length - by('run') - failures.length} not run, of ${cases.length}`);
  for (const c of failures) {
    // Why it failed, for a run seen only through this summary: a node test file's first
    // failing case, or else the end of the output.
    const out = c.output.trimEnd().split('\n');
    const firstNotOk = out.findIndex((line) => /^\s*not ok /.test(line));
    const tail = firstNotOk >= 0 ? out.slice(firstNotOk, firstNotOk + 15) : out.slice(-15);
    lines.push(`  FAILED ${c.name}`, ...tail.map((line) => `    | ${line}`));
  }
  const nodeFiles = cases.filter((c) => NODE_TEST_FILE.test(c.name));
  if (nodeFiles.length) {
    lines.push(`  node test files (${build}):         tests  pass  fail  skip`);
    const cut = [];
    for (const c of nodeFiles) {
      const n = nodeCounts(c.output);
      const cell = (value) => (Number.isNaN(value) ? '?' : String(value)).padStart(6);
      lines.push(`    ${c.name.padEnd(32)}${cell(n.tests)}${cell(n.pass)}${cell(n.fail)}${cell(n.skipped)}`);
      if (Object.values(n).some(Number.isNaN) && c.output.includes(CTEST_CUT)) cut.push(c.name);
    }
    if (cut.length) {
      lines.push(`    ? ctest cut the output of ${cut.join(', ')} before its totals: run it with --test-output-size-passed 4000000`);
    }
  }
}
const fuzz = [];
for (const file of files.filter((name) => name.endsWith('.log'))) {
  for (const match of readFileSync(join(folder, file), 'utf8').matchAll(/^fuzz: (\S+): (\d+) units in (\S+)$/gm)) {
    fuzz.push(`    ${match[1].padEnd(30)}${match[2].padStart(10)} units in ${match[3]}`);
  }
}
if (fuzz.length) lines.push('fuzz targets:', ...fuzz);
if (lines.length === 2) lines.push('(no results: no ctest-*.xml and no fuzz lines in this folder)');
lines.push(`full logs: ${folder}/*.log`);
console.log(lines.join('\n'));
process.exitCode = failed ? 1 : 0;
