// The review's chart, one column a move: a strip above that shows who holds
// a forced win before each move (the mover's colour), the turning points (a
// side's first missed win, first losing move and the move it was lost by at
// the latest, and the loser's judged turning point) as triangles on it, and
// below, x's chance to win after each move as the strong level judges it,
// from 0 to 100 %, a mark a move at the chance it left, ringed by how much
// it lost (an inaccuracy, a mistake, a blunder), with the moves numbered
// along the bottom. A click on
// a mark or a triangle goes to that move; onTurning(move) is told of a
// turning point. byEngine(move): whether the engine played it on the page.
import { Svg } from './svg.js';

const element = Svg.element;
const rings = { inaccuracy: '#b08c00', mistake: '#d06000', blunder: '#c00000', 'losing move': '#c00000', 'missed win': '#c00000' };

function draw(svg, moves, total, game, goTo, onTurning, byEngine = () => false) {
  svg.replaceChildren();
  // The labels left of the plot take the page's ink (the chart's own colour,
  // light on the dark page), with room for the longest of them.
  const width = 600, height = 200, left = 78, top = 34, plot = height - top - 26;
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  const step = (width - left - 10) / Math.max(1, total);
  const px = (move) => left + step * (move - 0.5);
  const py = (percent) => top + plot - (plot * percent) / 100;
  element('rect', { x: left, y: top, width: width - left - 10, height: plot, fill: '#f7f7f7', stroke: '#999' }, svg);
  element('line', { x1: left, x2: width - 10, y1: py(50), y2: py(50), stroke: '#bbb', 'stroke-dasharray': '3 3' }, svg);
  const label = (x, y, text) => { element('text', { x, y, 'text-anchor': 'end', 'font-size': 11, fill: 'currentColor' }, svg).textContent = text; };
  label(left - 4, 24, 'holds a win');
  label(left - 4, py(100) + 8, 'x wins');
  label(left - 4, py(50) + 4, 'even');
  label(left - 4, py(0), 'o wins');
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
  // x's chance from the start (at the left edge) through every move.
  const chances = game.x_chances || [];
  if (chances.length)
    element('polyline', { class: 'chance', fill: 'none', stroke: '#444', 'stroke-width': 1.5,
      points: chances.map((c, k) => `${k === 0 ? left : px(k)},${py(c)}`).join(' ') }, svg);
  for (const m of moves) {
    const x = m.chance_after === null ? 50 : m.side === 'x' ? m.chance_after : 100 - m.chance_after;
    const ring = rings[m.mark];
    const mark = element('circle', { class: `mark${m.mark ? ` ${m.mark.replace(' ', '-')}` : ''}`, 'data-move': m.move, cx: px(m.move), cy: py(x),
      r: Math.min(ring ? 5 : 4, Math.max(2.5, step / 2)), fill: m.side === 'x' ? '#202020' : '#fafafa',
      stroke: ring || '#202020', 'stroke-width': ring ? 2 : 1, tabindex: 0,
      role: 'button', 'aria-label': `move ${m.move}, ${m.side}: ${markWords(m, byEngine(m.move))}` }, svg);
    element('title', {}, mark).textContent = mark.getAttribute('aria-label');
    activate(mark, () => goTo(m.move));
  }
  const turns = [];
  for (const side of ['x', 'o'])
    for (const [why, move] of [['missed_win', game.turning_points[side].missed_win], ['losing_move', game.turning_points[side].losing_move],
      ['lost_at_latest', game.turning_points[side].lost_at_latest]])
      if (move !== null && move !== undefined) turns.push({ side, why, move });
  const judged = game.turning_point;
  if (judged && judged.by === 'judgement') turns.push({ side: judged.side, why: 'judged', move: judged.move });
  const says = { losing_move: 'the losing move', missed_win: 'a win missed', lost_at_latest: 'lost by this move at the latest',
    judged: 'the judged turning point, not proven' };
  const fills = { losing_move: '#c00000', missed_win: '#e69500', lost_at_latest: '#c00000', judged: '#8a4fbf' };
  for (const { side, why, move } of turns) {
    const x = px(move);
    const t = element('polygon', { class: 'turning', 'data-turning': move, 'data-why': why,
      points: `${x - 6},2 ${x + 6},2 ${x},12`, fill: fills[why], tabindex: 0, role: 'button',
      'aria-label': `turning point, move ${move}, ${side}: ${says[why]}` }, svg);
    element('title', {}, t).textContent = t.getAttribute('aria-label');
    activate(t, () => { goTo(move); onTurning(move); });
  }
}

// A chance in percent as the page writes it: 55.2 %.
const percent = (p) => `${p.toFixed(1)} %`;

// What a move's mark says of it: the chance it kept or lost, as judged.
function markWords(m, engine) {
  if (m.after_end) return 'played after the game had ended';
  const who = engine ? 'the engine\'s move' : m.scripted ? 'an opening move the record set' : null;
  if (m.mark === null || m.mark === undefined) return who || 'not judged';
  const chance = `${m.side}'s chance ${percent(m.chance_before)} to ${percent(m.chance_after)}`;
  const mark = m.mark === 'best' ? 'the strong level\'s own move'
    : m.mark === 'good' ? 'a good move'
      : m.mark === 'losing move' || m.mark === 'missed win'
        ? `the ${m.mark}, proven${m.advice_name ? `; instead ${m.advice_name}` : ''}`
        : m.strong_loses
          ? `${m.mark === 'inaccuracy' ? 'an' : 'a'} ${m.mark}; ${m.advice_name ? `instead ${m.advice_name}` : `the strong level's ${m.strong_name} loses`}`
          : `${m.mark === 'inaccuracy' ? 'an' : 'a'} ${m.mark}; the strong level plays ${m.advice_name || m.strong_name}`;
  return `${who ? `${who}, ` : ''}${mark}: ${chance}`;
}

function activate(mark, act) {
  mark.addEventListener('click', act);
  mark.addEventListener('keydown', (e) => { if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); act(); } });
}

export const Chart = { draw, markWords };
