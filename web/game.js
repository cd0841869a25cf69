// The game on the page: the moves in order, each with who played it (the
// player, the engine, or the record it came from), the move shown (the
// cursor), whose turn, the row that wins under the game's rule, and taking
// moves back. Coordinates are 0-based, column first, as in "Tah.dat".
// Rules: 'freestyle', five or more in a row win; 'standard', exactly five;
// 'renju', exactly five for x and five or more for o.

const sideAt = (k) => (k % 2 === 0 ? 'x' : 'o'); // the side to move after k moves

class Game {
  // moves: {x, y} in order; by: who played them ('record' unless said).
  constructor(size, moves, by = 'record', rule = 'freestyle') {
    this.size = size;
    this.rule = rule;
    this.moves = []; // {x, y, stone, by}, the whole game
    this.shown = 0; // the moves on the board: the first `shown` of them
    this.cells = new Array(size * size).fill('-');
    this.winLine = null; // the points of the winning row on the board shown, once there is one
    for (const m of moves || []) this.play(m.x, m.y, m.by || by);
  }
  at(x, y) { return this.cells[y * this.size + x]; }
  isFree(x, y) {
    return x >= 0 && y >= 0 && x < this.size && y < this.size && this.at(x, y) === '-';
  }
  toMove() { return sideAt(this.shown); }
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

  // A stone for the side to move on the position shown, by who played it;
  // the moves after the position shown, if any, are dropped.
  play(x, y, by = 'you') {
    if (this.isOver() || !this.isFree(x, y)) return false;
    this.moves.length = this.shown;
    const stone = this.toMove();
    this.moves.push({ x, y, stone, by });
    this.cells[y * this.size + x] = stone;
    this.shown = this.moves.length;
    this.winLine = fiveThrough(this, x, y);
    return true;
  }

  // The position of side's turn before the one shown, which Undo goes back
  // to: one move back when the other side is to move, two when side is;
  // null when side had no turn before.
  undoTarget(side) {
    let k = this.shown - 1;
    while (k >= 0 && sideAt(k) !== side) --k;
    return k >= 0 ? k : null;
  }

  // The game cut after its first k moves, which are shown.
  takeBackTo(k) {
    this.moves.length = Math.max(0, Math.min(this.moves.length, k));
    this.goTo(k);
  }

  // The rows joined by "\n", '-' for a free point: what the engine reads.
  text() {
    const rows = [];
    for (let y = 0; y < this.size; ++y)
      rows.push(this.cells.slice(y * this.size, (y + 1) * this.size).join(''));
    return rows.join('\n');
  }

  // The board shown with a stone of stone at x, y, as text.
  textWith(x, y, stone) {
    const i = y * this.size + x, was = this.cells[i];
    this.cells[i] = stone;
    const text = this.text();
    this.cells[i] = was;
    return text;
  }

  // The board before the last move shown, as text: the position the engine
  // decided that move on.
  textBefore() {
    const last = this.last();
    if (!last) return this.text();
    const i = last.y * this.size + last.x;
    this.cells[i] = '-';
    const text = this.text();
    this.cells[i] = last.stone;
    return text;
  }
}

// The points of the row through the stone at x, y that wins under the
// game's rule, in order along the line, or null.
function fiveThrough(game, x, y) {
  const exact = game.rule === 'standard' || (game.rule === 'renju' && game.at(x, y) === 'x');
  const stone = game.at(x, y);
  for (const [dx, dy] of [[1, 0], [0, 1], [1, 1], [1, -1]]) {
    const line = [{ x, y }];
    for (const sign of [1, -1]) {
      let cx = x + sign * dx, cy = y + sign * dy;
      while (cx >= 0 && cy >= 0 && cx < game.size && cy < game.size && game.at(cx, cy) === stone) {
        if (sign > 0) line.push({ x: cx, y: cy }); else line.unshift({ x: cx, y: cy });
        cx += sign * dx;
        cy += sign * dy;
      }
    }
    if (exact ? line.length === 5 : line.length >= 5) return line;
  }
  return null;
}

export { Game };
