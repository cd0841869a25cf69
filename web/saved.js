// The games played on the page, kept in the browser's storage: the last
// MOST of them, newest first, each with when it was last played, its size,
// its rule (freestyle when the entry names none), its moves and who played
// each (you, the engine), the players and the result. A game is kept as it goes, so an unfinished one can be played on.
// A browser that keeps nothing (storage off or full) keeps no game, and the
// page says so. Entries that do not read as a game are left out.
const KEY = 'fiverow-games';
const MOST = 20;

const isPoint = (m, size) => Array.isArray(m) && m.length === 2 &&
  m.every((c) => Number.isInteger(c) && c >= 0 && c < size);
function valid(g) {
  return g && typeof g.id === 'string' && typeof g.saved === 'string' && Number.isInteger(g.size) &&
    g.size >= 5 && g.size <= 22 && Array.isArray(g.moves) && g.moves.every((m) => isPoint(m, g.size)) &&
    typeof g.by === 'string' && g.by.length === g.moves.length && /^[yer]*$/.test(g.by) &&
    ['black', 'white', 'result'].every((k) => typeof g[k] === 'string') &&
    (g.rule === undefined || ['freestyle', 'standard', 'renju'].includes(g.rule));
}

function list(storage = localStorage) {
  let kept;
  try { kept = JSON.parse(storage.getItem(KEY)); } catch (e) { kept = null; }
  return Array.isArray(kept) ? kept.filter(valid) : [];
}

function write(games, storage) {
  try {
    storage.setItem(KEY, JSON.stringify(games));
    return true;
  } catch (e) {
    return false;
  }
}

// The game kept (a new one, or its entry brought up to date and made the
// newest); false where the browser keeps nothing.
function put(game, storage = localStorage) {
  if (!valid(game)) return false;
  const games = [game, ...list(storage).filter((g) => g.id !== game.id)].slice(0, MOST);
  return write(games, storage);
}

function remove(id, storage = localStorage) {
  return write(list(storage).filter((g) => g.id !== id), storage);
}

// "2026-12-17 23:40, you as x (black) against fiverow strong, x (black) won, 37 moves, 15 by 15".
function describe(g) {
  const when = g.saved.slice(0, 16).replace('T', ' ');
  const result = g.result || 'not finished';
  return `${when}, ${g.black || 'someone'} as x (black) against ${g.white || 'someone'} as o (white), ${result}, ` +
    `${g.moves.length} ${g.moves.length === 1 ? 'move' : 'moves'}, ${g.size} by ${g.size}` +
    (g.rule && g.rule !== 'freestyle' ? `, ${g.rule}` : '');
}

export const Saved = { list, put, remove, describe, MOST, KEY };
