// The names of points: the players' notation, column letters from a and row
// numbers from 1 at the bottom (h8 is the centre of 15 by 15), or the
// brain's 0-based column,row.
const Notation = {
  mode: 'board',
  column(x) { return this.mode === 'board' ? String.fromCharCode(97 + x) : String(x); },
  row(y, size) { return this.mode === 'board' ? String(size - y) : String(y); },
  point(x, y, size) {
    return this.mode === 'board' ? `${this.column(x)}${this.row(y, size)}` : `${x},${y}`;
  },
  // A point of the engine's module ([c, r], [-1, -1] for none) in the notation chosen.
  answer([x, y], size) {
    return x < 0 ? 'none' : this.point(x, y, size);
  },
};
export { Notation };
