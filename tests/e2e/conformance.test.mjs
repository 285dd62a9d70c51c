// The decoding vectors of tests/data/conformance through the service binary: each
// vector's body, framed, to a fresh service, followed by a "shutdown" probe. A
// vector that expects an error gets exactly that error; every vector gets the same
// bytes on standard output and standard error, and the same exit status, as the
// reference binary (TESSALY_REFERENCE_SERVICE_BIN, such as the native build when
// TESSALY_SERVICE_BIN is the WebAssembly launcher) when one is given.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { SERVICE_BIN } from './helpers.mjs';

const REFERENCE = process.env.TESSALY_REFERENCE_SERVICE_BIN;
const VECTORS = readFileSync(new URL('../data/conformance/rpc-decoding.jsonl', import.meta.url), 'utf8')
  .split('\n').filter((line) => line.trim() !== '').map((line) => JSON.parse(line));
/** Parse error, invalid request, invalid params. */
const DECODING_ERRORS = [-32700, -32600, -32602];
const PROBE = '{"jsonrpc":"2.0","id":"probe","method":"shutdown"}';

function framed(body) {
  return Buffer.concat([Buffer.from(`Content-Length: ${body.length}\r\n\r\n`), body]);
}

function bodyOf(vector) {
  return vector.body !== undefined ? Buffer.from(vector.body, 'utf8') : Buffer.from(vector.body_b64, 'base64');
}

/** Runs one service on `input` in a fresh working folder: its output, error and exit status. */
function run(binary, input) {
  const cwd = mkdtempSync(join(tmpdir(), 'tessaly-vector-'));
  return new Promise((resolve, reject) => {
    const child = spawn(binary, [], { cwd, stdio: ['pipe', 'pipe', 'pipe'] });
    const out = [];
    const err = [];
    child.stdout.on('data', (chunk) => out.push(chunk));
    child.stderr.on('data', (chunk) => err.push(chunk));
    child.on('error', reject);
    child.on('close', (code, signal) => {
      rmSync(cwd, { recursive: true, force: true });
      resolve({ out: Buffer.concat(out), err: Buffer.concat(err).toString('utf8'), code, signal });
    });
    child.stdin.on('error', () => {});
    child.stdin.end(input);
  });
}

/** The JSON bodies of the framed replies in `bytes`. */
function replies(bytes) {
  const found = [];
  let text = bytes.toString('latin1');
  for (;;) {
    const match = /^Content-Length: (\d+)\r\n\r\n/.exec(text);
    if (!match) break;
    const start = match[0].length;
    const length = Number(match[1]);
    found.push(JSON.parse(Buffer.from(text.slice(start, start + length), 'latin1').toString('utf8')));
    text = text.slice(start + length);
  }
  return found;
}

/** Runs `work` on every item, `width` at a time. */
async function eachLimited(items, width, work) {
  let next = 0;
  await Promise.all(Array.from({ length: width }, async () => {
    while (next < items.length) await work(items[next++]);
  }));
}

test(`every decoding vector (${VECTORS.length}) gets its answer through the binary${REFERENCE ? ', byte for byte as the reference binary' : ''}`, async () => {
  const problems = [];
  await eachLimited(VECTORS, 8, async (vector) => {
    const input = Buffer.concat([framed(bodyOf(vector)), framed(Buffer.from(PROBE))]);
    const got = await run(SERVICE_BIN, input);
    const [first] = replies(got.out);
    const { expect } = vector;
    if (expect.code !== undefined) {
      const error = { code: first?.error?.code, message: first?.error?.message, id: first?.id };
      if (JSON.stringify(error) !== JSON.stringify({ code: expect.code, message: expect.message, id: expect.id })) {
        problems.push(`${vector.name}: ${JSON.stringify(first)}`);
      }
    } else if (expect.noreply && !expect.params_ok && first?.id !== 'probe') {
      problems.push(`${vector.name}: a reply to a notification: ${JSON.stringify(first)}`);
    } else if (expect.params_ok || expect.didchange_params_ok) {
      // Decoded: whatever the handler then says, no reply is a decoding error.
      const refused = replies(got.out).find((reply) => DECODING_ERRORS.includes(reply.error?.code));
      if (refused) problems.push(`${vector.name}: refused as it was decoded: ${JSON.stringify(refused)}`);
    } else if (expect.shutdown && first?.id !== expect.id) {
      problems.push(`${vector.name}: the first reply is not to id ${JSON.stringify(expect.id)}: ${JSON.stringify(first)}`);
    }
    if (REFERENCE) {
      const reference = await run(REFERENCE, input);
      if (!got.out.equals(reference.out) || got.err !== reference.err || got.code !== reference.code || got.signal !== reference.signal) {
        problems.push(`${vector.name}: differs from the reference: ${JSON.stringify({ out: got.out.toString(), err: got.err, code: got.code })}`
          + ` vs ${JSON.stringify({ out: reference.out.toString(), err: reference.err, code: reference.code })}`);
      }
    }
  });
  assert.deepEqual(problems, []);
});
