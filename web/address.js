// The address holds the game: each new position is an entry of the
// browser's history (Back steps through the game's positions, Undo's
// among them), each with the share link of the game as it was then, and a
// share link opens its game.
import { $, state } from './state.js';
import { call, latest } from './engine-calls.js';
import { render } from './render.js';
import { page } from './page.js';
import { Records } from './records.js';

// The moves of a game as a key: a history entry's game is this game's when
// its key begins this one's.
export const movesKey = (moves) => moves.map((m) => `${m.x},${m.y};`).join('');
// Who played each move (you, the engine, the record), a letter each: an
// entry of the history brings the game back with its players.
export const byKey = (moves) => moves.map((m) => m.by[0]).join('');
export const byOfKey = { y: 'you', e: 'engine', r: 'record' };

export function share(push) {
  const { game } = state;
  // A link that cannot be read stays in the address, to be copied and
  // mended, until the first move of a game.
  if (state.badLink && !game.moves.length) return;
  state.badLink = false;
  const entry = { fiverow: state.gameId, shown: game.shown, moves: movesKey(game.moves), by: byKey(game.moves), kept: state.savedId };
  const set = (fragment) => {
    const url = `${location.pathname}${location.search}${fragment}`;
    if (push && !(history.state && history.state.fiverow === state.gameId && history.state.moves === entry.moves))
      history.pushState(entry, '', url);
    else history.replaceState(entry, '', url);
  };
  if (!game.moves.length) return set(Records.fragment(game.size, '', game.rule));
  Records.write(call, game, 'moves').then((r) => { if (!r.error) set(Records.fragment(game.size, r.text, game.rule)); });
}

// What a player can do with a link that cannot be read.
const mendWords = 'The link stays in the address: mend its moves after "moves=" (as in ' +
  '#n=15&moves=h8i9j10) and open it again, or play on this empty board.';

// The reading's error in a player's words: "at move 1, the column 'z' ...",
// without the game's number that a file of many games needs.
function movesError(error) {
  const m = /^game \d+: move (\d+): (.*?)\.?$/.exec(error);
  return m ? `at move ${m[1]}, ${m[2]}` : error.replace(/^game \d+: /, '').replace(/\.$/, '');
}

// A share link opens its game at its last move (or at the position its
// history entry holds); a malformed one gets a message and an empty board.
const linkAsked = latest(); // a later entry shown meanwhile wins
export async function openLink(shown = null) {
  const id = linkAsked.next();
  const link = Records.parseFragment(location.hash);
  // Until its moves are read, the board is not yet the link's game: no
  // turn is told, and neither a click nor the engine plays.
  state.linkOpening = !!(link && !link.error && link.moves);
  if (state.linkOpening) {
    try {
      await openMoves(link, id, shown);
    } finally {
      if (linkAsked.is(id) && state.linkOpening) { state.linkOpening = false; render(); }
    }
    return;
  }
  if (link === null) { $('games').replaceChildren(); return page.start(+$('size').value, [], {}, null, false); }
  // A malformed link: its message and an empty board, with the first move yours.
  if (link.error) {
    $('side').value = 'x';
    state.badLink = true;
    page.start(+$('size').value, [], {}, null, false);
    state.message = `${link.error} ${mendWords}`;
    return render();
  }
  if (!link.moves) return page.start(link.size, [], {}, null, false, null, link.rule);
}

async function openMoves(link, id, shown) {
  const read = await Records.read(call, link.moves, { size: link.size, rows: 'bottom' });
  if (!linkAsked.is(id)) return;
  state.linkOpening = false;
  if (read.error) {
    $('side').value = 'x';
    state.badLink = true;
    page.start(link.size, [], {}, null, false, null, link.rule);
    state.message = `The link's moves cannot be read: ${movesError(read.error)}. ${mendWords}`;
    return render();
  }
  state.message = '';
  // The history entry's players, where it is of these moves (Back, a reload).
  const entry = history.state;
  const by = entry && typeof entry.by === 'string' && entry.by.length === read.game.moves.length ? entry.by : '';
  const moves = read.game.moves.map((m, i) => ({ ...m, by: byOfKey[by[i]] || 'record' }));
  const at = shown === null ? moves.length : shown;
  page.chooseGame(link.size, at % 2 === 0 ? 'x' : 'o'); // you go on from the position shown
  // A game kept among the saved games stays that entry.
  page.start(link.size, moves, {}, at, false, by && typeof entry.kept === 'string' ? entry.kept : null, link.rule);
}

export function initAddress() {
  // Back and Forward: a position of this game is shown; an entry of another
  // game, or of this game's moves before Undo changed them, opens its link.
  window.addEventListener('popstate', (event) => {
    const entry = event.state, { game } = state;
    if (entry && entry.fiverow === state.gameId && typeof entry.moves === 'string' &&
        movesKey(game.moves).startsWith(entry.moves) && entry.shown <= game.moves.length) {
      page.goToEntry(entry.shown);
      return;
    }
    openLink(entry && Number.isInteger(entry.shown) ? entry.shown : null);
  });
  // A link pasted into this tab (the entries of this page's own history are told by popstate).
  window.addEventListener('hashchange', () => {
    if (history.state && history.state.fiverow === state.gameId) return;
    openLink();
  });
}
