// The review's chart, one column a move: a strip above that shows who holds
// a forced win before each move (the mover's colour), the turning points
// (a side's first missed win and first losing move) as triangles on it, and
// below, for each move that differs from the engine's, how much less its
// point is worth at a glance than the best point, on a scale from "as good"
// to the most of the game, with the moves numbered along the bottom. A
// click on a mark or a triangle goes to that move; onTurning(move) is told
// of a turning point. byEngine(move): whether the engine played it on the
// page, which is not judged against the engine.
import { Svg } from './svg.js';

const element = Svg.element;

function draw(svg, moves, total, turning, goTo, onTurning, byEngine = () => false) {
  svg.replaceChildren();
  // The labels left of the plot take the page's ink (the chart's own colour,
  // light on the dark page), with room for the longest of them.
  const width = 600, height = 200, left = 78, top = 34, plot = height - top - 26;
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  const step = (width - left - 10) / Math.max(1, total);
  const px = (move) => left + step * (move - 0.5);
  const gaps = moves.map((m) => (m.gap === null || m.agree ? 0 : Math.max(0, m.gap)));
  const highest = Math.max(1, ...gaps);
  const py = (gap) => top + plot - (plot * Math.log1p(gap)) / Math.log1p(highest);
  element('rect', { x: left, y: top, width: width - left - 10, height: plot, fill: '#f7f7f7', stroke: '#999' }, svg);
  const label = (x, y, text) => { element('text', { x, y, 'text-anchor': 'end', 'font-size': 11, fill: 'currentColor' }, svg).textContent = text; };
  label(left - 4, 24, 'holds a win');
  label(left - 4, py(0) + 4, 'as good');
  label(left - 4, py(highest) + 4, `${highest} less`);
  label(left - 4, py(highest) + 16, 'at a glance');
  // The moves numbered along the bottom.
  const every = total <= 20 ? 5 : total <= 60 ? 10 : total <= 150 ? 20 : 50;
  for (let k = every; k <= total; k += every)
    element('text', { class: 'move-tick', x: px(k), y: top + plot + 14, 'text-anchor': 'middle', 'font-size': 10, fill: 'currentColor' },
      svg).textContent = String(k);
  element('text', { x: left, y: top + plot + 24, 'font-size': 10, fill: 'currentColor' }, svg).textContent = 'move';
  // Who holds a win before each move.
  for (const m of moves)
    if (m.win_before && typeof m.win_before === 'object')
      element('rect', { class: 'holds-win', 'data-holds': m.side, x: px(m.move) - step / 2, y: 14, width: step, height: 14,
        fill: m.side === 'x' ? '#202020' : '#ffffff', stroke: '#777', 'stroke-width': 0.5 }, svg);
  for (const m of moves) {
    const gap = m.gap === null || m.agree ? 0 : Math.max(0, m.gap);
    const mark = element('circle', { class: 'mark', 'data-move': m.move, cx: px(m.move), cy: py(gap),
      r: Math.min(5, Math.max(2.5, step / 2)), fill: m.side === 'x' ? '#202020' : '#fafafa', stroke: '#202020', tabindex: 0,
      role: 'button', 'aria-label': `move ${m.move}, ${m.side}: ${markWords(m, byEngine(m.move))}` }, svg);
    element('title', {}, mark).textContent = mark.getAttribute('aria-label');
    activate(mark, () => goTo(m.move));
  }
  for (const side of ['x', 'o'])
    for (const [why, move] of [['missed_win', turning[side].missed_win], ['losing_move', turning[side].losing_move]]) {
      if (move === null || move === undefined) continue;
      const x = px(move);
      const t = element('polygon', { class: 'turning', 'data-turning': move, 'data-why': why,
        points: `${x - 6},2 ${x + 6},2 ${x},12`, fill: why === 'losing_move' ? '#c00000' : '#e69500', tabindex: 0, role: 'button',
        'aria-label': `turning point, move ${move}, ${side}: ${why === 'losing_move' ? 'the losing move' : 'a win missed'}` }, svg);
      element('title', {}, t).textContent = t.getAttribute('aria-label');
      activate(t, () => { goTo(move); onTurning(move); });
    }
}

// What a move's mark says of it.
function markWords(m, engine) {
  if (engine) return 'the engine\'s move';
  if (m.scripted) return 'an opening move the record set';
  if (m.opening) return 'the first stone';
  if (m.agree) return 'as the classic engine would play';
  if (m.gap === null) return `the classic engine would play ${m.engine_name}; this point is next to no stone`;
  if (m.gap <= 0) return `the classic engine would play ${m.engine_name}; at a glance this point looks as good as the best`;
  return `the classic engine would play ${m.engine_name}; at a glance this point is worth ${m.gap} less than the best`;
}

function activate(mark, act) {
  mark.addEventListener('click', act);
  mark.addEventListener('keydown', (e) => { if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); act(); } });
}

export const Chart = { draw, markWords };
