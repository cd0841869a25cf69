// The board drawn: the wood and its lines, a grid of point buttons over it
// with their stones and numbers, and over them the marks: the last move, the five that won (a line through
// it), the hint, and the threats (five points, four moves and a winning
// line). Each update touches only the points whose look changed.
import { Notation } from './notation.js';
import { Svg } from './svg.js';

const element = Svg.element;

// The star points of an n by n board, [x, y] from 0 at the top left: the
// middle and, on boards of 9 and more, the four points on the third line
// from each corner (the fourth from 13 on).
function starPoints(n) {
  const middle = Math.floor((n - 1) / 2);
  const points = [[middle, middle]];
  const edge = n >= 13 ? 3 : n >= 9 ? 2 : -1;
  if (edge >= 0)
    for (const y of [edge, n - 1 - edge])
      for (const x of [edge, n - 1 - edge]) points.push([x, y]);
  return points;
}

class BoardView {
  constructor(boardEl, marksEl, gridEl, frameEl, columnsEl, rowsEl) {
    Object.assign(this, { boardEl, marksEl, gridEl, frameEl, columnsEl, rowsEl });
    this.size = 0;
    this.looks = []; // what each point shows now, by y * size + x
  }

  build(size) {
    this.size = size;
    this.frameEl.style.setProperty('--n', size);
    this.boardEl.replaceChildren();
    this.looks = [];
    for (let y = 0; y < size; ++y) {
      const row = document.createElement('div');
      row.setAttribute('role', 'row');
      row.className = 'board-row';
      for (let x = 0; x < size; ++x) {
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        cell.className = 'cell';
        const b = document.createElement('button');
        b.type = 'button';
        b.className = 'point';
        b.dataset.x = x;
        b.dataset.y = y;
        // The keyboard comes to the centre first (then to the last move: update).
        const centre = Math.floor((size - 1) / 2);
        b.tabIndex = x === centre && y === centre ? 0 : -1;
        b.appendChild(Object.assign(document.createElement('span'), { className: 'number' }));
        cell.appendChild(b);
        row.appendChild(cell);
        this.looks.push({});
      }
      this.boardEl.appendChild(row);
    }
    this.marksEl.setAttribute('viewBox', `0 0 ${size} ${size}`);
    this.drawGrid();
    this.labels();
  }

  // The wood and a line through each column's and each row's points,
  // from the first point to the last, as a board is drawn.
  drawGrid() {
    const n = this.size, svg = this.gridEl;
    svg.replaceChildren();
    svg.setAttribute('viewBox', `0 0 ${n} ${n}`);
    element('rect', { x: 0, y: 0, width: n, height: n, fill: 'var(--wood)' }, svg);
    // One pixel wide whatever the board's size on the screen (a stroke's
    // vector effect is not inherited: each line has its own).
    const lines = element('g', { stroke: 'var(--line)', 'shape-rendering': 'crispEdges' }, svg);
    const line = { 'stroke-width': 1, 'vector-effect': 'non-scaling-stroke' };
    for (let i = 0; i < n; ++i) {
      element('line', { x1: i + 0.5, y1: 0.5, x2: i + 0.5, y2: n - 0.5, ...line }, lines);
      element('line', { x1: 0.5, y1: i + 0.5, x2: n - 0.5, y2: i + 0.5, ...line }, lines);
    }
    for (const [x, y] of starPoints(n))
      element('circle', { class: 'star', cx: x + 0.5, cy: y + 0.5, r: 0.1, fill: 'var(--line)' }, svg);
  }

  // The column and row names, in the notation chosen; the points' names change with them.
  labels() {
    const n = this.size;
    this.columnsEl.replaceChildren(...Array.from({ length: n }, (_, i) =>
      Object.assign(document.createElement('span'), { textContent: Notation.column(i) })));
    this.rowsEl.replaceChildren(...Array.from({ length: n }, (_, i) =>
      Object.assign(document.createElement('span'), { textContent: Notation.row(i, n) })));
    for (const look of this.looks) look.name = undefined;
  }

  point(x, y) { return this.boardEl.children[y].children[x].firstChild; }

