// The review panel: the chart of who holds a win and of every move's
// difference, the turning points with their winning lines on the board,
// each side's summary, and at the move shown what the review says of it.
import { $, state } from './state.js';
import { call } from './engine-calls.js';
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
  if (m.losing_move && m.losing && Array.isArray(m.losing.line)) {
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
  if (game.rule !== 'freestyle') {
    $('record-status').textContent = `The review judges freestyle games: this one is played under ${game.rule}.`;
    return;
  }
  const sgf = await Records.write(call, game, 'sgf', recordMeta());
  if (sgf.error) return;
  const started = performance.now();
  const objects = await call('review', sgf.text, '');
  window.fiverowReviewMs = performance.now() - started;
  if (objects.error) { $('record-status').textContent = objects.error; return; }
  if (game !== state.game) return; // another game meanwhile
  state.review = objects;
  const moves = objects.filter((o) => o.type === 'move');
  const summary = objects.find((o) => o.type === 'game');
  Chart.draw($('review-chart'), moves, game.moves.length, summary.turning_points, (k) => {
    page.goTo(k);
    $('board-frame').scrollIntoView({ block: 'nearest' });
  }, turningLine, (k) => game.moves[k - 1].by === 'engine');
  // In a game played on the page, the engine's side is told its facts alone.
  const engineSide = (side) => game.moves.some((m) => m.stone === side && m.by === 'engine') &&
    !game.moves.some((m) => m.stone === side && m.by === 'you');
  $('review-summary').replaceChildren(...['x', 'o'].map((side) => Object.assign(document.createElement('p'),
    { textContent: Words.reviewSummary(summary[side], side, summary.turning_points[side], engineSide(side)) })));
  showReviewed();
  render();
}

export function initReview() {
  $('review').addEventListener('click', reviewGame);
}
