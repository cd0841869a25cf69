// The review panel: the chart of who holds a win and of x's judged chance
// by move, the turning points with their winning lines on the board, the
// loser's turning point and each side's summary, and at the move shown
// what the review says of it. The review works in the engine's worker and
// shows its progress, so that the page stays usable meanwhile.
import { $, state } from './state.js';
import { call, callTelling } from './engine-calls.js';
import { render } from './render.js';
import { page } from './page.js';
import { keep } from './controls.js';
import { recordMeta } from './records-panel.js';
import { Chart } from './chart.js';
import { Records } from './records.js';
import { Words } from './words.js';

// What the review says of the move shown, in the status.
export function showReviewed() {
  const { game } = state;
  const next = state.review.find((o) => o.type === 'move' && o.move === game.shown);
  if (next) state.message = Words.reviewed(next, game.size, game.winLine !== null, game.moves[next.move - 1].by === 'engine');
}

// A turning point: a losing move shows the win it allowed, from the
// position after it; a missed win, the win the mover had, from the position
// before it.
function turningLine(move) {
  const m = state.review.find((o) => o.type === 'move' && o.move === move);
  if (!m) return;
  if ((m.losing_move || m.lost_at_latest) && m.losing && Array.isArray(m.losing.line)) {
    state.reviewLines.set(move, { line: m.losing.line, side: Words.other(m.side), forced: m.losing.kind !== 'threats' });
    page.goTo(move);
    if (m.losing.held_by) state.hint = m.losing.held_by;
  } else if (m.missed_win && m.win_before && m.win_before.line) {
    state.reviewLines.set(move - 1, { line: m.win_before.line, side: m.side, forced: m.win_before.kind !== 'threats' });
    page.goTo(move - 1);
  }
  $('threats').checked = true;
  keep();
  page.extras();
  $('board-frame').scrollIntoView({ block: 'nearest' });
}

async function reviewGame() {
  const { game } = state;
  if (!game.moves.length) { $('record-status').textContent = 'There is no move to review.'; return; }
  const sgf = await Records.write(call, game, 'sgf', recordMeta());
  if (sgf.error) return;
  const started = performance.now();
  const bar = $('review-progress'), button = $('review');
  bar.value = 0;
  bar.hidden = false;
  button.disabled = true;
  const objects = await callTelling('review', [sgf.text, ''], (p) => { bar.value = Math.floor((100 * p.done) / p.all); });
  bar.hidden = true;
  button.disabled = false;
  window.fiverowReviewMs = performance.now() - started;
  if (objects.error) { $('record-status').textContent = objects.error; return; }
  if (game !== state.game) return; // another game meanwhile
  state.review = objects;
  const moves = objects.filter((o) => o.type === 'move');
  const summary = objects.find((o) => o.type === 'game');
  Chart.draw($('review-chart'), moves, game.moves.length, summary, (k) => {
    page.goTo(k);
    $('board-frame').scrollIntoView({ block: 'nearest' });
  }, turningLine, (k) => game.moves[k - 1].by === 'engine');
  // In a game played on the page, the engine's side is told its facts alone.
  const engineSide = (side) => game.moves.some((m) => m.stone === side && m.by === 'engine') &&
    !game.moves.some((m) => m.stone === side && m.by === 'you');
  const turn = Words.turningPoint(summary.turning_point, moves, game.size);
  $('review-summary').replaceChildren(...(turn ? [turn] : []).concat(['x', 'o'].map((side) =>
    Words.reviewSummary(summary[side], side, summary.turning_points[side], engineSide(side))))
    .map((text) => Object.assign(document.createElement('p'), { textContent: text })));
  showReviewed();
  render();
}

export function initReview() {
  $('review').addEventListener('click', reviewGame);
}
