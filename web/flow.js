// The game's flow: a game started, the player's click and the engine's
// answer (its stone on the board first, all else after), stepping through
// the moves, Undo, Play now, and the changes of size, side, rule and level,
// asked first when a game is under way. What is shown beside the position
// comes after it: under renju black's forbidden points, the threats and the
// reasons when their switches are on, the saved game, the address, and who
// is winning.
import { $, state, view } from './state.js';
import { page } from './page.js';
import { call, callTelling, latest, stopMove, strongMoveUnderWay } from './engine-calls.js';
import { drawBoard, render, showStatus, canPlay } from './render.js';
import { holdStanding, askStanding, standingWaits } from './standing.js';
import { share } from './address.js';
import { keepGame } from './saved-panel.js';
import { showReviewed } from './review-panel.js';
import { keep, showThink, thinkMs, fitLevels, ruleOf } from './controls.js';
import { Game } from './game.js';
import { Moves } from './moves.js';
import { Sound } from './sound.js';
import { Words } from './words.js';

const moveAsked = latest(); // the engine's move: an answer for a game since left is dropped
const extrasAsked = latest();
const replyTimes = []; // milliseconds from a click to the engine's stone
window.fiverowReplyTimes = replyTimes;
const replyStarts = []; // the clicks' own times, from which they count
window.fiverowReplyStarts = replyStarts;

// What is shown beside the position, asked for after it is on the board:
// the threats when their switch is on, the engine's reasons for its move
// when theirs is, and, when the moves changed (record: 'push' or
// 'replace'), the saved game and the address.
export async function extras({ record = null } = {}) {
  const id = extrasAsked.next();
  const { game } = state;
  if (record) {
    keepGame();
    share(record === 'push');
  }
  const text = game.text(), toMove = game.toMove(), shown = game.shown, last = game.last();
  const freestyle = game.rule === 'freestyle';
  const wantThreats = $('threats').checked && freestyle && !game.isOver();
  // Black's forbidden points, marked while black is to move.
  const forbidden = game.rule === 'renju' && toMove === 'x' && !game.isOver() ? await forbiddenPoints(text) : null;
  if (!extrasAsked.is(id)) return;
  state.forbidden = forbidden;
  // A renju line of the review may end on black's only defence, a point
  // black may not play: drawn as forbidden, whoever is to move.
  const reviewLine = state.reviewLines.get(shown);
  if (game.rule === 'renju' && reviewLine && reviewLine.line.length % 2 === 0) {
    const [fx, fy] = reviewLine.line[reviewLine.line.length - 1];
    state.forbidden = new Map([...(forbidden || []), [`${fx},${fy}`, 'the only defence, which black may not play']]);
  }
  const wantReasons = $('reasons').checked && !state.hint && !!last && (last.by === 'engine' || !!state.review);
  // The position's threats serve the switch and the reasons' words alike: asked once.
  const here = wantThreats || wantReasons ? await call('threats', text, toMove) : null;
  if (!extrasAsked.is(id)) return;
  // The winning line drawn: a turning point's of the review, else the side to move's own.
  const shownLine = state.reviewLines.get(shown);
  state.threats = wantThreats && !here.error ? { ...here, line: shownLine ? shownLine.line : Array.isArray(here.win) ? here.win : null,
    lineSide: shownLine ? shownLine.side : toMove, forced: shownLine ? shownLine.forced : here.win_kind !== 'threats' } : null;
  // Under standard and renju, whose threats the switch does not show, a
  // turning point's line is drawn alone.
  if (!freestyle && shownLine)
    state.threats = { five: { x: [], o: [] }, four: { x: [], o: [] }, line: shownLine.line, lineSide: shownLine.side,
      forced: shownLine.forced, lineOnly: true };
  if (wantReasons && last.search) {
    state.reasons = { search: last.search, side: last.stone };
  } else if (wantReasons && freestyle) {
    // A move the strong level did not choose: the engine's view of it.
    const before = game.textBefore(), level = $('level').value === 'strong' ? 'classic' : $('level').value;
    const [d, t] = await Promise.all([call('decide', before, last.stone, level), call('threats', before, last.stone)]);
    if (!extrasAsked.is(id)) return;
    state.reasons = d.error ? null : { explanation: d.explanation, threats: t.error ? null : t, after: here.error ? null : here };
  } else if (!state.hint) state.reasons = null;
  if (!extrasAsked.is(id)) return;
  render();
  askStanding();
}

// Black's forbidden points on the board text: a Map "x,y" -> why, empty
// when the engine cannot tell them.
async function forbiddenPoints(text) {
  const r = await call('forbidden', text);
  return new Map(r.error ? [] : r.points.map(([x, y, why]) => [`${x},${y}`, why]));
}

