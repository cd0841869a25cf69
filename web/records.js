// Game records on the page: import and export in SGF and move strings, and
// the share link, whose fragment holds the game (#n=15&moves=h8i9j10, rows
// from the bottom). Every record is read and written by the engine's module,
// through the same record layer as the command line; call(fn, ...args) asks
// the worker.
(function (exports) {
  'use strict';

  // The game as the module's writeRecord takes it.
  function gameDocument(game) {
    return JSON.stringify({ size: game.size, moves: game.moves.map((m) => [m.x, m.y]) });
  }

  // The first game of a record: {game: {size, moves}} or {error}. A game that
  // cannot be read gets the command line's message.
  async function read(call, text, options) {
    const result = await call('readRecord', text, options ? JSON.stringify(options) : '');
    if (result.error) return { error: result.error };
    const first = result.games[0];
    if (first.error) return { error: first.error };
    if (first.setup.length) return { error: `game ${first.game}: setup stones are not played on this page` };
    const moves = first.moves.map(([x, y, stone]) => ({ x, y, stone }));
    if (moves.some((m, i) => m.stone !== (i % 2 === 0 ? 'x' : 'o')))
      return { error: `game ${first.game}: the sides do not take turns from x` };
    return { game: { size: first.size, moves }, warnings: result.warnings };
  }

  async function write(call, game, form) {
    return call('writeRecord', gameDocument(game), form, '');
  }

  // The fragment of a share link: {size, moves} (moves as a move string), or
  // null when there is none; {error} when it is malformed.
  function parseFragment(hash) {
    if (!hash || hash === '#') return null;
    const fields = new URLSearchParams(hash.slice(1));
    const size = Number(fields.get('n'));
    const moves = fields.get('moves');
    if (!Number.isInteger(size) || size < 5 || size > 22 || moves === null)
      return { error: 'the link is malformed: it needs n (5 to 22) and moves, as #n=15&moves=h8i9j10' };
    return { size, moves };
  }

  function fragment(size, moves) { return `#n=${size}&moves=${moves}`; }

  exports.Records = { read, write, parseFragment, fragment };
})(typeof module !== 'undefined' ? module.exports : window);
