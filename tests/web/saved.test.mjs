// The saved games under node, on a storage of the test's own: the newest
// first, a game's entry brought up to date in place, the last MOST kept,
// entries that do not read as a game left out, and a storage that keeps
// nothing told as such.
//   node --test tests/web/saved.test.mjs
import test from 'node:test';
import assert from 'node:assert';
import { Saved } from '../../web/saved.js';

function storage() {
  const kept = new Map();
  return { getItem: (k) => (kept.has(k) ? kept.get(k) : null), setItem: (k, v) => kept.set(k, String(v)) };
}
const game = (id, moves = [[7, 7], [8, 8]], more = {}) => ({ id, saved: '2026-12-17T23:40', size: 15, moves,
  by: 'ye'.repeat(moves.length).slice(0, moves.length), black: 'You', white: 'fiverow strong', result: '', ...more });

test('games are kept newest first, one entry a game, the last MOST of them', () => {
  const s = storage();
  assert.ok(Saved.put(game('a'), s));
  assert.ok(Saved.put(game('b'), s));
  assert.deepStrictEqual(Saved.list(s).map((g) => g.id), ['b', 'a']);
  // A move more in game a: its entry, now the newest.
  assert.ok(Saved.put(game('a', [[7, 7], [8, 8], [9, 9]]), s));
  assert.deepStrictEqual(Saved.list(s).map((g) => [g.id, g.moves.length]), [['a', 3], ['b', 2]]);
  for (let i = 0; i < Saved.MOST + 5; ++i) Saved.put(game(`g${i}`), s);
  const ids = Saved.list(s).map((g) => g.id);
  assert.strictEqual(ids.length, Saved.MOST);
  assert.strictEqual(ids[0], `g${Saved.MOST + 4}`);
  assert.ok(!ids.includes('a'), 'the oldest went first');
  assert.ok(Saved.remove(ids[1], s));
  assert.deepStrictEqual(Saved.list(s).map((g) => g.id), ids.filter((id) => id !== ids[1]));
});

test('what does not read as a game is neither kept nor listed', () => {
  const rows = [
    ['a point off the board', game('x', [[15, 0]])],
    ['players not told for every move', game('x', [[1, 1]], { by: '' })],
    ['a size too large', game('x', [[1, 1]], { size: 23 })],
    ['no id', game(undefined)],
    ['a player that is no player', game('x', [[1, 1]], { by: 'z' })],
  ];
  for (const [name, bad] of rows) {
    const s = storage();
    assert.strictEqual(Saved.put(bad, s), false, name);
    s.setItem(Saved.KEY, JSON.stringify([bad, game('good')]));
    assert.deepStrictEqual(Saved.list(s).map((g) => g.id), ['good'], name);
  }
  const s = storage();
  for (const text of ['not json', '{"a": 1}', 'null']) {
    s.setItem(Saved.KEY, text);
    assert.deepStrictEqual(Saved.list(s), [], text);
  }
});

test('a storage that keeps nothing keeps no game, and says so', () => {
  const full = { getItem: () => null, setItem: () => { throw new Error('QuotaExceededError'); } };
  assert.strictEqual(Saved.put(game('a'), full), false);
  assert.deepStrictEqual(Saved.list(full), []);
  const off = { getItem: () => { throw new Error('SecurityError'); }, setItem: () => { throw new Error('SecurityError'); } };
  assert.deepStrictEqual(Saved.list(off), []);
});

test('a saved game reads in a player\'s words', () => {
  assert.strictEqual(Saved.describe(game('a')),
    '2026-12-17 23:40, You as x (black) against fiverow strong as o (white), not finished, 2 moves, 15 by 15');
  assert.match(Saved.describe(game('a', [[1, 1]], { result: 'x (black) won' })), /, x \(black\) won, 1 move, /);
});
