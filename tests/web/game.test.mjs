// The page's game model under node: moves shown and stepped through, a play
// from an earlier move replacing the rest, Undo's target for either side,
// and five in a row.
//   node --test tests/web/game.test.mjs
import test from 'node:test';
import assert from 'node:assert';
import { Game } from '../../web/game.js';

const stones = (game) => game.cells.join('');

test('a play from an earlier move replaces the rest', () => {
  const game = new Game(15, [{ x: 7, y: 7 }, { x: 8, y: 6 }, { x: 9, y: 5 }, { x: 1, y: 1 }]);
  assert.strictEqual(game.shown, 4);
  assert.deepStrictEqual(game.moves.map((m) => m.by), ['record', 'record', 'record', 'record']);
  const whole = stones(game);
  game.goTo(2);
  assert.strictEqual(game.toMove(), 'x');
  assert.ok(game.isFree(9, 5));
  game.goTo(99);
  assert.strictEqual(stones(game), whole);
  game.goTo(2);
  assert.ok(game.play(0, 0));
  assert.deepStrictEqual(game.moves.map((m) => [m.x, m.y, m.stone, m.by]),
    [[7, 7, 'x', 'record'], [8, 6, 'o', 'record'], [0, 0, 'x', 'you']]);
  assert.ok(!game.play(0, 0), 'a stone on a stone');
});

test('Undo goes back to the side\'s previous turn, also in a loaded game', () => {
  const moves = [{ x: 7, y: 7 }, { x: 8, y: 6 }, { x: 9, y: 5 }, { x: 1, y: 1 }, { x: 2, y: 2 }];
  const rows = [
    // [moves on the board, side, the position Undo goes back to]
    [0, 'x', null], [1, 'x', 0], [2, 'x', 0], [3, 'x', 2], [1, 'o', null], [2, 'o', 1], [3, 'o', 1], [4, 'o', 3],
  ];
  for (const [k, side, target] of rows) {
    const game = new Game(15, moves.slice(0, k));
    assert.strictEqual(game.undoTarget(side), target, `${k} moves, ${side}`);
    if (target === null) continue;
    game.takeBackTo(target);
    assert.strictEqual(game.moves.length, target);
    assert.strictEqual(game.toMove(), side, `${k} moves, ${side}: the side's turn after Undo`);
  }
});

test('five in a row ends the game, also when stepping back to it', () => {
  const moves = [];
  for (let i = 0; i < 5; ++i) moves.push({ x: i, y: 0 }, { x: i, y: 2 });
  const game = new Game(9, moves.slice(0, 9));
  assert.deepStrictEqual(game.winLine, [0, 1, 2, 3, 4].map((x) => ({ x, y: 0 })), 'the five in order');
  assert.ok(game.isOver());
  assert.ok(!game.play(8, 8));
  game.goTo(8);
  assert.strictEqual(game.winLine, null);
  assert.ok(game.play(4, 0));
  assert.ok(game.isOver());
  // The position the last move was decided on.
  assert.strictEqual(game.textBefore().split('\n')[0], 'xxxx-----');
});

test('the row that wins is the rule\'s: a six under standard and for x under renju is none', () => {
  // x at 0..3 and 5 of row 0, o far away; x's next stone at 4 makes six.
  const sixFor = (stone) => {
    const own = [0, 1, 2, 3, 5].map((x) => ({ x, y: 0 })), other = [0, 1, 2, 3, 5].map((x) => ({ x, y: 8 }));
    const moves = [];
    for (let i = 0; i < 5; ++i) moves.push(...(stone === 'x' ? [own[i], other[i]] : [other[i], own[i]]));
    if (stone === 'o') moves.push({ x: 8, y: 4 }); // x's extra stone, so that o plays the sixth
    return moves;
  };
  for (const [rule, stone, wins] of [['freestyle', 'x', true], ['standard', 'x', false], ['renju', 'x', false],
    ['renju', 'o', true], ['standard', 'o', false]]) {
    const game = new Game(9, sixFor(stone), 'record', rule);
    assert.strictEqual(game.toMove(), stone, `${rule}, ${stone}: its turn`);
    assert.ok(game.play(4, 0), `${rule}, ${stone}: the sixth stone`);
    assert.strictEqual(game.isOver(), wins, `${rule}, ${stone}: six ${wins ? 'wins' : 'does not win'}`);
  }
  // Exactly five wins under every rule.
  const five = new Game(9, [0, 1, 2, 3].flatMap((x) => [{ x, y: 0 }, { x, y: 8 }]), 'record', 'standard');
  assert.ok(five.play(4, 0) && five.isOver(), 'standard: exactly five wins');
});
