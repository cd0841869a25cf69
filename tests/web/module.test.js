// The web module under node: its answers are the engine's on every
// conformance position, its bench signature is the pinned one, its records
// and review go through the record layer, and no input makes it fail. It
// needs nothing but the WebAssembly build (the comparisons with the native
// programs are in native.test.js).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const projectVersion = require('./project-version.js');

const web = process.env.FIVEROW_WEB;
const source = process.env.FIVEROW_SOURCE_DIR;
const createFiverow = require(path.join(web, 'fiverow.js'));
// The engine authors' guide's form: the module finds its binary beside fiverow.js.
const engine = createFiverow();

test('the module loads with a binary of the caller, from any working directory', async () => {
  const m = await createFiverow({ wasmBinary: fs.readFileSync(path.join(web, 'fiverow.wasm')) });
  const pinned = fs.readFileSync(path.join(source, 'tests', 'data', 'bench-signature.txt'), 'utf8').trim();
  assert.strictEqual(JSON.parse(m.bench()).signature, pinned);
  const child = require('node:child_process').spawnSync(process.execPath, ['-e',
    `require(${JSON.stringify(path.join(web, 'fiverow.js'))})().then((m) => console.log(m.version()))`],
  { cwd: require('node:os').tmpdir(), encoding: 'utf8' });
  assert.strictEqual(child.status, 0, child.stderr);
  assert.strictEqual(child.stdout, `${projectVersion}\n`, 'the version of the file VERSION');
});

test('the strong level tells each depth it finishes while it thinks, and nothing after', async () => {
  const m = await engine;
  const rows = Array(15).fill('-'.repeat(15));
  rows[6] = '-------o-------';
  rows[7] = '------xx-------';
  rows[8] = '-------o-------';
  const told = [];
  m.onProgress = (text) => told.push(JSON.parse(text));
  try {
    const moved = JSON.parse(m.move(rows.join('\n'), 'x', 'strong', 200));
    assert.ok(told.length >= 2, JSON.stringify(told));
    told.forEach((p, i) => assert.strictEqual(p.depth, i + 1));
    const last = told[told.length - 1];
    assert.strictEqual(last.depth, moved.search.depth);
    assert.deepStrictEqual(last.line, moved.search.line);
    assert.deepStrictEqual(last.line[0], moved.answer);
    told.length = 0;
    m.move(rows.join('\n'), 'x', 'classic');
    assert.deepStrictEqual(told, [], 'the classic engine has no depths to tell');
  } finally {
    delete m.onProgress;
  }
});

test('the guide for players lists every file of the site, and only those', () => {
  const guide = fs.readFileSync(path.join(source, 'docs', 'players.md'), 'utf8');
  const list = guide.slice(guide.indexOf('<!-- site files -->'), guide.indexOf('<!-- end of site files -->'));
  const named = [...list.matchAll(/`([A-Za-z0-9_-]+\.[a-z]+|LICENSE)`/g)].map((m) => m[1]).sort();
  assert.ok(named.length > 0, 'the players\' guide has its list of the site files');
  assert.deepStrictEqual(named, fs.readdirSync(web).sort());
});

