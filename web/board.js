// The game on the page: the board, the moves in order, whose turn, and five
// in a row. Coordinates are 0-based, column first, as in "Tah.dat".
(function (exports) {
  'use strict';

  class Game {
    constructor(size) {
      this.size = size;
      this.cells = new Array(size * size).fill('-');
      this.moves = []; // {x, y, stone}
      this.winLine = null; // the points of the five, once there is one
    }
    at(x, y) { return this.cells[y * this.size + x]; }
    isFree(x, y) {
      return x >= 0 && y >= 0 && x < this.size && y < this.size && this.at(x, y) === '-';
    }
    toMove() { return this.moves.length % 2 === 0 ? 'x' : 'o'; }
    isFull() { return this.moves.length === this.size * this.size; }
    isOver() { return this.winLine !== null || this.isFull(); }
    play(x, y) {
      if (this.isOver() || !this.isFree(x, y)) return false;
      const stone = this.toMove();
      this.cells[y * this.size + x] = stone;
      this.moves.push({ x, y, stone });
      this.winLine = fiveThrough(this, x, y);
      return true;
    }
    undo() {
      const last = this.moves.pop();
      if (!last) return null;
      this.cells[last.y * this.size + last.x] = '-';
      this.winLine = null;
      return last;
    }
    // The rows joined by "\n", '-' for a free point: what the engine reads.
    text() {
      const rows = [];
      for (let y = 0; y < this.size; ++y)
        rows.push(this.cells.slice(y * this.size, (y + 1) * this.size).join(''));
      return rows.join('\n');
    }
  }

  // The points of five or more in a row through the stone at x, y, or null.
  function fiveThrough(game, x, y) {
    const stone = game.at(x, y);
    for (const [dx, dy] of [[1, 0], [0, 1], [1, 1], [1, -1]]) {
      const line = [{ x, y }];
      for (const sign of [1, -1]) {
        let cx = x + sign * dx, cy = y + sign * dy;
        while (cx >= 0 && cy >= 0 && cx < game.size && cy < game.size && game.at(cx, cy) === stone) {
          line.push({ x: cx, y: cy });
          cx += sign * dx;
          cy += sign * dy;
        }
      }
      if (line.length >= 5) return line;
    }
    return null;
  }

  exports.Game = Game;
})(typeof module !== 'undefined' ? module.exports : window);