  // One point's look: its stone, number, marks and name; set only where they changed.
  show(x, y, want) {
    const look = this.looks[y * this.size + x], b = this.point(x, y);
    // The name is made anew only when what it tells changed (or the notation did).
    const renamed = look.name === undefined || look.stone !== want.stone || look.number !== want.number ||
      look.five !== want.five || look.hint !== want.hint || look.winLine !== want.winLine ||
      look.forbidden !== want.forbidden;
    if (look.stone !== want.stone) {
      if (want.stone === '-') delete b.dataset.stone; else b.dataset.stone = want.stone;
      look.stone = want.stone;
    }
    if (look.number !== want.number) {
      b.firstChild.textContent = want.number;
      look.number = want.number;
    }
    for (const [key, attribute] of [['five', 'data-five'], ['winLine', 'data-win-line'], ['hint', 'data-hint'],
      ['forbidden', 'data-forbidden']])
      if (look[key] !== want[key]) {
        if (want[key] === '') b.removeAttribute(attribute); else b.setAttribute(attribute, want[key]);
        look[key] = want[key];
      }
    for (const name of ['last', 'win'])
      if (look[name] !== want[name]) {
        b.classList.toggle(name, want[name]);
        look[name] = want[name];
      }
    if (!renamed) return;
    const name = `${Notation.point(x, y, this.size)}` +
      (want.stone === 'x' ? ', black stone x' : want.stone === 'o' ? ', white stone o' : ', free') +
      (want.number ? `, move ${want.number}` : '') + (want.five ? `, ${want.five} makes five here` : '') +
      (want.winLine ? `, move ${want.winLine} of the winning line` : '') + (want.hint ? ', the hint' : '') +
      (want.forbidden ? `, forbidden for black: ${want.forbidden}` : '');
    if (look.name !== name) {
      b.setAttribute('aria-label', name);
      look.name = name;
    }
  }

  // The whole board for a game: numbers (a Map "x,y" -> n) shown or not,
  // the hint point, the threats ({five, four, line}) or null, black's
  // forbidden points under renju (a Map "x,y" -> why) or null, and whose
  // stone a free point previews (null: none).
  update(game, { numbers, hint, threats, forbidden, turn }) {
    const last = game.last();
    // Where the keyboard comes onto the board: the last move, else the
    // centre; left alone while a point has the focus.
    if (!this.boardEl.contains(document.activeElement)) {
      const centre = Math.floor((this.size - 1) / 2);
      const [ex, ey] = last ? [last.x, last.y] : [centre, centre];
      for (const b of this.boardEl.querySelectorAll('.point[tabindex="0"]')) b.tabIndex = -1;
      const entry = this.boardEl.querySelector(`.point[data-x="${ex}"][data-y="${ey}"]`);
      if (entry) entry.tabIndex = 0;
    }
    const win = new Set((game.winLine || []).map((p) => `${p.x},${p.y}`));
    const five = new Map(), line = new Map();
    if (threats) {
      for (const side of ['x', 'o']) for (const [x, y] of threats.five[side]) five.set(`${x},${y}`, side);
      (threats.line || []).forEach(([x, y], i) => { if (i % 2 === 0) line.set(`${x},${y}`, String(i / 2 + 1)); });
    }
    for (let y = 0; y < this.size; ++y)
      for (let x = 0; x < this.size; ++x) {
        const k = `${x},${y}`;
        this.show(x, y, {
          stone: game.at(x, y), number: String(numbers.get(k) || ''), five: five.get(k) || '',
          winLine: line.get(k) || '', hint: !!hint && hint[0] === x && hint[1] === y ? 'true' : '',
          last: !!last && last.x === x && last.y === y, win: win.has(k),
          forbidden: (forbidden && forbidden.get(k)) || '',
        });
      }
    if (turn) this.boardEl.dataset.turn = turn; else delete this.boardEl.dataset.turn;
    this.drawMarks(game, hint, threats, forbidden);
  }

