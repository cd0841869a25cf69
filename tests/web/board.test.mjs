// The board's drawing under node: its star points on every size.
//   node --test tests/web/board.test.mjs
import test from 'node:test';
import assert from 'node:assert';
import { BoardView } from '../../web/board.js';

test('star points: the middle, and four more from 9 by 9 on', () => {
  const rows = [
    { size: 5, points: [[2, 2]] },
    { size: 8, points: [[3, 3]] },
    { size: 9, points: [[4, 4], [2, 2], [6, 2], [2, 6], [6, 6]] },
    { size: 12, points: [[5, 5], [2, 2], [9, 2], [2, 9], [9, 9]] },
    { size: 15, points: [[7, 7], [3, 3], [11, 3], [3, 11], [11, 11]] },
    { size: 20, points: [[9, 9], [3, 3], [16, 3], [3, 16], [16, 16]] },
    { size: 22, points: [[10, 10], [3, 3], [18, 3], [3, 18], [18, 18]] },
  ];
  for (const { size, points } of rows)
    assert.deepStrictEqual(BoardView.starPoints(size), points, `${size} by ${size}`);
});
