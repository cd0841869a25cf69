// Game records on the page: import and export in SGF and move strings with
// the players, the result and the date, the games of a many-game record,
// and the share link, whose fragment holds the game (#n=15&moves=h8i9j10,
// rows from the bottom, and &rule=renju or standard for those rules). A
// game's rule goes into its SGF (RU) and comes out of it. Every record is read and written by the engine's
// module, through the same record layer as the command line; call(fn,
// ...args) asks the worker.
import { Game } from './game.js';


// The game as the module's writeRecord takes it; meta: {black, white, result, date}.
function gameDocument(game, meta) {
  const doc = { size: game.size, moves: game.moves.map((m) => [m.x, m.y]) };
  for (const k of ['black', 'white', 'result', 'date']) if (meta && meta[k]) doc[k] = meta[k];
  if (game.rule && game.rule !== 'freestyle') doc.rule = game.rule;
  return JSON.stringify(doc);
}

// A game of the module's readRecord as the page plays it: {game: {size,
// moves, black, white, result, date, rule}} or {error}; a record that names
// no rule is freestyle.
function playable(g) {
  if (g.error) return { error: g.error };
  if (g.setup.length) return { error: `game ${g.game}: setup stones are not played on this page` };
  const moves = g.moves.map(([x, y, stone]) => ({ x, y, stone }));
  if (moves.some((m, i) => m.stone !== (i % 2 === 0 ? 'x' : 'o')))
    return { error: `game ${g.game}: the sides do not take turns from x` };
  const rule = g.rule || 'freestyle';
  return { game: { number: g.game, size: g.size, moves, black: g.black, white: g.white, result: g.result,
    date: g.date || '', rule } };
}

// Every game of a record: {games: [playable ...], warnings} or {error}.
async function readAll(call, text, options) {
  const result = await call('readRecord', text, options ? JSON.stringify(options) : '');
  if (result.error) return { error: result.error };
  return { games: result.games.map(playable), warnings: result.warnings };
}

// The first game of a record: {game, warnings} or {error}.
async function read(call, text, options) {
  const all = await readAll(call, text, options);
  if (all.error) return all;
  const first = all.games[0];
  return first.error ? first : { game: first.game, warnings: all.warnings };
}

async function write(call, game, form, meta) {
  return call('writeRecord', gameDocument(game, meta), form, '');
}

// The players of a game, quoted so that a name is not read as a side
// ('"first" as x (black) against "second" as o (white)'), or null.
function players(g) {
  if (!g.black && !g.white) return null;
  const named = (name) => (name ? `"${name}"` : 'someone not named');
  return `${named(g.black)} as x (black) against ${named(g.white)} as o (white)`;
}

// A record's result in words: RE[B+...] and RE[W+...] the side that won
// (by resignation, on time or by forfeit where it says so), a draw, or the
// text as it is; null for none.
function result(text) {
  if (!text) return null;
  const won = /^([BW])\+(.*)$/i.exec(text.trim());
  if (won) {
    const how = { R: ' by resignation', RESIGN: ' by resignation', T: ' on time', TIME: ' on time', F: ' by forfeit',
      FORFEIT: ' by forfeit' }[won[2].toUpperCase()] || '';
    return `${won[1].toUpperCase() === 'B' ? 'x (black)' : 'o (white)'} won${how}`;
  }
  if (/^(0|draw|jigo)$/i.test(text.trim())) return 'a draw';
  if (/^void$/i.test(text.trim())) return 'no result';
  return `the result "${text}"`;
}

// One line of a many-game record's list: number, players, result, moves.
function describe(g, number) {
  if (g.error) return `Game ${number}: cannot be played here (${g.error})`;
  return `Game ${g.game.number}: ${players(g.game) || 'players not named'}, ${result(g.game.result) || 'no result'}, ` +
    `${g.game.moves.length} moves, ${g.game.size} by ${g.game.size}`;
}

// The fragment of a share link: {size, moves, rule} (moves as a move
// string), or null when there is none; {error} when it is malformed.
function parseFragment(hash) {
  if (!hash || hash === '#') return null;
  const fields = new URLSearchParams(hash.slice(1));
  const size = Number(fields.get('n'));
  const moves = fields.get('moves');
  const rule = fields.get('rule') || 'freestyle';
  if (!Number.isInteger(size) || size < 5 || size > 22 || moves === null)
    return { error: 'This link holds no game: a game\'s link ends with the board\'s size (5 to 22) and its moves, ' +
      'as #n=15&moves=h8i9j10. Copy the whole link again, or start a new game.' };
  if (!['freestyle', 'standard', 'renju'].includes(rule))
    return { error: `This link's rule "${rule}" is none of freestyle, standard and renju: it should end ` +
      'as #n=15&moves=h8i9j10&rule=renju. Copy the whole link again, or start a new game.' };
  return { size, moves, rule };
}

function fragment(size, moves, rule = 'freestyle') {
  return `#n=${size}&moves=${moves}` + (rule === 'freestyle' ? '' : `&rule=${rule}`);
}

export const Records = { read, readAll, write, players, result, describe, parseFragment, fragment };
