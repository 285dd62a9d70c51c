// The WebAssembly service (packages/wasm32-wasi's launcher under Node) against the
// native binary, alternating in one run on the same inputs: start to the
// "initialize" answer, a cold scan of the corpus, the parse of every corpus file
// the scan lists, the parse of a 1 MB file, the memory each holds at its peak and
// once idle after that parse, and a burst of 20 updates of a 200 KB document (which
// coalesce natively; the WebAssembly service reads on its one thread and handles
// each). Ratios are WebAssembly over native. Prints RESULT lines for bench/table.awk.
//   node bench/wasm_bench.mjs [rounds]
//   TESSALY_SERVICE_BIN (default build/tessaly-service), TESSALY_WASM_SERVICE
//   (default packages/wasm32-wasi/bin/tessaly-service), TESSALY_CORPUS (default
//   ~/.cache/tessaly-corpus, made by bench/corpus.sh)

import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { homedir, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import { pathToUri, startService } from 'tessaly-service';

const repo = resolve(import.meta.dirname, '..');
const NATIVE = resolve(process.env.TESSALY_SERVICE_BIN ?? join(repo, 'build/tessaly-service'));
const WASM = resolve(process.env.TESSALY_WASM_SERVICE ?? join(repo, 'packages/wasm32-wasi/bin/tessaly-service'));
const CORPUS = resolve(process.env.TESSALY_CORPUS ?? join(homedir(), '.cache/tessaly-corpus'));
const ROUNDS = Number(process.argv[2] ?? 2);
const SERVICES = { native: NATIVE, wasm: WASM };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const progress = (text) => process.stderr.write(`${text}\n`);

/** VmHWM and VmRSS of a process, in bytes. */
function memory(pid) {
  const status = readFileSync(`/proc/${pid}/status`, 'utf8');
  const field = (name) => Number(new RegExp(`^${name}:\\s*(\\d+) kB`, 'm').exec(status)[1]) * 1024;
  return { peak: field('VmHWM'), resident: field('VmRSS') };
}

async function session(binary, work) {
  const storage = mkdtempSync(join(tmpdir(), 'tessaly-wasm-bench-'));
  const service = startService({ binary, idleRestartBytes: undefined, requestTimeoutMs: 0 });
  try {
    const started = performance.now();
    await service.initialize({ workspaceRoot: pathToUri(CORPUS), storageUri: storage });
    const startMs = performance.now() - started;
    return await work(service, startMs);
  } finally {
    await service.shutdown();
    rmSync(storage, { recursive: true, force: true });
  }
}

/** The corpus files, as bench/corpus_findings reads them: every JavaScript and TypeScript file, sorted. */
const CORPUS_FILES = readdirSync(CORPUS, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile() && /\.(js|ts|tsx|jsx|mjs|cjs)$/.test(entry.name))
  .map((entry) => join(entry.parentPath, entry.name))
  .sort();
const CORPUS_URIS = CORPUS_FILES.map((file) => pathToUri(file));

const bigText = (() => {
  const line = 'export const sfx = [1.2, , 220, .05, .2, .4, 1, 1.5, -2, , , , , .1];\nzzfx(...sfx); zzfx(1, .05, 440);\n';
  return line.repeat(Math.ceil(1_000_000 / line.length));
})();
const burstText = bigText.slice(0, 200_000);

const cases = {
  start: (service, startMs) => startMs,
  // The corpus lies in node_modules, which a walk passes over: its files are the scan's candidates.
  corpus_scan: async (service) => {
    const started = performance.now();
    await service.scan({ candidates: CORPUS_URIS, maxFiles: 100000 });
    return performance.now() - started;
  },
  corpus_parse: async (service) => {
    const texts = CORPUS_FILES.map((file) => ({ uri: pathToUri(file), text: readFileSync(file, 'utf8') }));
    const started = performance.now();
    for (const { uri, text } of texts) await service.parse({ uri, text });
    return performance.now() - started;
  },
  parse_1mb: async (service) => {
    const started = performance.now();
    await service.parse({ uri: pathToUri(join(CORPUS, 'big.js')), text: bigText });
    const ms = performance.now() - started;
    const { peak, resident } = memory(service.pid);
    return { ms, peak, resident };
  },
  burst_20x200kb: async (service) => {
    const uri = pathToUri(join(CORPUS, 'burst.js'));
    const started = performance.now();
    for (let i = 0; i < 19; i++) service.didChange({ uri, text: `${burstText}// ${i}\n` });
    await service.parse({ uri, text: `${burstText}// last\n` });
    return performance.now() - started;
  },
};

const figures = {};
for (let round = 0; round < ROUNDS; round++) {
  for (const [name, work] of Object.entries(cases)) {
    for (const [kind, binary] of Object.entries(SERVICES)) {
      const value = await session(binary, work);
      ((figures[name] ??= {})[kind] ??= []).push(value);
      progress(`round ${round + 1} ${name} ${kind}: ${JSON.stringify(value)}`);
    }
  }
}

const report = (name, unit, wasm, native, target) => {
  console.log(`RESULT name=wasm.${name} unit=${unit} ours=${wasm.toFixed(1)} baseline=${native.toFixed(1)} `
    + `ratio=${(wasm / native).toFixed(3)} target=${target} vs=the native binary on the same input`);
};
for (const name of ['start', 'corpus_scan', 'corpus_parse', 'burst_20x200kb']) {
  report(name, 'ms', median(figures[name].wasm), median(figures[name].native), name === 'corpus_parse' ? '<=2.0' : 'report');
}
const of = (kind, key) => median(figures.parse_1mb[kind].map((f) => f[key]));
report('parse_1mb', 'ms', of('wasm', 'ms'), of('native', 'ms'), 'report');
report('peak_memory_1mb', 'MiB', of('wasm', 'peak') / 2 ** 20, of('native', 'peak') / 2 ** 20, 'report');
report('idle_memory_after_1mb', 'MiB', of('wasm', 'resident') / 2 ** 20, of('native', 'resident') / 2 ** 20, 'report');
