// docs/protocol.md and client/lib/protocol.d.ts describe the same messages:
// every member table of the document must name the members of the matching
// interface, with the same types and the same optional ones, and every
// interface and finding kind of the types must have its table.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

const DOC = readFileSync(new URL('../../docs/protocol.md', import.meta.url), 'utf8');
const TYPES = readFileSync(new URL('../../client/lib/protocol.d.ts', import.meta.url), 'utf8');

const squash = (text) => text.replace(/\s+/g, ' ').replace(/;\s*}/g, ' }').trim();

/** The text between the brace at `open` and its partner. */
function braced(text, open) {
  let depth = 0;
  for (let i = open; i < text.length; i++) {
    if (text[i] === '{') depth++;
    if (text[i] === '}' && --depth === 0) return text.slice(open + 1, i);
  }
  throw new Error(`no closing brace after ${text.slice(open, open + 40)}`);
}

/** Members of an interface body: name -> { type, optional }, in order. */
function members(body) {
  const result = new Map();
  let depth = 0;
  let start = 0;
  for (let i = 0; i <= body.length; i++) {
    const ch = body[i];
    if (ch === '{') depth++;
    if (ch === '}') depth--;
    if ((ch === ';' && depth === 0) || i === body.length) {
      const member = body.slice(start, i).trim();
      start = i + 1;
      if (!member) continue;
      const [, name, optional, type] = /^(\w+)(\??):\s*([\s\S]+)$/.exec(member);
      result.set(name, { type: squash(type), optional: optional === '?' });
    }
  }
  return result;
}

/** Every interface of protocol.d.ts, and the payload of each finding kind as "<kind> payload". */
function typeTables() {
  const code = TYPES.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\/\/.*$/gm, '');
  const tables = new Map();
  for (const match of code.matchAll(/interface (\w+)[^{]*{/g)) {
    const fields = members(braced(code, match.index + match[0].length - 1));
    const kind = fields.get('kind')?.type.match(/^'(.+)'$/)?.[1];
    if (kind) {
      const payload = code.indexOf('payload:', match.index);
      tables.set(`${kind} payload`, members(braced(code, code.indexOf('{', payload))));
    } else {
      tables.set(match[1], fields);
    }
  }
  return tables;
}

/** Every member table of the document, by the name in the line before it ("InitializeParams:", "zzfx.call payload:"). */
function docTables() {
  const tables = new Map();
  const lines = DOC.split('\n');
  for (let i = 0; i < lines.length; i++) {
    if (lines[i] !== '| member | type | required | meaning |') continue;
    const name = /^(\S+(?: payload)?)[\s(:]/.exec(lines[i - 2])[1];
    const fields = new Map();
    for (let k = i + 2; lines[k]?.startsWith('|'); k++) {
      const cells = lines[k].split(/(?<!\\)\|/).slice(1, -1).map((cell) => cell.trim().replace(/\\\|/g, '|'));
      const type = /^`(.+)`$/.exec(cells[1])?.[1] ?? cells[1];
      fields.set(/^`(\w+)`$/.exec(cells[0])[1], { type: squash(type), optional: cells[2] === 'no' });
    }
    tables.set(name, fields);
  }
  return tables;
}

test('every member table of docs/protocol.md agrees with client/lib/protocol.d.ts', () => {
  const types = typeTables();
  const doc = docTables();
  // The document shows the common members of a finding, kind and payload included, as one table.
  const base = types.get('FindingBase');
  types.delete('FindingBase');
  const finding = doc.get('Finding');
  doc.delete('Finding');
  for (const [name, field] of base) assert.deepEqual(finding.get(name), field, `Finding.${name}`);
  assert.deepEqual([...finding.keys()].sort(), [...base.keys(), 'kind', 'payload'].sort());

  for (const [name, fields] of doc) {
    assert.ok(types.has(name), `the document's table ${name} matches no interface of protocol.d.ts`);
    assert.deepEqual(Object.fromEntries(fields), Object.fromEntries(types.get(name)), name);
  }
  // The wire form of a response is documented in prose, not as a table of members.
  const undocumented = [...types.keys()].filter((name) => !doc.has(name) && name !== 'ResponseMessage');
  assert.deepEqual(undocumented, [], 'interfaces of protocol.d.ts without a table in the document');
});

test('docs/protocol.md has a section for every finding kind and every method', () => {
  const kinds = [...TYPES.matchAll(/kind: '([\w.]+)'/g)].map((m) => m[1]);
  assert.equal(kinds.length, 5);
  for (const kind of kinds) assert.match(DOC, new RegExp(`^### ${kind.replace('.', '\\.')}$`, 'm'));
  for (const method of ['initialize', 'workspace/scan', 'document/parse', 'document/didChange']) {
    assert.match(DOC, new RegExp(`^### ${method}$`, 'm'));
  }
});
