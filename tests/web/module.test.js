// The web module under node: its answers are the engine's on every
// conformance position, its bench signature is the native one, and no input
// makes it fail.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const web = process.env.FIVEROW_WEB;
const source = process.env.FIVEROW_SOURCE_DIR;
const createFiverow = require(path.join(web, 'fiverow.js'));
const engine = createFiverow({ wasmBinary: fs.readFileSync(path.join(web, 'fiverow.wasm')) });

// Blocks of 21 lines: "s c,r ..." and the 20 board rows.
function positions(file) {
  const lines = fs.readFileSync(file, 'latin1').split(/\r\n|\r|\n/);
  const out = [];
  for (let at = 0; at + 21 <= lines.length; at += 21) {
    const head = lines[at].split(' ');
    out.push({ line: at + 1, symbol: head[0], expected: head[1], board: lines.slice(at + 1, at + 21).join('\n') });
  }
  return out;
}

test('every conformance position gets its expected answer', async () => {
  const file = path.join(source, 'tests', 'data', 'conformance', 'positions.txt');
  assert.ok(fs.existsSync(file), `${file} is missing`);
  const m = await engine;
  const all = positions(file);
  assert.ok(all.length > 0);
  for (const p of all) {
    const result = JSON.parse(m.decide(p.board, p.symbol));
    assert.strictEqual(result.answer, p.expected, `block at line ${p.line}`);
    assert.deepStrictEqual(result.explanation.answer, p.expected.split(',').map(Number));
  }
});

test('the bench signature equals the native build', async () => {
  const m = await engine;
  const bench = JSON.parse(m.bench());
  const native = path.join(source, 'build', 'fiverow');
  assert.ok(fs.existsSync(native), `${native} is missing: build the native programs first`);
  const out = execFileSync(native, ['--bench'], { encoding: 'utf8' });
  assert.strictEqual(bench.positions, 200);
  assert.strictEqual(`signature: ${bench.signature}`, out.split('\n')[1]);
});

test('bad input is an error document, never a failure', async () => {
  const m = await engine;
  const empty = Array(15).fill('-'.repeat(15)).join('\n');
  for (const [board, symbol] of [[empty, 'X'], [empty, ''], ['x', 'x'], ['', 'o'],
    ['\u00e9'.repeat(25), 'x'], ['-\n'.repeat(100000), 'o'], [undefined, 'x'], [empty, 7],
    [null, null], [{}, []]]) {
    const result = JSON.parse(m.decide(board, symbol));
    assert.ok(typeof result.error === 'string', JSON.stringify(result).slice(0, 80));
  }
  // And it still decides afterwards: a 15 by 15 board with four x in a row.
  const rows = Array(15).fill('-'.repeat(15));
  rows[7] = '----xxxx-------';
  assert.strictEqual(JSON.parse(m.decide(rows.join('\n'), 'x')).answer.split(',')[1], '7');
});