test('the module lists its functions once, and the engine authors\' guide tells each of them', async () => {
  const m = await engine;
  const guide = fs.readFileSync(path.join(source, 'docs', 'engine-authors.md'), 'utf8');
  const section = guide.slice(guide.indexOf('Every function returns JSON'), guide.indexOf('`tests/web/game.test.mjs`'));
  const told = [...new Set([...section.matchAll(/`([a-zA-Z]+)\(/g)].map((x) => x[1]))].sort();
  assert.deepStrictEqual(told, [...m.functions].sort());
  for (const fn of m.functions) assert.strictEqual(typeof m[fn], 'function', fn);
});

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
    assert.deepStrictEqual(result.answer, p.expected.split(',').map(Number), `block at line ${p.line}`);
    assert.deepStrictEqual(result.explanation.answer, p.expected.split(',').map(Number));
  }
});

test('the bench signature is the pinned one', async () => {
  const m = await engine;
  const bench = JSON.parse(m.bench());
  const pinned = fs.readFileSync(path.join(source, 'tests', 'data', 'bench-signature.txt'), 'utf8').trim();
  assert.strictEqual(bench.positions, 200);
  assert.strictEqual(bench.signature, pinned);
});

test('the strong level at a fixed depth has the pinned bench signature', async () => {
  const m = await engine;
  const bench = JSON.parse(m.benchStrong(3, 20));
  const pinned = fs.readFileSync(path.join(source, 'tests', 'data', 'strong-bench-signature.txt'), 'utf8').trim();
  assert.strictEqual(bench.positions, 20);
  assert.strictEqual(bench.signature, pinned);
  for (const [depth, positions] of [['3', 20], [3.5, 20], [3, undefined], [0, 20]])
    assert.ok(JSON.parse(m.benchStrong(depth, positions)).error, `benchStrong(${depth}, ${positions})`);
});

test('records are read, written and reviewed through the record layer', async () => {
  const m = await engine;
  const read = JSON.parse(m.readRecord('h8i9j10\nh8h8\n'));
  assert.strictEqual(read.games.length, 2);
  assert.deepStrictEqual(read.games[0].moves, [[7, 7, 'x'], [8, 6, 'o'], [9, 5, 'x']]);
  assert.strictEqual(read.games[1].error, 'game 2: move 2 (h8) is on a stone');
  // An SGF point is named as players name it, then as the file writes it.
  assert.strictEqual(JSON.parse(m.readRecord('(;SZ[15];B[hh];W[hh])')).games[0].error,
    'game 1: move 2 (h8, W[hh]) is on a stone');
  const top = JSON.parse(m.readRecord('a1', '{"rows": "top", "size": 9}'));
  assert.deepStrictEqual(top.games[0].moves, [[0, 0, 'x']]);
  assert.strictEqual(top.games[0].size, 9);
  const game = JSON.stringify({ size: 15, moves: read.games[0].moves.map((mv) => [mv[0], mv[1]]) });
  assert.strictEqual(JSON.parse(m.writeRecord(game, 'moves')).text, 'h8i9j10');
  const sgf = JSON.parse(m.writeRecord(game, 'sgf')).text;
  assert.deepStrictEqual(JSON.parse(m.readRecord(sgf)).games[0].moves, read.games[0].moves);
  const review = JSON.parse(m.review('h8i9j10', '{"side": "o"}'));
  assert.deepStrictEqual(review.filter((o) => o.type === 'move').map((o) => o.move), [2]);
  assert.strictEqual(review[review.length - 1].type, 'file');
  for (const [record, options] of [['', ''], ['h8', '{"size": 30}'], ['h8', 'not json'], ['h8', '{"rows": 3}']])
    assert.ok(typeof JSON.parse(m.review(record, options)).error === 'string', `${record} ${options}`);
  assert.ok(typeof JSON.parse(m.writeRecord('{"size": 15, "moves": [[0, 0], [0, 0]]}', 'sgf')).error === 'string');
  assert.ok(typeof JSON.parse(m.writeRecord('[]', 'sgf')).error === 'string');
});

test('the beginner level is the greedy best point', async () => {
  const m = await engine;
  const rows = Array(15).fill('-'.repeat(15));
  rows[7] = '------x--------';
  rows[8] = '-------o-------';
  const beginner = JSON.parse(m.decide(rows.join('\n'), 'x', 'beginner'));
  assert.strictEqual(beginner.explanation.reason, 'greedy_only');
  assert.deepStrictEqual(beginner.explanation.answer, beginner.explanation.greedy_best.point);
  assert.ok(typeof JSON.parse(m.decide(rows.join('\n'), 'x', 'expert')).error === 'string');
});

test('bad input is an error document, never a failure', async () => {
  const m = await engine;
  const empty = Array(15).fill('-'.repeat(15)).join('\n');
  for (const [board, symbol] of [[empty, 'X'], [empty, ''], ['x', 'x'], ['', 'o'],
    ['\u00e9'.repeat(25), 'x'], ['-\n'.repeat(100000), 'o'], [undefined, 'x'], [empty, 7],
    [null, null], [{}, []]]) {
    for (const fn of ['decide', 'move', 'threats']) {
      const result = JSON.parse(m[fn](board, symbol));
      assert.ok(typeof result.error === 'string', `${fn}: ${JSON.stringify(result).slice(0, 80)}`);
    }
  }
  // And it still decides afterwards: a 15 by 15 board with four x in a row.
  const rows = Array(15).fill('-'.repeat(15));
  rows[7] = '----xxxx-------';
  assert.strictEqual(JSON.parse(m.decide(rows.join('\n'), 'x')).answer[1], 7);
  // The move alone is the decision's answer; the threats see the four's five points.
  assert.deepStrictEqual(JSON.parse(m.move(rows.join('\n'), 'x')), { answer: JSON.parse(m.decide(rows.join('\n'), 'x')).answer });
  assert.deepStrictEqual(JSON.parse(m.threats(rows.join('\n'), 'o')).five.x, [[3, 7], [8, 7]]);
});

test('the strong level answers with its search, within a think time', async () => {
  const m = await engine;
  const rows = Array(15).fill('-'.repeat(15));
  rows[7] = '------xx-------';
  rows[8] = '-------oo------';
  const board = rows.join('\n');
  const moved = JSON.parse(m.move(board, 'x', 'strong', 50));
  assert.ok(moved.answer.every(Number.isInteger) && moved.answer.length === 2, JSON.stringify(moved.answer));
  assert.ok(moved.search.depth >= 1, JSON.stringify(moved.search));
  assert.strictEqual(moved.search.line.length >= 1, true);
  assert.deepStrictEqual(moved.search.line[0], moved.answer);
  const decided = JSON.parse(m.decide(board, 'x', 'strong', 50));
  assert.strictEqual(typeof decided.explanation, 'object');
  assert.strictEqual(typeof decided.search.value, 'number');
  // An open four to make: the proven win is told.
  rows[7] = '-----xxx-------';
  const win = JSON.parse(m.move(rows.join('\n'), 'x', 'strong', 50));
  assert.strictEqual(win.search.outcome, 'win');
  assert.strictEqual(win.search.proof.kind, 'fours');
  assert.deepStrictEqual(win.search.proof.line[0], win.answer);
  assert.strictEqual(win.search.proof.line.length, win.search.proof.forced.length);
  // o to move against an open four: lost.
  rows[7] = '----xxxx-------';
  const lost = JSON.parse(m.move(rows.join('\n'), 'o', 'strong', 50));
  assert.strictEqual(lost.search.outcome, 'loss', JSON.stringify(lost.search));
  for (const bad of [-1, 1.5, '50', 3600001]) {
    assert.ok(typeof JSON.parse(m.move(board, 'x', 'strong', bad)).error === 'string', `${bad}`);
  }
  // The other levels take a think time too, and keep their answers.
  assert.deepStrictEqual(JSON.parse(m.move(board, 'x', 'classic', 10)), JSON.parse(m.move(board, 'x', 'classic')));
});
