// The records panel: a game loaded from the text field or a file (a
// many-game record's list to choose from), the move string shown and
// copied, the SGF downloaded with its players, result and date, and the
// share link copied.
import { $, state } from './state.js';
import { call } from './engine-calls.js';
import { page } from './page.js';
import { Game } from './game.js';
import { Records } from './records.js';

// The result of a game as SGF writes it: B+ or W+ for five in a row, Draw
// for a full board, '' while it goes on.
export function resultOf(game) {
  const whole = new Game(game.size, game.moves, 'record', game.rule);
  return whole.winLine ? (whole.last().stone === 'x' ? 'B+' : 'W+') : whole.isFull() ? 'Draw' : '';
}

// The players, the result and the date an SGF of the game carries.
export function recordMeta() {
  const { game, meta, human } = state;
  const engineName = `fiverow ${$('level').value}`;
  const vsEngine = game.moves.some((m) => m.by !== 'record');
  const black = meta.black || (vsEngine ? (human === 'x' ? 'You' : engineName) : '');
  const white = meta.white || (vsEngine ? (human === 'o' ? 'You' : engineName) : '');
  // The record's own result while the game is the record's; else the board's.
  const result = !vsEngine && meta.result ? meta.result : resultOf(game);
  const date = meta.date || new Date().toISOString().slice(0, 10);
  return { black, white, result, date };
}

// A file the browser saves: text under a name.
export function download(text, name) {
  const a = Object.assign(document.createElement('a'), {
    href: URL.createObjectURL(new Blob([text], { type: name.endsWith('.sgf') ? 'application/x-go-sgf' : 'text/plain' })), download: name });
  document.body.appendChild(a);
  a.click();
  a.remove();
}

function playRecord(g) {
  state.message = '';
  page.chooseGame(g.size, g.moves.length % 2 === 0 ? 'x' : 'o'); // you go on from the last move
  page.start(g.size, g.moves, { black: g.black, white: g.white, result: g.result, date: g.date }, null, true, null, g.rule);
  // Told after the start, which clears what the panel said of the game before.
  $('record-status').textContent = `Loaded game ${g.number}: ${g.moves.length} moves` +
    (Records.players(g) ? `, ${Records.players(g)}` : '') +
    (Records.result(g.result) ? `, ${Records.result(g.result)}` : '') + (g.date ? `, ${g.date}` : '') + '.';
}

async function load(text) {
  const read = await Records.readAll(call, text, { size: +$('size').value });
  $('games').replaceChildren();
  if (read.error) { $('record-status').textContent = `The game cannot be read: ${read.error}`; return; }
  const warnings = read.warnings.length ? ` ${read.warnings.join('; ')}` : '';
  if (read.games.length === 1) {
    if (read.games[0].error) { $('record-status').textContent = `The game cannot be read: ${read.games[0].error}`; return; }
    playRecord(read.games[0].game);
    if (warnings) $('record-status').textContent += warnings;
    return;
  }
  // Many games: a list to choose from.
  $('record-status').textContent = `The record holds ${read.games.length} games: choose one.${warnings}`;
  $('games').replaceChildren(...read.games.map((g, i) => {
    const b = Object.assign(document.createElement('button'), { type: 'button', textContent: Records.describe(g, i + 1) });
    b.dataset.game = i + 1;
    b.disabled = !!g.error;
    b.addEventListener('click', () => playRecord(g.game));
    return b;
  }));
}

export function initRecords() {
  $('import').addEventListener('click', () => load($('record').value));
  $('open').addEventListener('change', async () => {
    const file = $('open').files[0];
    if (file) { $('record').value = await file.text(); load($('record').value); }
  });
  $('export-moves').addEventListener('click', async () => {
    const r = await Records.write(call, state.game, 'moves');
    $('record').value = r.error ? '' : r.text;
    if (r.error) { $('record-status').textContent = `The game has no move string: ${r.error}`; return; }
    try {
      await navigator.clipboard.writeText(r.text);
      $('record-status').textContent = 'The move string of the game is in the text field, and copied.';
    } catch (e) {
      $('record-status').textContent = 'The move string of the game is in the text field (the browser did not let the page copy it).';
    }
  });
  // SGF, or the .psq record of tournament managers (one game, its players and rule).
  for (const [button, form, name] of [['export-sgf', 'sgf', 'fiverow-game.sgf'], ['export-psq', 'psq', 'fiverow-game.psq']])
    $(button).addEventListener('click', async () => {
      const r = await Records.write(call, state.game, form, recordMeta());
      if (r.error) { $('record-status').textContent = r.error; return; }
      download(r.text, name);
      $('record-status').textContent = `The game was saved as ${name}.`;
    });
  $('copy-link').addEventListener('click', async () => {
    const link = location.href;
    try {
      await navigator.clipboard.writeText(link);
      $('record-status').textContent = 'The link to this game is copied.';
    } catch (e) {
      $('record').value = link;
      $('record-status').textContent = 'The browser did not let the page copy: the link is in the text field.';
    }
  });
}
