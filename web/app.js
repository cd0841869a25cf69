// The page: a game against the engine, which answers in a Web Worker; the
// move list and its navigation, records, the share link and the address's
// history, a hint, the level, the threats and the engine's reasons drawn
// over the board, and the review. At every moment either the player can
// play or the engine is thinking, and the status says which.
(function () {
  'use strict';
  const $ = (id) => document.getElementById(id);
  const status = $('status');
  // Opened as a file (file://), a browser starts no Web Worker: say how to serve the page.
  function cannotStart(why) {
    status.textContent = location.protocol !== 'file:' ? `The engine cannot start: ${why}`
      : 'The engine cannot start on a page opened as a file: browsers run its Web Worker ' +
        'only on pages from a server. Serve this folder, for instance with ' +
        '"python3 -m http.server -b 127.0.0.1 -d FOLDER", and open http://127.0.0.1:8000/.';
  }
  // Two workers: the engine that plays, and one that works out who is
  // winning, so that its thinking never holds back a stone.
  let engine, analyst;
  try {
    engine = new EngineWorker('engine', {
      onReady: () => { ready = true; render(); engineMove(); },
      onFail: () => cannotStart('its worker did not load.'),
    });
    analyst = new EngineWorker('analysis', { lazy: true });
  } catch (e) {
    cannotStart(e.message);
    return;
  }
  const call = (fn, ...args) => engine.call(fn, ...args);

  const view = new BoardView($('board'), $('marks'), $('grid'), $('board-frame'), $('columns'), $('rows'));
  let game = null, human = 'x', ready = false, thinking = false, message = '';
  let gameId = 0; // the game the address's history entries belong to
  let meta = {}; // the players, result and date a loaded record gave
  let hint = null; // [x, y] of the hint shown, for the position it was asked on
  let threats = null; // the threats of the position shown, when the switch is on
  let reasons = null; // {explanation, threats} of the engine's move shown, or of the hint
  let review = null, reviewLines = new Map(); // the review objects, and winning lines shown per move
  let requestId = 0, clickedAt = 0;
  let searching = null; // the strong level's last depth finished while it thinks
  let savedId = null; // the entry of the saved games this game is kept as
  const replyTimes = []; // milliseconds from a click to the engine's stone
  window.fiverowReplyTimes = replyTimes;

  // The settings kept across visits.
  const settings = Settings.load();
  for (const n of [15, 20, ...Array.from({ length: 18 }, (_, i) => i + 5).filter((n) => n !== 15 && n !== 20)])
    $('size').appendChild(Object.assign(document.createElement('option'), { value: n, textContent: `${n} by ${n}` }));
  $('size').value = String(settings.size);
  $('level').value = settings.level;
  $('think').value = String(settings.think);
  $('notation').value = settings.notation;
  Notation.mode = settings.notation;
  for (const k of ['numbers', 'threats', 'reasons', 'sound', 'standing']) $(k).checked = settings[k];
  function keep() {
    Settings.save({ size: +$('size').value, level: $('level').value, think: +$('think').value,
      notation: $('notation').value, numbers: $('numbers').checked, threats: $('threats').checked,
      reasons: $('reasons').checked, sound: $('sound').checked, standing: $('standing').checked });
  }
  // The think time is the strong level's alone.
  const showThink = () => { $('think-choice').hidden = $('level').value !== 'strong'; };
  showThink();
  // The strong level's think time; the other levels take their own.
  const thinkMs = () => ($('level').value === 'strong' ? +$('think').value : undefined);

  const atPlayersTurn = () => game.atEnd() && game.toMove() === human;
  // Whether a click on a free point plays: at the player's turn, or from an earlier move.
  const canPlay = () => ready && !linkOpening && !thinking && !game.isOver() && (atPlayersTurn() || !game.atEnd());

  function numbers() {
    const at = new Map();
    if ($('numbers').checked) for (let i = 0; i < game.shown; ++i) at.set(`${game.moves[i].x},${game.moves[i].y}`, i + 1);
    return at;
  }

  function drawBoard() {
    view.update(game, { numbers: numbers(), hint, threats: $('threats').checked ? threats : null,
      turn: canPlay() ? game.toMove() : null });
  }

  function statusText() {
    if (!ready) return 'Loading the engine ...';
    if (linkOpening) return 'Opening the game of the link ...';
    if (message) return message;
    const end = Words.ending(game);
    if (end) return end;
    if (thinking && searching)
      return `The strong level is thinking, ${Words.search(searching, game.toMove(), game.size)}. Play now makes it play ` +
        `${Notation.point(searching.line[0][0], searching.line[0][1], game.size)}.`;
    if (thinking) return 'The engine is thinking ...';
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

  function render() {
    drawBoard();
    Moves.render($('moves'), game, goTo);
    renderReasons();
    renderThreats();
    status.textContent = statusText();
  }

  function renderReasons() {
    const shown = $('reasons').checked && reasons !== null;
    $('overlay').style.display = shown ? '' : 'none';
    $('reasons-text').hidden = !shown;
    if (!shown) return;
    const item = (text) => Object.assign(document.createElement('li'), { textContent: text });
    if (reasons.search) {
      // The strong level's own reasons: its search, with no heat of the engine's.
      $('overlay').style.display = 'none';
      const s = reasons.search, at = s.line && s.line.length ? Notation.point(s.line[0][0], s.line[0][1], game.size) : '';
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
    const shown = $('threats').checked && threats !== null;
    $('threats-text').hidden = !shown;
    if (shown) $('threats-lines').replaceChildren(...Words.threats(threats, game.toMove(), game.size).map((t) =>
      Object.assign(document.createElement('li'), { textContent: t })));
  }

  // What is shown beside the position, asked for after it is on the board:
  // the threats when their switch is on, the engine's reasons for its move
  // when theirs is, and, when the moves changed (record: 'push' or
  // 'replace'), the address.
  let extrasFor = 0;
  async function extras({ record = null } = {}) {
    const id = ++extrasFor;
    if (record) {
      const entry = savedEntry();
      if (entry) keepGame(entry);
      share(record === 'push');
    }
    const text = game.text(), toMove = game.toMove(), shown = game.shown, last = game.last();
    const wantThreats = $('threats').checked && !game.isOver();
    const wantReasons = $('reasons').checked && !hint && !!last && (last.by === 'engine' || !!review);
    // The position's threats serve the switch and the reasons' words alike: asked once.
    const here = wantThreats || wantReasons ? await call('threats', text, toMove) : null;
    if (id !== extrasFor) return;
    // The winning line drawn: a turning point's of the review, else the side to move's own.
    const shownLine = reviewLines.get(shown);
    threats = wantThreats && !here.error ? { ...here, line: shownLine ? shownLine.line : Array.isArray(here.win) ? here.win : null,
      lineSide: shownLine ? shownLine.side : toMove, forced: shownLine ? shownLine.forced : true } : null;
    if (wantReasons && last.search) {
      reasons = { search: last.search, side: last.stone };
    } else if (wantReasons) {
      // A move the strong level did not choose: the engine's view of it.
      const before = game.textBefore(), level = $('level').value === 'strong' ? 'classic' : $('level').value;
      const [d, t] = await Promise.all([call('decide', before, last.stone, level), call('threats', before, last.stone)]);
      if (id !== extrasFor) return;
      reasons = d.error ? null : { explanation: d.explanation, threats: t.error ? null : t, after: here.error ? null : here };
    } else if (!hint) reasons = null;
    if (id !== extrasFor) return;
    render();
    askStanding();
  }

  // Who is winning the position shown, worked out by the second worker
  // after the engine's stone; a new position, or the switch turned off,
  // ends the work still under way. It begins a moment after the position
  // is shown, so that a quick click is answered with both cores free.
  let standingFor = 0;
  const standingMs = 500, standingPause = 300;
  function holdStanding() {
    ++standingFor;
    if (analyst.busy()) analyst.stop(); // started again after the stone
  }
  async function askStanding() {
    const id = ++standingFor;
    if (analyst.busy()) analyst.stop();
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
    await new Promise((resolve) => setTimeout(resolve, standingPause));
    if (id !== standingFor) return;
    words.textContent = 'Working out who is winning ...';
    const toMove = game.toMove();
    const r = await analyst.call('move', game.text(), toMove, 'strong', standingMs);
    if (id !== standingFor || r.stopped) return;
    if (r.error || !r.search) { words.textContent = ''; return; }
    const s = Words.standing(r.search, toMove, game.size);
    words.textContent = s.text;
    words.title = s.text;
    bar.style.width = `${Math.round(100 * s.x)}%`;
  }

  // The moves of a game as a key: a history entry's game is this game's when
  // its key begins this one's.
  const movesKey = (moves) => moves.map((m) => `${m.x},${m.y};`).join('');
  // Who played each move (you, the engine, the record), a letter each: an
  // entry of the history brings the game back with its players.
  const byKey = (moves) => moves.map((m) => m.by[0]).join('');
  const byOfKey = { y: 'you', e: 'engine', r: 'record' };

  // The address holds the game: each new position is an entry of the
  // history (Back steps through the game), each with the share link of the
  // game as it was then.
  function share(push) {
    const state = { fiverow: gameId, shown: game.shown, moves: movesKey(game.moves), by: byKey(game.moves), kept: savedId };
    const set = (fragment) => {
      const url = `${location.pathname}${location.search}${fragment}`;
      if (push && !(history.state && history.state.fiverow === gameId && history.state.moves === state.moves))
        history.pushState(state, '', url);
      else history.replaceState(state, '', url);
    };
    if (!game.moves.length) return set(Records.fragment(game.size, ''));
    Records.write(call, game, 'moves').then((r) => { if (!r.error) set(Records.fragment(game.size, r.text)); });
  }

  // The engine's move when it is its turn at the end of the game; its stone
  // goes on the board first, and all else after.
  async function engineMove() {
    if (!ready || linkOpening || game.isOver() || !game.atEnd() || game.toMove() === human) return;
    thinking = true;
    searching = null;
    const id = ++requestId;
    const text = game.text(), toMove = game.toMove(), level = $('level').value;
    // The strong level's progress: told in the status, its move played on Play now.
    const answer = engine.callTelling('move', [text, toMove, level, thinkMs()], (progress) => {
      if (id !== requestId) return;
      searching = progress;
      status.textContent = statusText();
    });
    // Asked first, all else after.
    holdStanding();
    if (level === 'strong') $('play-now').disabled = false;
    // The engine mostly answers within a frame: the board is drawn before the
    // next frame, with the engine's stone when it is there, so that nothing
    // the browser paints in between holds the answer back.
    let drawn = false;
    requestAnimationFrame(() => {
      if (drawn || id !== requestId) return;
      status.textContent = statusText();
      // A search that takes its time: the strip waits for its stone.
      if (level === 'strong' && !$('standing-strip').hidden)
        $('standing-text').textContent = 'Who is winning: after the engine\'s stone.';
      drawBoard();
    });
    let result = await answer;
    // Stopped: the best move of the last depth finished, or, before the
    // first, a move answered at once.
    if (result.stopped && id === requestId)
      result = searching ? { answer: searching.line[0], search: { ...searching, outcome: null, proof: null } }
        : await call('move', text, toMove, level, 0);
    drawn = true;
    if (id !== requestId) return; // an answer for a game since left
    thinking = false;
    searching = null;
    $('play-now').disabled = true;
    if (result.error) { message = `The engine failed: ${result.error}`; return render(); }
    const [x, y] = result.answer;
    game.play(x, y, 'engine');
    if (result.search) game.last().search = result.search;
    if ($('sound').checked) Sound.place();
    drawBoard();
    status.textContent = statusText();
    if (clickedAt) replyTimes.push(performance.now() - clickedAt);
    clickedAt = 0;
    setTimeout(() => { Moves.render($('moves'), game, goTo); extras({ record: 'push' }); }, 0);
  }

  // The engine's answer left unused (the game was left, or stepped back
  // in): a strong search still running ends with its worker.
  function leaveThinking() {
    if (!thinking) return;
    ++requestId;
    thinking = false;
    searching = null;
    $('play-now').disabled = true;
    if ($('level').value === 'strong' || [...engine.pending.values()].some((a) => a.fn === 'move' && a.args[2] === 'strong'))
      engine.restart((asked) => asked.fn === 'move');
  }
  $('play-now').addEventListener('click', () => {
    if (thinking) engine.restart((asked) => asked.fn === 'move');
  });

  // What belonged to the position shown before: the message, the hint, the
  // threats and the reasons.
  function shownChanged() {
    message = '';
    hint = null;
    reasons = null;
    threats = null;
  }

  // The game's moves changed: a review of the old ones no longer holds.
  function movesChanged() {
    shownChanged();
    review = null;
    reviewLines = new Map();
    $('review-chart').replaceChildren();
    $('review-summary').replaceChildren();
  }

  $('board').addEventListener('click', (event) => {
    const b = event.target.closest('.point');
    // Where nothing can be played, the status already says why (loading, thinking, the end).
    if (!b || !canPlay()) return;
    const x = +b.dataset.x, y = +b.dataset.y;
    if (!game.isFree(x, y)) return;
    game.play(x, y, 'you');
    if ($('sound').checked) Sound.place();
    movesChanged();
    clickedAt = performance.now();
    if (!game.isOver() && game.toMove() !== human) {
      engineMove(); // asked at once: nothing waits ahead of the decision
      return;
    }
    render();
    extras({ record: 'push' });
  });

  // The arrow keys move between the points; Enter or Space plays, as on any button.
  $('board').addEventListener('keydown', (event) => {
    const b = event.target.closest('.point');
    const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    if (!b || !steps[event.key]) return;
    event.preventDefault();
    const n = game.size;
    const x = Math.min(n - 1, Math.max(0, +b.dataset.x + steps[event.key][0]));
    const y = Math.min(n - 1, Math.max(0, +b.dataset.y + steps[event.key][1]));
    b.tabIndex = -1;
    const next = view.point(x, y);
    next.tabIndex = 0;
    next.focus();
  });

  function goTo(k) {
    leaveThinking(); // stepping away leaves the engine's answer unused
    game.goTo(k);
    shownChanged();
    if (review) showReviewed();
    render();
    extras();
  }
  for (const what of ['first', 'back', 'forward', 'last'])
    $(what).addEventListener('click', () => goTo(Moves.target(game, what)));
  document.addEventListener('keydown', (event) => {
    const k = Moves.target(game, event.key);
    if (k === null || ['INPUT', 'TEXTAREA', 'SELECT'].includes(document.activeElement.tagName)) return;
    event.preventDefault();
    goTo(k);
  });

  // A game on the board: size, moves ({x, y, by}), the record's players and
  // the position shown; push: a new entry of the history, else this one.
  function start(size, moves, given = {}, shown = null, push = true, keptAs = null) {
    leaveThinking();
    savedId = keptAs;
    ++requestId; // an answer still on its way is for the old game
    ++gameId;
    game = new Game(size, moves);
    if (shown !== null) game.goTo(shown);
    meta = given;
    movesChanged();
    human = $('side').value;
    $('size').value = String(size);
    view.build(size);
    render();
    engineMove();
    extras({ record: push ? 'push' : 'replace' });
  }
  const newGame = () => { message = ''; $('games').replaceChildren(); start(+$('size').value, []); };

  // A change of size or side ends the game on the board: asked first when it is under way.
  const underway = () => game.moves.length > 0 && !game.isOver();
  const chosen = { size: $('size').value, side: $('side').value };
  for (const what of ['size', 'side'])
    $(what).addEventListener('change', () => {
      const text = what === 'size' ? `a new game on ${$('size').value} by ${$('size').value}`
        : `a new game as ${Words.colour($('side').value)}`;
      if (underway() && !window.confirm(`Start ${text}? The game on the board ends (Undo cannot bring it back; its link stays in the browser's history).`)) {
        $(what).value = chosen[what];
        return;
      }
      chosen[what] = $(what).value;
      keep();
      newGame();
    });
  // A new game, and a level changed mid-game, are asked first too.
  $('new-game').addEventListener('click', () => {
    if (underway() && !window.confirm('Start a new game? The game on the board ends (Undo cannot bring it back; ' +
      'its link stays in the browser\'s history).')) return;
    newGame();
  });

  // Undo takes back to the player's previous turn: the engine's stone and the player's.
  $('undo').addEventListener('click', () => {
    const target = game.undoTarget(human);
    if (target === null) {
      message = game.moves.length ? 'There is no earlier turn of yours to go back to.' : 'There is no move to undo.';
      return render();
    }
    leaveThinking();
    game.takeBackTo(target);
    movesChanged();
    render();
    extras({ record: 'push' });
  });

  $('hint').addEventListener('click', async () => {
    if (!ready || thinking || game.isOver()) return;
    const text = game.text(), side = game.toMove(), shown = game.shown, strong = $('level').value === 'strong';
    if (strong) { message = 'The strong level is working out a hint ...'; render(); }
    // The strong level's hint is its own move, with its search for reasons.
    const [d, t] = await Promise.all([strong ? call('move', text, side, 'strong', thinkMs())
      : call('decide', text, side, $('level').value), call('threats', text, side)]);
    if (shown !== game.shown || text !== game.text()) return; // the position changed meanwhile
    if (d.error) { message = `The engine failed: ${d.error}`; return render(); }
    hint = d.answer;
    reasons = strong ? { search: d.search, side, hint: true } : { explanation: d.explanation, threats: t.error ? null : t, hint: true };
    const at = Notation.answer(d.answer, game.size), who = side === human ? 'you' : side, you = Words.other(side);
    // The level that chose it: the review compares with the classic engine.
    const level = $('level').value, chooser = level === 'classic' ? 'the classic engine' : `the ${level} level`;
    let advice = `Hint: ${chooser} would play ${at} for ${side}.`;
    if (!strong && d.explanation.reason === 'opening')
      advice = `Hint: on an empty board the engine opens at a random point of ${Words.openingArea(game.size)}; here ${at}.`;
    if (!t.error && Array.isArray(t.win)) advice += ` ${who === 'you' ? 'You win' : `${side} wins`} by fours: ` +
      `${Words.lineWords(side, t.win, game.size)}.`;
    else if (!t.error && (t.five[you].length || Array.isArray(t.threat))) {
      // Whether the move told stops the opponent's win by fours.
      const after = await call('threats', game.textWith(hint[0], hint[1], side), you);
      if (shown !== game.shown || text !== game.text()) return;
      advice += !after.error && Array.isArray(after.win)
        ? ` It does not stop ${you}: ${Words.winByFours(you, after.win, game.size)}.`
        : ` ${you} threatens to win: ${who === 'you' ? 'you' : side} must stop it, and ${at} does.`;
    }
    message = advice;
    render();
  });

  // The move the engine expects of the side to move: the next of the line
  // its search expected when it played the last stone, else the strong
  // level's own choice for that side, worked out by the second worker.
  $('expected').addEventListener('click', async () => {
    if (!ready || thinking || game.isOver()) return;
    const text = game.text(), side = game.toMove(), shown = game.shown, last = game.last();
    const who = side === human ? 'you' : side, size = game.size;
    const pointName = (p) => Notation.point(p[0], p[1], size);
    if (last && last.search && last.search.line.length >= 2) {
      const line = last.search.line;
      hint = line[1];
      message = `The engine expects ${who === 'you' ? 'you' : side} to play ${pointName(line[1])}` +
        (line.length >= 3 ? `, and then plays ${pointName(line[2])}` : '') +
        ` (the line its search expected when it played ${pointName(line[0])}).`;
      return render();
    }
    message = 'The strong level is working out the move it expects ...';
    render();
    const r = await analyst.call('move', text, side, 'strong', 1000);
    if (shown !== game.shown || text !== game.text() || r.stopped) return;
    if (r.error) { message = `The engine failed: ${r.error}`; return render(); }
    hint = r.answer;
    message = `The strong level expects ${who === 'you' ? 'you' : side} to play ${pointName(hint)}, ` +
      `${Words.search(r.search, side, size)}.`;
    render();
  });

  // Records: load a game of the text field (or of a file), show or download it.
  function playRecord(g) {
    $('record-status').textContent = `Loaded game ${g.number}: ${g.moves.length} moves` +
      (Records.players(g) ? `, ${Records.players(g)}` : '') +
      (Records.result(g.result) ? `, ${Records.result(g.result)}` : '') + (g.date ? `, ${g.date}` : '') + '.';
    message = '';
    $('side').value = g.moves.length % 2 === 0 ? 'x' : 'o'; // you go on from the last move
    chosen.side = $('side').value;
    chosen.size = String(g.size);
    start(g.size, g.moves, { black: g.black, white: g.white, result: g.result, date: g.date });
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
  $('import').addEventListener('click', () => load($('record').value));
  $('open').addEventListener('change', async () => {
    const file = $('open').files[0];
    if (file) { $('record').value = await file.text(); load($('record').value); }
  });
  $('export-moves').addEventListener('click', async () => {
    const r = await Records.write(call, game, 'moves');
    $('record').value = r.error ? '' : r.text;
    if (r.error) { $('record-status').textContent = `The game has no move string: ${r.error}`; return; }
    try {
      await navigator.clipboard.writeText(r.text);
      $('record-status').textContent = 'The move string of the game is in the text field, and copied.';
    } catch (e) {
      $('record-status').textContent = 'The move string of the game is in the text field (the browser did not let the page copy it).';
    }
  });

  // The saved games: every game with a move of yours is kept as it goes,
  // and listed to open, download or delete.
  function savedEntry() {
    if (!game.moves.some((m) => m.by === 'you')) return null;
    if (!savedId) savedId = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 8)}`;
    const m = recordMeta(), now = new Date();
    const local = new Date(now.getTime() - now.getTimezoneOffset() * 60000).toISOString().slice(0, 16);
    return { id: savedId, saved: local, size: game.size, moves: game.moves.map((p) => [p.x, p.y]),
      by: byKey(game.moves), black: m.black, white: m.white, result: Records.result(m.result) || '' };
  }
  function keepGame(entry) {
    renderSaved(Saved.put(entry) ? '' : 'This browser keeps no games: its storage is off or full.');
  }
  function renderSaved(note = '') {
    const games = Saved.list();
    $('saved-status').textContent = note || (games.length ? `The last ${Saved.MOST} games you played here are kept in ` +
      'this browser.' : `No game kept yet: the games you play here are kept as you play, the last ${Saved.MOST}.`);
    const button = (text, label, act) => {
      const b = Object.assign(document.createElement('button'), { type: 'button', textContent: text });
      b.setAttribute('aria-label', label);
      b.addEventListener('click', act);
      return b;
    };
    $('saved-list').replaceChildren(...games.map((g) => {
      const li = document.createElement('li'), words = Saved.describe(g);
      li.dataset.id = g.id;
      li.append(Object.assign(document.createElement('span'), { textContent: words }), ' ',
        button('Open', `Open: ${words}`, () => openSaved(g)),
        button('Download SGF', `Download SGF: ${words}`, () => downloadSaved(g)),
        button('Delete', `Delete: ${words}`, () => {
          Saved.remove(g.id);
          if (g.id === savedId) savedId = null;
          renderSaved();
        }));
      return li;
    }));
  }
  const savedMoves = (g) => g.moves.map(([x, y], i) => ({ x, y, by: byOfKey[g.by[i]] || 'record' }));
  function openSaved(g) {
    if (g.id !== savedId && underway() && !window.confirm('Open the saved game? The game on the board ends ' +
      '(it stays among the saved games if you played a move in it).')) return;
    message = '';
    $('games').replaceChildren();
    const yours = [...g.by].findIndex((b) => b === 'y');
    $('side').value = yours >= 0 ? (yours % 2 === 0 ? 'x' : 'o') : (g.moves.length % 2 === 0 ? 'x' : 'o');
    chosen.side = $('side').value;
    chosen.size = String(g.size);
    start(g.size, savedMoves(g), { black: g.black, white: g.white, date: g.saved.slice(0, 10) }, null, true, g.id);
  }
  async function downloadSaved(g) {
    const kept = new Game(g.size, savedMoves(g));
    const result = kept.winLine ? (kept.last().stone === 'x' ? 'B+' : 'W+') : kept.isFull() ? 'Draw' : '';
    const r = await Records.write(call, kept, 'sgf', { black: g.black, white: g.white, result, date: g.saved.slice(0, 10) });
    if (r.error) { $('saved-status').textContent = r.error; return; }
    const name = `fiverow-${g.saved.slice(0, 16).replace(/[T:]/g, '-')}.sgf`;
    const a = Object.assign(document.createElement('a'), {
      href: URL.createObjectURL(new Blob([r.text], { type: 'application/x-go-sgf' })), download: name });
    document.body.appendChild(a);
    a.click();
    a.remove();
    $('saved-status').textContent = `The game was saved as ${name}.`;
  }
  renderSaved();

  // The players, the result and the date an SGF export carries.
  function recordMeta() {
    const engineName = `fiverow ${$('level').value}`;
    const vsEngine = game.moves.some((m) => m.by !== 'record');
    const black = meta.black || (vsEngine ? (human === 'x' ? 'You' : engineName) : '');
    const white = meta.white || (vsEngine ? (human === 'o' ? 'You' : engineName) : '');
    const whole = new Game(game.size, game.moves);
    // The record's own result while the game is the record's; else the board's.
    const result = !vsEngine && meta.result ? meta.result
      : whole.winLine ? (whole.last().stone === 'x' ? 'B+' : 'W+') : whole.isFull() ? 'Draw' : '';
    const date = meta.date || new Date().toISOString().slice(0, 10);
    return { black, white, result, date };
  }
  $('export-sgf').addEventListener('click', async () => {
    const r = await Records.write(call, game, 'sgf', recordMeta());
    if (r.error) { $('record-status').textContent = r.error; return; }
    const a = Object.assign(document.createElement('a'), {
      href: URL.createObjectURL(new Blob([r.text], { type: 'application/x-go-sgf' })), download: 'fiverow-game.sgf' });
    document.body.appendChild(a);
    a.click();
    a.remove();
    $('record-status').textContent = 'The game was saved as fiverow-game.sgf.';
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

  // The review: the chart of who holds a win and of every move's
  // difference, the turning points, the summary, and at the move shown
  // what the review says of it, with the engine's reasons.
  function showReviewed() {
    const next = review.find((o) => o.type === 'move' && o.move === game.shown);
    if (next) message = Words.reviewed(next, game.size, game.winLine !== null, game.moves[next.move - 1].by === 'engine');
  }
  function turningLine(move) {
    const m = review.find((o) => o.type === 'move' && o.move === move);
    if (!m) return;
    // A losing move: the win it allowed, from the position after it; a missed
    // win: the win the mover had, from the position before it.
    if (m.losing_move && m.losing && Array.isArray(m.losing.line)) {
      reviewLines.set(move, { line: m.losing.line, side: Words.other(m.side), forced: m.losing.kind !== 'threats' });
      goTo(move);
      if (m.losing.held_by) hint = m.losing.held_by;
    } else if (m.missed_win && m.win_before && m.win_before.line) {
      reviewLines.set(move - 1, { line: m.win_before.line, side: m.side, forced: m.win_before.kind !== 'threats' });
      goTo(move - 1);
    }
    $('threats').checked = true;
    keep();
    extras();
    $('board-frame').scrollIntoView({ block: 'nearest' });
  }
  $('review').addEventListener('click', async () => {
    if (!game.moves.length) { $('record-status').textContent = 'There is no move to review.'; return; }
    const sgf = await Records.write(call, game, 'sgf', recordMeta());
    if (sgf.error) return;
    const started = performance.now();
    const objects = await call('review', sgf.text, '');
    window.fiverowReviewMs = performance.now() - started;
    if (objects.error) { $('record-status').textContent = objects.error; return; }
    review = objects;
    const moves = review.filter((o) => o.type === 'move');
    const summary = review.find((o) => o.type === 'game');
    Chart.draw($('review-chart'), moves, game.moves.length, summary.turning_points, (k) => {
      goTo(k);
      $('board-frame').scrollIntoView({ block: 'nearest' });
    }, turningLine, (k) => game.moves[k - 1].by === 'engine');
    // In a game played on the page, the engine's side is told its facts alone.
    const engineSide = (side) => game.moves.some((m) => m.stone === side && m.by === 'engine') &&
      !game.moves.some((m) => m.stone === side && m.by === 'you');
    $('review-summary').replaceChildren(...['x', 'o'].map((side) => Object.assign(document.createElement('p'),
      { textContent: Words.reviewSummary(summary[side], side, summary.turning_points[side], engineSide(side)) })));
    showReviewed();
    render();
  });

  for (const k of ['reasons', 'threats', 'numbers'])
    $(k).addEventListener('change', () => { keep(); render(); extras(); });
  $('sound').addEventListener('change', keep);
  $('think').addEventListener('change', keep);
  $('standing').addEventListener('change', () => { keep(); askStanding(); });
  let chosenLevel = $('level').value;
  $('level').addEventListener('change', () => {
    const level = $('level').value;
    if (underway()) {
      if (!window.confirm(`Play on at the ${level} level? The engine plays at it from its next move; the game on the board goes on.`)) {
        $('level').value = chosenLevel;
        return;
      }
      message = `From its next move the engine plays at the ${level} level.`;
      render();
    }
    chosenLevel = level;
    showThink();
    keep();
  });
  $('notation').addEventListener('change', () => {
    Notation.mode = $('notation').value;
    keep();
    view.labels();
    render();
  });

  // A share link opens its game at its last move (or at the position its
  // history entry holds); a malformed one gets a message and an empty board.
  let linkFor = 0, linkOpening = false;
  async function openLink(shown = null) {
    const id = ++linkFor; // a later entry shown meanwhile wins
    const link = Records.parseFragment(location.hash);
    // Until its moves are read, the board is not yet the link's game: no
    // turn is told, and neither a click nor the engine plays.
    linkOpening = !!(link && !link.error && link.moves);
    if (linkOpening) {
      try {
        await openMoves(link, id, shown);
      } finally {
        if (id === linkFor && linkOpening) { linkOpening = false; render(); }
      }
      return;
    }
    if (link === null) { $('games').replaceChildren(); return start(+$('size').value, [], {}, null, false); }
    // A malformed link: its message and an empty board, with the first move yours.
    if (link.error) { $('side').value = 'x'; start(+$('size').value, [], {}, null, false); message = link.error; return render(); }
    if (!link.moves) return start(link.size, [], {}, null, false);
  }
  async function openMoves(link, id, shown) {
    const read = await Records.read(call, link.moves, { size: link.size, rows: 'bottom' });
    if (id !== linkFor) return;
    linkOpening = false;
    if (read.error) {
      $('side').value = 'x';
      start(link.size, [], {}, null, false);
      message = `The link's game cannot be read: ${read.error}`;
      return render();
    }
    message = '';
    // The history entry's players, where it is of these moves (Back, a reload).
    const state = history.state;
    const kept = state && typeof state.by === 'string' && state.by.length === read.game.moves.length ? state.by : '';
    const moves = read.game.moves.map((m, i) => ({ ...m, by: byOfKey[kept[i]] || 'record' }));
    const at = shown === null ? moves.length : shown;
    $('side').value = at % 2 === 0 ? 'x' : 'o'; // you go on from the position shown
    chosen.side = $('side').value;
    chosen.size = String(link.size);
    // A game kept among the saved games stays that entry.
    start(link.size, moves, {}, at, false, kept && typeof state.kept === 'string' ? state.kept : null);
  }
  // Back and Forward: a position of this game is shown; an entry of another
  // game, or of this game's moves before Undo changed them, opens its link.
  window.addEventListener('popstate', (event) => {
    const state = event.state;
    if (state && state.fiverow === gameId && typeof state.moves === 'string' &&
        movesKey(game.moves).startsWith(state.moves) && state.shown <= game.moves.length) {
      leaveThinking();
      game.goTo(state.shown);
      shownChanged();
      render();
      extras();
      return;
    }
    openLink(state && Number.isInteger(state.shown) ? state.shown : null);
  });
  // A link pasted into this tab (the entries of this page's own history are told by popstate).
  window.addEventListener('hashchange', () => {
    if (history.state && history.state.fiverow === gameId) return;
    openLink();
  });

  game = new Game(+$('size').value, []);
  view.build(game.size);
  render();
  openLink();

  call('version').then((v) => { $('version').textContent = v; });
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
})();
