// The page's game model under node: moves shown and stepped through, a play
// from an earlier move replacing the rest, and undo bringing it back.
//   node --test tests/web/game.test.js
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { Game } = require('../../web/board.js');

const stones = (game) => game.cells.join('');

test('a play from an earlier move replaces the rest, and undo brings it back', () => {
  const game = new Game(15, [{ x: 7, y: 7 }, { x: 8, y: 6 }, { x: 9, y: 5 }, { x: 1, y: 1 }]);
  assert.strictEqual(game.shown, 4);
  assert.strictEqual(game.history.length, 0, 'a loaded game has nothing to undo');
  const whole = stones(game);
  game.goTo(2);
  assert.strictEqual(game.toMove(), 'x');
  assert.ok(game.isFree(9, 5));
  assert.ok(game.play(0, 0));
  assert.deepStrictEqual(game.moves.map((m) => [m.x, m.y, m.stone]), [[7, 7, 'x'], [8, 6, 'o'], [0, 0, 'x']]);
  assert.ok(game.undo());
  assert.strictEqual(game.moves.length, 4);
  assert.strictEqual(game.shown, 2);
  game.goTo(99);
  assert.strictEqual(stones(game), whole);
  assert.ok(!game.undo());
});

test('five in a row ends the game, also when stepping back to it', () => {
  const moves = [];
  for (let i = 0; i < 5; ++i) moves.push({ x: i, y: 0 }, { x: i, y: 2 });
  const game = new Game(9, moves.slice(0, 9));
  assert.ok(game.winLine && game.winLine.length === 5);
  assert.ok(game.isOver());
  assert.ok(!game.play(8, 8));
  game.goTo(8);
  assert.strictEqual(game.winLine, null);
  assert.ok(game.play(4, 0));
  assert.ok(game.isOver());
});
