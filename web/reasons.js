// The engine's reasons, from the explanation it gives of a decision (the
// document of fiverow --explain --json): drawn over the board as a heat map,
// the points it played out and the line it expects (dashed rings, so that
// they are never taken for stones or move numbers), and told in a player's
// words, the figures kept for the Details.
import { Notation } from './notation.js';
import { Svg } from './svg.js';
import { Words } from './words.js';

const element = Svg.element;

// isFree(x, y): whether a point is free now. The explanation is of the
// position before the engine's stone, so the heat and the expected line
// are drawn on the points still free: the stones stay visible.
function draw(svg, e, size, isFree) {
  svg.replaceChildren();
  svg.setAttribute('viewBox', `0 0 ${size} ${size}`);
  const heat = element('g', { class: 'heat', opacity: '0.55' }, svg);
  for (const h of e.greedy_totals)
    if (isFree(h.point[0], h.point[1]))
      element('rect', { class: 'heat-cell', x: h.point[0], y: h.point[1], width: 1, height: 1, fill: h.colour }, heat);
  for (const p of e.chosen_line) {
    if (!isFree(p.point[0], p.point[1])) continue;
    element('circle', { class: 'expected', cx: p.point[0] + 0.5, cy: p.point[1] + 0.5, r: 0.3,
      fill: 'none', stroke: p.side === 'x' ? '#202020' : '#ffffff', 'stroke-width': 0.07,
      'stroke-dasharray': '0.12 0.08' }, svg);
  }
  // Around the ring of the last move (0.47, drawn above this layer), so that
  // both show where the engine's move is the last one.
  if (e.answer)
    element('circle', { class: 'answer-mark', cx: e.answer[0] + 0.5, cy: e.answer[1] + 0.5,
      r: 0.56, fill: 'none', stroke: '#00a000', 'stroke-width': 0.09 }, svg);
  for (const c of e.candidates || [])
    if (c.point)
      element('circle', { class: 'candidate-mark', cx: c.point[0] + 0.82, cy: c.point[1] + 0.18, r: 0.12,
        fill: '#0b5394' }, svg);
}

const has = (list, p) => !!p && list.some(([x, y]) => x === p[0] && y === p[1]);
const named = (p, size) => (p ? Notation.point(p[0], p[1], size) : 'none');

// What the engine saw, as a player says it. threats: the threats of the
// position it decided on (the page's threats document), after: those of
// the position its move made when it is on the board; either may be null.
function lines(e, size, threats, after) {
  const point = (p) => named(p, size);
  const me = e.side, you = me === 'x' ? 'o' : 'x', at = point(e.answer);
  if (e.reason === 'opening')
    return [`The board was empty: the engine opens at a random point of ${Words.openingArea(size)}; here ${at}.`];
  const out = [];
  if (threats) {
    if (has(threats.five[me], e.answer)) out.push(`${at} makes five in a row.`);
    else if (has(threats.five[you], e.answer)) out.push(`${you} threatened five at ${at}, so the engine blocked.`);
    else if (Array.isArray(threats.win) && has([threats.win[0]], e.answer))
      out.push(`${Words.winByFours(me, threats.win, size)}; ${at} is its first move.`);
    else if (has(threats.four[me], e.answer)) {
      const fives = after ? after.five[me] : [];
      out.push(fives.length >= 2 ? `${at} makes an open four: ${me} can make five at ${fives.map(point).join(' and ')}, ` +
        `and ${you} cannot stop both.` : fives.length === 1 ? `${at} makes a four: ${you} must answer at ${point(fives[0])}.`
        : `${at} makes a four: ${you} must answer it.`);
    }
    else if (Array.isArray(threats.threat))
      out.push(`${you} had a win by ${threats.threat_kind || 'fours'} (${Words.lineWords(you, threats.threat, size, threats.threat_kind !== 'threats')}); ${at} is the engine's answer to it.`);
  }
  if (e.reason === 'greedy_only') out.push(`At the beginner level the engine plays the point that looks best right now, ${at}, without looking ahead.`);
  else if (e.strength_gate_decided) out.push(`${at} looked far stronger than any other point at once, so the engine played it without looking further.`);
  else if (e.reason === 'best_line') {
    const n = (e.candidates || []).filter((c) => c.point).length;
    out.push(`The engine played out its ${n} most promising ${n === 1 ? 'point' : 'points'} ${e.depth} moves ahead; ` +
      `the line from ${at} ended best for it.`);
  } else if (e.reason === 'fall_back')
    out.push(`None of the lines it played out ended well, so it played the point that looks best at a glance, ${at}.`);
  return out;
}

// What chose the engine's move, and what ended its playing out of lines.
const chosenBy = {
  best_line: 'the line it played out that ended best for it',
  strength_gate: 'how far better it looked at a glance than every other point, enough to play it at once',
  fall_back: 'how it looks at a glance, as no line it played out ended well',
  greedy_only: 'how it looks at a glance alone, as the beginner level plays',
  opening: 'a random draw, the board being empty',
};
const stoppedBy = {
  five_examined: 'It played out five points, as many as it ever does.',
  clear_win: 'It stopped playing out points at a line that clearly wins.',
  time_budget: 'It stopped playing out points when its time ran out.',
};
const ended = (d) => (d > 0 ? `${d} in the engine's favour` : d < 0 ? `${-d} against the engine` : 'even');

// The figures behind the words, each with what it means.
function figures(e, size) {
  const point = (p) => named(p, size);
  const best = e.greedy_best, out = [];
  out.push(`The engine's move, ${point(e.answer)}, was chosen by ${chosenBy[e.reason] || e.reason}.`);
  out.push(`At a glance ${point(best.point)} looks best, worth ${best.total} ` +
    `(${best.attack} for the rows it builds, ${best.defence} for the rows it blocks).`);
  if (e.depth !== null) out.push(`It looked ${e.depth} moves ahead.`);
  const played = (e.candidates || []).filter((c) => c.point);
  if (played.length) out.push('A line played out ends worth what the engine\'s rows there build less what the other side\'s do:');
  for (const c of played)
    out.push(`line ${c.slot}, from ${point(c.point)}: ${ended(c.difference)}` +
      `${c.slot === e.chosen_slot ? ', the line it chose' : ''}.`);
  if (e.stopped_by && stoppedBy[e.stopped_by]) out.push(stoppedBy[e.stopped_by]);
  return out;
}

export const Reasons = { draw, lines, figures };