// The engine's move when it is its turn at the end of the game.
export async function engineMove() {
  const { game } = state;
  if (!state.ready || state.linkOpening || game.isOver() || !game.atEnd() || game.toMove() === state.human) return;
  state.thinking = true;
  state.searching = null;
  const id = moveAsked.next();
  const text = game.text(), toMove = game.toMove(), level = $('level').value, rule = game.rule;
  // The strong level's progress: told in the status, its move played on Play now.
  const answer = callTelling('move', [text, toMove, level, thinkMs(), rule], (progress) => {
    if (!moveAsked.is(id)) return;
    state.searching = progress;
    showStatus();
  });
  // Asked first, all else after.
  holdStanding();
  if (level === 'strong') $('play-now').disabled = false;
  // The engine mostly answers within a frame: the board is drawn before the
  // next frame, with the engine's stone when it is there, so that nothing
  // the browser paints in between holds the answer back.
  let drawn = false;
  requestAnimationFrame(() => {
    if (drawn || !moveAsked.is(id)) return;
    showStatus();
    if (level === 'strong') standingWaits(); // a search that takes its time
    drawBoard();
  });
  let result = await answer;
  // Stopped: the best move of the last depth finished, or, before the
  // first, a move answered at once.
  if (result.stopped && moveAsked.is(id))
    result = state.searching ? { answer: state.searching.line[0], search: { ...state.searching, outcome: null, proof: null } }
      : await call('move', text, toMove, level, 0, rule);
  drawn = true;
  if (!moveAsked.is(id)) return;
  state.thinking = false;
  state.searching = null;
  $('play-now').disabled = true;
  if (result.error) { state.message = `The engine failed: ${result.error}`; return render(); }
  const [x, y] = result.answer;
  game.play(x, y, 'engine');
  // What was said while it thought (a hint asked too early, say) belonged
  // to the position before: the status comes back to the player's turn.
  state.message = '';
  if (result.search) game.last().search = result.search;
  drawBoard();
  showStatus();
  if ($('sound').checked) Sound.place();
  if (state.clickedAt) replyTimes.push(performance.now() - state.clickedAt);
  state.clickedAt = 0;
  setTimeout(() => { Moves.render($('moves'), game, goTo); extras({ record: 'push' }); }, 0);
}

// The engine's answer left unused (the game was left, or stepped back
// in): a strong search still running ends with its worker.
export function leaveThinking() {
  if (!state.thinking) return;
  moveAsked.next();
  state.thinking = false;
  state.searching = null;
  $('play-now').disabled = true;
  if (strongMoveUnderWay()) stopMove();
}

// What belonged to the position shown before: the message, the hint, the
// threats and the reasons.
export function shownChanged() {
  state.message = '';
  state.hint = null;
  state.reasons = null;
  state.threats = null;
}

// The game's moves changed: a review of the old ones no longer holds.
export function movesChanged() {
  shownChanged();
  state.review = null;
  state.reviewLines = new Map();
  $('review-chart').replaceChildren();
  $('review-summary').replaceChildren();
}

export function goTo(k) {
  leaveThinking(); // stepping away leaves the engine's answer unused
  state.game.goTo(k);
  shownChanged();
  if (state.review) showReviewed();
  render();
  extras();
}

// A position of this game from the browser's history: shown as it is, the
// address left as it was.
export function goToEntry(k) {
  leaveThinking();
  state.game.goTo(k);
  shownChanged();
  render();
  extras();
}

// A game on the board: size, moves ({x, y, by}), the record's players and
// the position shown; push: a new entry of the history, else this one;
// keptAs: the saved game it is; rule: the game's rule, which the rule
// control then shows.
export function start(size, moves, given = {}, shown = null, push = true, keptAs = null, rule = ruleOf()) {
  leaveThinking();
  state.savedId = keptAs;
  moveAsked.next(); // an answer still on its way is for the old game
  ++state.gameId;
  $('rule').value = rule;
  state.chosen.rule = rule;
  fitLevels();
  state.chosen.level = $('level').value;
  state.game = new Game(size, moves, 'record', rule);
  state.forbidden = null;
  if (shown !== null) state.game.goTo(shown);
  state.meta = given;
  // What the records and review panel said was of the game before, and the
  // offer of an unfinished game.
  $('record-status').textContent = '';
  $('come-back').hidden = true;
  movesChanged();
  state.human = $('side').value;
  $('size').value = String(size);
  view.build(size);
  render();
  engineMove();
  extras({ record: push ? 'push' : 'replace' });
}

export const newGame = () => { state.message = ''; $('games').replaceChildren(); start(+$('size').value, []); };

// A game with moves and no end yet: a change that ends it is asked first.
export const underway = () => state.game.moves.length > 0 && !state.game.isOver();

// The side and size a game went on from: the choices the controls show.
export function chooseGame(size, side) {
  $('side').value = side;
  state.chosen.side = side;
  state.chosen.size = String(size);
}

