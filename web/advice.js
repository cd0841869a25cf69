// What the page advises on request: the hint (the level's own move for the
// side to move, and whether it stops the opponent's win by fours) and the
// move the engine expects (the next of the line its search expected when
// it played, else the strong level's choice for that side, worked out by
// the second worker).
import { $, state } from './state.js';
import { call, ask } from './engine-calls.js';
import { render } from './render.js';
import { thinkMs } from './controls.js';
import { Notation } from './notation.js';
import { Words } from './words.js';

// Why no advice can be given now, in a player's words; null when it can.
function notNow(what) {
  const { game } = state;
  if (!state.ready) return `The engine is still loading: ask for ${what} in a moment.`;
  if (state.thinking) return `The engine is thinking: ask for ${what} after its stone.`;
  if (game.isOver()) return `The game is over: there is no move left for ${what}. Start a new game, or step back through this one.`;
  return null;
}

async function hint() {
  const { game } = state;
  const why = notNow('a hint');
  if (why) { state.message = why; return render(); }
  const text = game.text(), side = game.toMove(), shown = game.shown, strong = $('level').value === 'strong';
  const moved = () => shown !== game.shown || text !== game.text() || game !== state.game;
  if (strong) { state.message = 'The strong level is working out a hint ...'; render(); }
  // The strong level's hint is its own move, with its search for reasons;
  // the threats told with it are freestyle's, asked only under freestyle.
  const [d, t] = await Promise.all([strong ? call('move', text, side, 'strong', thinkMs(), game.rule)
    : call('decide', text, side, $('level').value),
  game.rule === 'freestyle' ? call('threats', text, side) : { error: 'the threats are freestyle\'s' }]);
  if (moved()) return; // the position changed meanwhile
  if (d.error) { state.message = `The engine failed: ${d.error}`; return render(); }
  state.hint = d.answer;
  state.reasons = strong ? { search: d.search, side, hint: true } : { explanation: d.explanation, threats: t.error ? null : t, hint: true };
  const at = Notation.answer(d.answer, game.size), who = side === state.human ? 'you' : side, you = Words.other(side);
  // The level that chose it: the review compares with the classic engine.
  const level = $('level').value, chooser = level === 'classic' ? 'the classic engine' : `the ${level} level`;
  let advice = `Hint: ${chooser} would play ${at} for ${side}.`;
  if (!strong && d.explanation.reason === 'opening')
    advice = `Hint: on an empty board the engine opens at a random point of ${Words.openingArea(game.size)}; here ${at}.`;
  if (!t.error && Array.isArray(t.win)) advice += ` ${who === 'you' ? 'You win' : `${side} wins`} by ${t.win_kind || 'fours'}: ` +
    `${Words.lineWords(side, t.win, game.size, t.win_kind !== 'threats')}.`;
  else if (!t.error && (t.five[you].length || Array.isArray(t.threat))) {
    // Whether the move told stops the opponent's win by fours.
    const after = await call('threats', game.textWith(state.hint[0], state.hint[1], side), you);
    if (moved()) return;
    advice += !after.error && Array.isArray(after.win)
      ? ` It does not stop ${you}: ${Words.winByFours(you, after.win, game.size, after.win_kind || 'fours')}.`
      : ` ${you} threatens to win: ${who === 'you' ? 'you' : side} must stop it, and ${at} does.`;
  }
  state.message = advice;
  render();
}

async function expected() {
  const { game } = state;
  const why = notNow('the expected move');
  if (why) { state.message = why; return render(); }
  const text = game.text(), side = game.toMove(), shown = game.shown, last = game.last();
  const who = side === state.human ? 'you' : side, size = game.size;
  const pointName = (p) => Notation.answer(p, size);
  if (last && last.search && last.search.line.length >= 2) {
    const line = last.search.line;
    state.hint = line[1];
    state.message = `The engine expects ${who} to play ${pointName(line[1])}` +
      (line.length >= 3 ? `, and then plays ${pointName(line[2])}` : '') +
      ` (the line its search expected when it played ${pointName(line[0])}).`;
    return render();
  }
  state.message = 'The strong level is working out the move it expects ...';
  render();
  const r = await ask('move', text, side, 'strong', 1000, game.rule);
  if (shown !== game.shown || text !== game.text() || game !== state.game || r.stopped) return;
  if (r.error) { state.message = `The engine failed: ${r.error}`; return render(); }
  state.hint = r.answer;
  state.message = `The strong level expects ${who} to play ${pointName(state.hint)}, ${Words.search(r.search, side, size)}.`;
  render();
}

export function initAdvice() {
  $('hint').addEventListener('click', hint);
  $('expected').addEventListener('click', expected);
}
