// Source text read as data (client/lib/source-data.js), as the Wad renderer takes
// its settings: what is data, the names it follows, and what it refuses, with the
// text it met.

import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';

const require = createRequire(import.meta.url);
const { readSourceData } = require('../../client/lib/source-data.js');

const read = (text, from = text.indexOf('@') + 1) => readSourceData(text.replace('@', ' '), from);

test('data: numbers with signs, strings, words, arrays with holes, objects, and names declared once', () => {
  const cases = [
    ['x = @-.5', -0.5],
    ['x = @+-1e3', -1000],
    ['x = @0x10', 16],
    ["x = @'a\\x41'", 'aA'],
    ['x = @`plain`', 'plain'],
    ['x = @[1, , 3,]', [1, undefined, 3]],
    ['x = @{ a: 1, "b c": [true, null], 3: undefined }', { a: 1, 'b c': [true, null], 3: undefined }],
    ['const env = { hold: .1 };\nconst hold = 2;\nnew Wad(@{ source: "sine", env, volume: -hold })', { source: 'sine', env: { hold: 0.1 }, volume: -2 }],
    ['new Wad(@settings);\nconst settings = { source: "square" };', { source: 'square' }],
  ];
  for (const [text, value] of cases) assert.deepEqual(read(text), value, text);
});

test('what is not data is refused with the text it met', () => {
  const cases = [
    ['x = @make(4)', /`make\(…\)` is a call, not data$/],
    ['x = @a.b', /`a\.…` reaches into a value/],
    ['x = @`a${b}`', /is a template with substitutions/],
    ['x = @[...a]', /spreads a value/],
    ['x = @missing', /`missing` is declared nowhere in this file/],
    ['let t = 1; let t = 2;\nx = @t', /`t` is declared more than once/],
    ['x = @{ [k]: 1 }', /is not a key of plain data/],
    ['x = @{ a: 1 b: 2 }', /follows a value where a comma should/],
    ['x = @[1, 2', /is not closed|follows a value/],
    ['x = @1 + 2', /follows the settings/],
    ['x = @-"a"', /a sign before something that is not a number/],
    ['const a = b; const b = a;\nx = @a', /leads through too many names/],
  ];
  for (const [text, reason] of cases) assert.throws(() => read(text), reason, text);
});

test('the work is bounded: a huge literal is refused, not read without end', () => {
  assert.throws(() => read(`x = @[${'1,'.repeat(30000)}1]`), /too long to read/);
});