  drawMarks(game, hint, threats, forbidden) {
    const svg = this.marksEl, last = game.last();
    svg.replaceChildren();
    // A forbidden point: a small red ring with a bar across it.
    for (const k of forbidden ? forbidden.keys() : []) {
      const [x, y] = k.split(',').map(Number);
      const g = element('g', { class: 'forbidden-mark', stroke: '#c00000', 'stroke-width': 0.07, fill: 'none' }, svg);
      element('circle', { cx: x + 0.5, cy: y + 0.5, r: 0.2 }, g);
      element('line', { x1: x + 0.36, y1: y + 0.64, x2: x + 0.64, y2: y + 0.36 }, g);
    }
    if (last && !game.winLine)
      element('circle', { class: 'last-mark', cx: last.x + 0.5, cy: last.y + 0.5, r: 0.47, fill: 'none',
        stroke: 'var(--last)', 'stroke-width': 0.08 }, svg);
    if (game.winLine) { // a line through the five
      const a = game.winLine[0], b = game.winLine[game.winLine.length - 1];
      element('line', { class: 'win-mark', x1: a.x + 0.5, y1: a.y + 0.5, x2: b.x + 0.5, y2: b.y + 0.5,
        stroke: 'var(--win)', 'stroke-width': 0.1, 'stroke-linecap': 'round', opacity: 0.7 }, svg);
    }
    if (hint)
      element('circle', { class: 'hint-mark', cx: hint[0] + 0.5, cy: hint[1] + 0.5, r: 0.44, fill: 'none',
        stroke: 'var(--accent)', 'stroke-width': 0.1 }, svg);
    if (!threats) return;
    const colour = (side) => (side === 'x' ? '#202020' : '#f5f5f5');
    const edge = (side) => (side === 'x' ? 'var(--x-mark-edge)' : '#202020');
    // A four move of both sides shows both dots, x's left of o's.
    const both = new Set(threats.four.x.map(([x, y]) => `${x},${y}`));
    const shared = new Set(threats.four.o.map(([x, y]) => `${x},${y}`).filter((k) => both.has(k)));
    for (const side of ['x', 'o'])
      for (const [x, y] of threats.four[side])
        if (game.isFree(x, y)) {
          const shift = shared.has(`${x},${y}`) ? (side === 'x' ? -0.13 : 0.13) : 0;
          element('circle', { class: 'four-mark', 'data-side': side, cx: x + 0.5 + shift, cy: y + 0.5, r: 0.1,
            fill: colour(side), stroke: edge(side), 'stroke-width': 0.03 }, svg);
        }
    for (const side of ['x', 'o'])
      for (const [x, y] of threats.five[side]) {
        const g = element('g', { class: 'five-mark', stroke: side === 'x' ? '#202020' : '#c00000', 'stroke-width': 0.1 }, svg);
        element('line', { x1: x + 0.25, y1: y + 0.25, x2: x + 0.75, y2: y + 0.75 }, g);
        element('line', { x1: x + 0.75, y1: y + 0.25, x2: x + 0.25, y2: y + 0.75 }, g);
      }
    // The winning line: the side's moves as numbered squares (not rings,
    // which would look like stones with move numbers), each forced reply
    // (where threats.forced) as a small dashed ring of the other side; no
    // line is drawn across the board, so none crosses a stone.
    const line = threats.line || [];
    const other = threats.lineSide === 'x' ? 'o' : 'x';
    line.forEach(([x, y], i) => {
      if (!game.isFree(x, y)) return;
      if (i % 2 === 1) {
        if (threats.forced !== false)
          element('circle', { class: 'win-line-reply', 'data-side': other, cx: x + 0.5, cy: y + 0.5, r: 0.22,
            fill: 'none', stroke: colour(other), 'stroke-width': 0.07, 'stroke-dasharray': '0.1 0.07' }, svg);
        return;
      }
      element('rect', { class: 'win-line-mark', 'data-side': threats.lineSide, x: x + 0.2, y: y + 0.2, width: 0.6,
        height: 0.6, rx: 0.08, fill: colour(threats.lineSide), 'fill-opacity': 0.6, stroke: 'var(--accent)',
        'stroke-width': 0.06 }, svg);
      const t = element('text', { x: x + 0.5, y: y + 0.62, 'font-size': 0.34, 'text-anchor': 'middle',
        'font-style': 'italic', fill: threats.lineSide === 'x' ? '#ffffff' : '#202020' }, svg);
      t.textContent = i / 2 + 1;
    });
  }
}

BoardView.starPoints = starPoints;
export { BoardView };
