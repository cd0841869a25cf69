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

// The engine is to play: nothing is worked out until its stone, and the
// strip says so rather than keep the words of a position left.
export function holdStanding() {
  asked.next();
  stopAsking(); // started again after the stone
  if ($('standing-strip').hidden) return;
  $('standing-text').textContent = 'Who is winning: after the engine\'s stone.';
  $('standing-x').style.width = '50%';
}

export async function askStanding() {
  const id = asked.next();
  stopAsking();
  const { game } = state;
  const strip = $('standing-strip'), words = $('standing-text'), bar = $('standing-x');
  strip.hidden = !$('standing').checked;
  if (strip.hidden) return;
  const end = Words.ending(game);
  if (end || !game.shown) {
    words.textContent = !end ? 'Who is winning: no stone yet.'
      : game.winLine ? `${Words.colour(game.last().stone)} won with five in a row.` : 'A draw: the board is full.';
    bar.style.width = end && game.winLine ? (game.last().stone === 'x' ? '100%' : '0%') : '50%';
    return;
  }
  // At once, so that the words of the position before never stay.
  words.textContent = 'Working out who is winning ...';
  bar.style.width = '50%';
  await new Promise((resolve) => setTimeout(resolve, pause));
  if (!asked.is(id)) return;
  const toMove = game.toMove();
  const proof = await ask('threats', game.text(), toMove, game.rule);
  if (!asked.is(id) || proof.stopped) return;
  if (!proof.error && Array.isArray(proof.win)) {
    const s = Words.proven(proof.win, proof.win_kind, toMove, game.size);
    words.textContent = s.text;
    words.title = s.text;
    bar.style.width = `${Math.round(100 * s.x)}%`;
    return;
  }
  // The review's judgement of the position: the same nodes, the same chance.
  const c = await ask('chance', game.text(), toMove, game.rule);
  if (!asked.is(id) || c.stopped) return;
  if (c.error) { words.textContent = ''; return; }
  const s = Words.judged(c, toMove);
  words.textContent = s.text;
  words.title = s.text;
  bar.style.width = `${Math.round(100 * s.x)}%`;
}

// Waiting on a long search: the strip says so.
export function standingWaits() {
  if (!$('standing-strip').hidden) $('standing-text').textContent = 'Who is winning: after the engine\'s stone.';
}
