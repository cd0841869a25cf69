// The saved games panel: every game with a move of yours is kept as it
// goes, and listed to open (and play on), download as SGF, or delete.
import { $, state } from './state.js';
import { call } from './engine-calls.js';
import { byKey, byOfKey } from './address.js';
import { page } from './page.js';
import { recordMeta, download, resultOf } from './records-panel.js';
import { Game } from './game.js';
import { Records } from './records.js';
import { Saved } from './saved.js';

// The game on the board kept, where a move of it is yours.
export function keepGame() {
  const { game } = state;
  if (!game.moves.some((m) => m.by === 'you')) return;
  if (!state.savedId) state.savedId = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 8)}`;
  const m = recordMeta(), now = new Date();
  const local = new Date(now.getTime() - now.getTimezoneOffset() * 60000).toISOString().slice(0, 16);
  const kept = Saved.put({ id: state.savedId, saved: local, size: game.size, moves: game.moves.map((p) => [p.x, p.y]),
    by: byKey(game.moves), black: m.black, white: m.white, result: Records.result(m.result) || '', rule: game.rule });
  renderSaved(kept ? '' : 'This browser keeps no games: its storage is off or full.');
}

export function renderSaved(note = '') {
  const games = Saved.list();
  $('saved-status').textContent = note || (games.length ? `The last ${Saved.MOST} games you played here are kept in ` +
    'this browser.' : `No game kept yet: the games you play here are kept as you play, the last ${Saved.MOST}.`);
  const button = (text, words, act) => {
    const b = Object.assign(document.createElement('button'), { type: 'button', textContent: text });
    b.setAttribute('aria-label', `${text}: ${words}`);
    b.addEventListener('click', act);
    return b;
  };
  $('saved-list').replaceChildren(...games.map((g) => {
    const li = document.createElement('li'), words = Saved.describe(g);
    li.dataset.id = g.id;
    li.append(Object.assign(document.createElement('span'), { textContent: words }), ' ',
      button('Open', words, () => openSaved(g)),
      button('Download SGF', words, () => downloadSaved(g)),
      button('Delete', words, () => {
        Saved.remove(g.id);
        if (g.id === state.savedId) state.savedId = null;
        renderSaved();
      }));
    return li;
  }));
}

const savedMoves = (g) => g.moves.map(([x, y], i) => ({ x, y, by: byOfKey[g.by[i]] || 'record' }));

function openSaved(g) {
  if (g.id !== state.savedId && page.underway() && !window.confirm('Open the saved game? The game on the board ends ' +
    '(it stays among the saved games if you played a move in it).')) return;
  state.message = '';
  $('games').replaceChildren();
  // You play the side of your moves; in a game with none of yours, the side to move.
  const yours = [...g.by].findIndex((b) => b === 'y');
  page.chooseGame(g.size, yours >= 0 ? (yours % 2 === 0 ? 'x' : 'o') : (g.moves.length % 2 === 0 ? 'x' : 'o'));
  page.start(g.size, savedMoves(g), { black: g.black, white: g.white, date: g.saved.slice(0, 10) }, null, true, g.id,
    g.rule || 'freestyle');
}

// On the bare address, the newest saved game, where it is not finished, is
// offered to go on with.
export function offerUnfinished() {
  const g = Saved.list()[0], offer = $('come-back');
  offer.hidden = !g || new Game(g.size, savedMoves(g), 'record', g.rule || 'freestyle').isOver();
  if (offer.hidden) return;
  $('come-back-words').textContent = `Your last game here is not finished (${Saved.describe(g)}).`;
  $('come-back-open').onclick = () => { offer.hidden = true; openSaved(g); };
}

async function downloadSaved(g) {
  const kept = new Game(g.size, savedMoves(g), 'record', g.rule || 'freestyle');
  const r = await Records.write(call, kept, 'sgf',
    { black: g.black, white: g.white, result: resultOf(kept), date: g.saved.slice(0, 10) });
  if (r.error) { $('saved-status').textContent = r.error; return; }
  const name = `fiverow-${g.saved.slice(0, 16).replace(/[T:]/g, '-')}.sgf`;
  download(r.text, name);
  $('saved-status').textContent = `The game was saved as ${name}.`;
}