// The player's stone on the free point x, y, and what follows it; at, the
// time of the click that played it (the event's own, before any check).
function played(x, y, at = performance.now()) {
  const { game } = state;
  game.play(x, y, 'you');
  $('come-back').hidden = true; // a game of the board's own begun
  movesChanged();
  if ($('sound').checked) Sound.place();
  state.clickedAt = at;
  replyStarts.push(at);
  if (!game.isOver() && game.toMove() !== state.human) {
    engineMove(); // asked at once: nothing waits ahead of the decision
    return;
  }
  render();
  extras({ record: 'push' });
}

// Black's stone under renju: a forbidden point is refused with its reason.
async function playBlack(x, y, at) {
  const { game } = state, text = game.text(), gameId = state.gameId;
  const forbidden = await forbiddenPoints(text);
  // The position changed meanwhile (a second click, a step): this click is dropped.
  if (state.game !== game || state.gameId !== gameId || game.text() !== text || !canPlay()) return;
  const why = forbidden.get(`${x},${y}`);
  if (!why) return played(x, y, at);
  state.forbidden = forbidden;
  state.message = Words.forbidden(why, [x, y], game.size);
  render();
}

export function initFlow() {
  // The flow leads: what the panels, the address and the drawing may ask of it.
  Object.assign(page, { goTo, goToEntry, start, chooseGame, extras, underway });
  state.chosen = { size: $('size').value, side: $('side').value, level: $('level').value, rule: $('rule').value };
  $('board').addEventListener('click', (event) => {
    const b = event.target.closest('.point');
    // Where nothing can be played, the status already says why (loading, thinking, the end).
    if (!b || !canPlay()) return;
    const x = +b.dataset.x, y = +b.dataset.y, { game } = state;
    if (!game.isFree(x, y)) return;
    if (game.rule === 'renju' && game.toMove() === 'x') return playBlack(x, y, event.timeStamp);
    played(x, y, event.timeStamp);
  });

  // The arrow keys move between the points; Enter or Space plays, as on any button.
  $('board').addEventListener('keydown', (event) => {
    const b = event.target.closest('.point');
    const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    if (!b || !steps[event.key]) return;
    event.preventDefault();
    const n = state.game.size;
    const x = Math.min(n - 1, Math.max(0, +b.dataset.x + steps[event.key][0]));
    const y = Math.min(n - 1, Math.max(0, +b.dataset.y + steps[event.key][1]));
    b.tabIndex = -1;
    const next = view.point(x, y);
    next.tabIndex = 0;
    next.focus();
  });

  for (const what of ['first', 'back', 'forward', 'last'])
    $(what).addEventListener('click', () => goTo(Moves.target(state.game, what)));
  document.addEventListener('keydown', (event) => {
    const k = Moves.target(state.game, event.key);
    if (k === null || ['INPUT', 'TEXTAREA', 'SELECT'].includes(document.activeElement.tagName)) return;
    event.preventDefault();
    goTo(k);
  });

  // A change of size, side or rule ends the game on the board: asked first when it is under way.
  for (const what of ['size', 'side', 'rule'])
    $(what).addEventListener('change', () => {
      const text = what === 'size' ? `a new game on ${$('size').value} by ${$('size').value}`
        : what === 'rule' ? `a new game under ${$('rule').value}`
          : `a new game as ${Words.colour($('side').value)}`;
      if (underway() && !window.confirm(`Start ${text}? The game on the board ends (Undo cannot bring it back; its link stays in the browser's history).`)) {
        $(what).value = state.chosen[what];
        return;
      }
      state.chosen[what] = $(what).value;
      if (what === 'rule') fitLevels();
      keep();
      newGame();
    });
  // A new game, and a level changed mid-game, are asked first too.
  $('new-game').addEventListener('click', () => {
    if (underway() && !window.confirm('Start a new game? The game on the board ends (Undo cannot bring it back; ' +
      'its link stays in the browser\'s history).')) return;
    newGame();
  });
  $('level').addEventListener('change', () => {
    const level = $('level').value;
    if (underway()) {
      if (!window.confirm(`Play on at the ${level} level? The engine plays at it from its next move; the game on the board goes on.`)) {
        $('level').value = state.chosen.level;
        return;
      }
      state.message = `From its next move the engine plays at the ${level} level.`;
      render();
    }
    state.chosen.level = level;
    showThink();
    keep();
  });

  // Undo takes back to the player's previous turn: the engine's stone and the player's.
  $('undo').addEventListener('click', () => {
    const { game } = state;
    const target = game.undoTarget(state.human);
    if (target === null) {
      state.message = game.moves.length ? 'There is no earlier turn of yours to go back to.' : 'There is no move to undo.';
      return render();
    }
    leaveThinking();
    game.takeBackTo(target);
    movesChanged();
    render();
    extras({ record: 'push' });
  });

  // Play now: the strong level's best move so far (engineMove plays it).
  $('play-now').addEventListener('click', () => {
    if (state.thinking) stopMove();
  });
}
