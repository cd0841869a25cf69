// Who is winning the position shown, worked out by the second worker after
// the engine's stone: the proven win where there is one, the same answer as
// the review's (the module's threats), else the review's judgement of the
// position (the module's chance, the same nodes as the review's): x's
// chance, told as a judgement; and x's share of the bar. A
// new position, the engine's turn, or the switch turned off ends the work
// under way. It begins a moment after the position is shown, so that a
// quick click is answered with both cores free.
import { $, state } from './state.js';
import { ask, stopAsking, latest } from './engine-calls.js';
import { Words } from './words.js';

const pause = 300;
const asked = latest();

// The strip's words: a short verdict that fits its line, and, where there
// is more (the line, the depth, who is to play), the whole behind its Why
// button, shown below the strip over the board, which stays put.
function tell(short, full = short) {
  const words = $('standing-text'), open = $('standing-open'), more = $('standing-more');
  words.textContent = short;
  words.title = full;
  more.textContent = full;
  open.hidden = full === short;
  if (open.hidden) {
    more.hidden = true;
    open.setAttribute('aria-expanded', 'false');
  }
}

export function initStanding() {
  $('standing-open').addEventListener('click', () => {
    const more = $('standing-more'), open = $('standing-open');
    more.hidden = !more.hidden;
    open.setAttribute('aria-expanded', String(!more.hidden));
  });
}

// The engine is to play: nothing is worked out until its stone, and the
// strip says so rather than keep the words of a position left.
export function holdStanding() {
  asked.next();
  stopAsking(); // started again after the stone
  if ($('standing-strip').hidden) return;
  tell('Who is winning: after its stone');
  $('standing-x').style.width = '50%';
}

export async function askStanding() {
  const id = asked.next();
  stopAsking();
  const { game } = state;
  const strip = $('standing-strip'), bar = $('standing-x');
  strip.hidden = !$('standing').checked;
  if (strip.hidden) { $('standing-more').hidden = true; return; }
  const end = Words.ending(game);
  if (end || !game.shown) {
    tell(!end ? 'Who is winning: no stone yet.'
      : game.winLine ? `${Words.colour(game.last().stone)} won with five in a row.` : 'A draw: the board is full.');
    bar.style.width = end && game.winLine ? (game.last().stone === 'x' ? '100%' : '0%') : '50%';
    return;
  }
  // At once, so that the words of the position before never stay.
  tell('Working out who is winning ...');
  bar.style.width = '50%';
  await new Promise((resolve) => setTimeout(resolve, pause));
  if (!asked.is(id)) return;
  const toMove = game.toMove();
  const proof = await ask('threats', game.text(), toMove, game.rule);
  if (!asked.is(id) || proof.stopped) return;
  if (!proof.error && Array.isArray(proof.win)) {
    const s = Words.proven(proof.win, proof.win_kind, toMove, game.size);
    tell(s.short, s.text);
    bar.style.width = `${Math.round(100 * s.x)}%`;
    return;
  }
  // The review's judgement of the position: the same nodes, the same chance.
  const c = await ask('chance', game.text(), toMove, game.rule);
  if (!asked.is(id) || c.stopped) return;
  if (c.error) { tell(''); return; }
  const s = Words.judged(c, toMove);
  tell(s.short, s.text);
  bar.style.width = `${Math.round(100 * s.x)}%`;
}

// Waiting on a long search: the strip says so.
export function standingWaits() {
  if (!$('standing-strip').hidden) tell('Who is winning: after its stone');
}
