// The position drawn: the board with its marks, the status, the move list,
// the threats panel and the reasons panel, from the page's state. At every
// moment either the player can play or the engine is thinking, and the
// status says which.
import { $, state, view } from './state.js';
import { Moves } from './moves.js';
import { Notation } from './notation.js';
import { Reasons } from './reasons.js';
import { Words } from './words.js';
import { page } from './page.js';

const status = $('status');

const atPlayersTurn = () => state.game.atEnd() && state.game.toMove() === state.human;
// Whether a click on a free point plays: at the player's turn, or from an earlier move.
export const canPlay = () => state.ready && !state.linkOpening && !state.thinking && !state.game.isOver() &&
  (atPlayersTurn() || !state.game.atEnd());

function numbers() {
  const at = new Map(), game = state.game;
  if ($('numbers').checked) for (let i = 0; i < game.shown; ++i) at.set(`${game.moves[i].x},${game.moves[i].y}`, i + 1);
  return at;
}

// The strong level's reasons on the board: the line its search expects,
// numbered, where its reasons are shown and no threats are drawn.
function expectedLine() {
  const { reasons, game } = state;
  if (!$('reasons').checked || !reasons || !reasons.search || !Array.isArray(reasons.search.line)) return null;
  // The line from the position shown: the move played (or hinted) first.
  const line = reasons.search.line.filter(([x, y], i) => i > 0 || reasons.hint || !game.isFree(x, y));
  if (!line.length) return null;
  return { five: { x: [], o: [] }, four: { x: [], o: [] }, line, lineSide: reasons.side, forced: true, lineOnly: true };
}

export function drawBoard() {
  const threats = state.threats && ($('threats').checked || state.threats.lineOnly) ? state.threats : expectedLine();
  view.update(state.game, { numbers: numbers(), hint: state.hint, threats,
    forbidden: state.forbidden, turn: canPlay() ? state.game.toMove() : null });
}

export function statusText() {
  const { game, human, searching } = state;
  if (!state.ready) return 'Loading the engine ...';
  if (state.linkOpening) return 'Opening the game of the link ...';
  if (state.message) return state.message;
  const end = Words.ending(game);
  if (end) return end;
  if (state.thinking && searching)
    return `The strong level is thinking, ${Words.search(searching, game.toMove(), game.size)}. Play now makes it play ` +
      `${Notation.answer(searching.line[0], game.size)}.`;
  if (state.thinking) return 'The engine is thinking ...';
  if (!game.atEnd()) {
    const where = `Move ${game.shown} of ${game.moves.length}`;
    return game.toMove() === human
      ? `${where}: your turn, ${Words.colour(human)}. Play here to go on from this move; the engine answers.`
      : `${where}: ${Words.colour(game.toMove())} to play. Play a stone of ${Words.colour(game.toMove())}, the engine's side, ` +
        'here to go on from this move; then it is your turn.';
  }
  const last = game.last();
  if (last && last.by === 'engine')
    return `The engine played ${Notation.point(last.x, last.y, game.size)}. Your turn: ${Words.colour(human)}.`;
  return `Your turn: you play ${Words.colour(human)}.`;
}

export function showStatus() {
  // New words are read from their start (the status scrolls on a phone).
  const text = statusText();
  if (status.textContent !== text) {
    status.textContent = text;
    status.scrollTop = 0;
  }
}

export function render() {
  drawBoard();
  Moves.render($('moves'), state.game, (k) => page.goTo(k));
  renderReasons();
  renderThreats();
  showStatus();
}

const item = (text) => Object.assign(document.createElement('li'), { textContent: text });

function renderReasons() {
  const { reasons, game } = state;
  const shown = $('reasons').checked && reasons !== null;
  $('overlay').style.display = shown ? '' : 'none';
  $('reasons-text').hidden = !shown;
  if (!shown) return;
  $('reasons-legend').hidden = !!reasons.search;
  $('reasons-legend-strong').hidden = !reasons.search;
  if (reasons.search) {
    // The strong level's own reasons: its search, with no heat of the
    // engine's; its line is drawn on the board (drawBoard).
    $('overlay').style.display = 'none';
    const s = reasons.search, at = s.line && s.line.length ? Notation.answer(s.line[0], game.size) : '';
    $('reasons-lines').replaceChildren(...[
      `The strong level ${reasons.hint ? 'would play' : 'played'} ${at} for ${reasons.side}, ${Words.search(s, reasons.side, game.size)}.`,
      Words.standing(s, reasons.side, game.size).text].map(item));
    $('reasons-figures').replaceChildren(...[
      `Depth ${s.depth}: how many moves ahead the search looked.`,
      `${s.nodes} positions: how many it weighed.`,
      `Value ${s.value}: how it rates the position for ${reasons.side}, in hundredths of a stone's worth (a win beyond 29000).`,
    ].map(item));
    return;
  }
  const e = reasons.explanation, last = game.last();
  // The reasons are of the position before the engine's stone, which is drawn over as if free.
  Reasons.draw($('overlay'), e, game.size, (x, y) => game.isFree(x, y) ||
    (!reasons.hint && !!last && x === last.x && y === last.y));
  $('reasons-lines').replaceChildren(...Reasons.lines(e, game.size, reasons.threats, reasons.after).map(item));
  $('reasons-figures').replaceChildren(...Reasons.figures(e, game.size).map(item));
}

function renderThreats() {
  const shown = $('threats').checked && state.threats !== null && !state.threats.lineOnly;
  $('threats-text').hidden = !shown;
  if (shown) $('threats-lines').replaceChildren(...Words.threats(state.threats, state.game.toMove(), state.game.size).map(item));
}
