// The game on the page: the moves in order and the move shown (the cursor),
// whose turn, five in a row, and the undo of each play. Coordinates are
// 0-based, column first, as in "Tah.dat".
(function (exports) {
  'use strict';

  class Game {
    constructor(size, moves) {
      this.size = size;
      this.moves = []; // {x, y, stone}, the whole game
      this.shown = 0; // the moves on the board: the first `shown` of them
      this.history = []; // what each play replaced, for undo
      this.cells = new Array(size * size).fill('-');
      this.winLine = null; // the points of the five on the board shown, once there is one
      for (const m of moves || []) this.play(m.x, m.y);
      this.history = [];
    }
    at(x, y) { return this.cells[y * this.size + x]; }
    isFree(x, y) {
      return x >= 0 && y >= 0 && x < this.size && y < this.size && this.at(x, y) === '-';
    }
    toMove() { return this.shown % 2 === 0 ? 'x' : 'o'; }
    isFull() { return this.shown === this.size * this.size; }
    isOver() { return this.winLine !== null || this.isFull(); }
    atEnd() { return this.shown === this.moves.length; }
    last() { return this.shown ? this.moves[this.shown - 1] : null; }

    // Shows the position after the first k moves.
    goTo(k) {
      k = Math.max(0, Math.min(this.moves.length, k));
      this.cells.fill('-');
      this.winLine = null;
      for (let i = 0; i < k; ++i) {
        const m = this.moves[i];
        this.cells[m.y * this.size + m.x] = m.stone;
        if (i === k - 1) this.winLine = fiveThrough(this, m.x, m.y);
      }
      this.shown = k;
    }

    // A stone for the side to move on the position shown; the moves after
    // it, if any, are replaced (and come back with undo).
    play(x, y) {
      if (this.isOver() || !this.isFree(x, y)) return false;
      this.history.push({ shown: this.shown, tail: this.moves.slice(this.shown) });
      this.moves.length = this.shown;
      const stone = this.toMove();
      this.moves.push({ x, y, stone });
      this.cells[y * this.size + x] = stone;
      this.shown = this.moves.length;
      this.winLine = fiveThrough(this, x, y);
      return true;
    }

    // Takes back the last play: its stone goes and the moves it replaced return.
    undo() {
      const step = this.history.pop();
      if (!step) return false;
      this.moves.length = step.shown;
      this.moves.push(...step.tail);
      this.goTo(step.shown);
      return true;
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
