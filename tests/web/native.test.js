// The web module against the native programs: the same bench signature, and
// the same review of every record file, object for object (its points
// written as the module writes them).
//   node --test tests/web/native.test.js   (after the native and wasm builds)
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const root = path.join(__dirname, '..', '..');
const web = path.join(root, 'build-wasm', 'web');
const native = path.join(root, 'build', 'fiverow');
const createFiverow = require(path.join(web, 'fiverow.js'));
const engine = createFiverow({ wasmBinary: fs.readFileSync(path.join(web, 'fiverow.wasm')) });

const { recordFiles } = require('./record-files.js');

test('the bench signature equals the native build', async () => {
  assert.ok(fs.existsSync(native), `${native} is missing: build the native programs first`);
  const bench = JSON.parse((await engine).bench());
  const out = execFileSync(native, ['--bench'], { encoding: 'utf8' });
  assert.strictEqual(`signature: ${bench.signature}`, out.split('\n')[1]);
});

// The native review's points ("c,r") as the module writes every point, [c, r].
const pointKeys = ['line', 'attacker_moves', 'held_by', 'played', 'engine', 'strong', 'advice'];
function pairs(value) {
  const pair = (p) => (typeof p === 'string' && p.includes(',') ? p.split(',').map(Number) : p);
  if (Array.isArray(value)) return value.map(pairs);
  if (value === null || typeof value !== 'object') return value;
  return Object.fromEntries(Object.entries(value).map(([k, v]) =>
    [k, !pointKeys.includes(k) ? pairs(v) : Array.isArray(v) ? v.map(pair) : pair(v)]));
}

test('the review of every record file equals the native review, its points as [c, r]', async () => {
  const m = await engine;
  const files = recordFiles();
  assert.ok(files.length >= 4);
  for (const file of files) {
    const text = fs.readFileSync(file, 'latin1');
    for (const [options, args] of [['', []], ['{"side": "x"}', ['--side', 'x']]]) {
      const out = execFileSync(native, ['--review', file, '--json', '--jobs', '1', ...args], { encoding: 'utf8' });
      const expected = out.trim().split('\n').map((line) => pairs(JSON.parse(line)));
      assert.deepStrictEqual(JSON.parse(m.review(text, options)), expected, `${file} ${options}`);
    }
  }
});
