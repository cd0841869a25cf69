// The page: a game against the engine, which answers in a Web Worker; the
// move list and its navigation, records and the share link, a hint, the
// level, the engine's reasons drawn over the board, and the review.
(function () {
  'use strict';
  const $ = (id) => document.getElementById(id);
  const boardEl = $('board'), overlay = $('overlay'), status = $('status');
  // Opened as a file (file://), a browser starts no Web Worker: say how to serve the page.
  function cannotStart(why) {
    status.textContent = location.protocol !== 'file:' ? `The engine cannot start: ${why}`
      : 'The engine cannot start on a page opened as a file: browsers run its Web Worker ' +
        'only on pages from a server. Serve this folder, for instance with ' +
        '"python3 -m http.server -b 127.0.0.1 -d FOLDER", and open http://127.0.0.1:8000/.';
  }
  let worker;
  try {
    worker = new Worker('worker.js');
  } catch (e) {
    cannotStart(e.message);
    return;
  }
  // A worker that fails before it is ready never answers: say so instead of "Loading".
  worker.addEventListener('error', (e) => {
    if (ready) return;
    e.preventDefault();
    cannotStart('its worker did not load.');
  });
  let game = null, human = 'x', ready = false, thinking = false;
  let explanations = new Map(); // move number -> the engine's reasons for its move there
  let reviewExplanations = new Map(); // reviewed move number -> the reasons of the engine's choice
  let shownReasons = null; // {explanation, hint} drawn now
  let review = null; // the review objects of the game reviewed
  let requestId = 0, clickedAt = 0, message = '';
  const replyTimes = []; // milliseconds from a click to the engine's stone
  window.fiverowReplyTimes = replyTimes;

  // The worker's answers, by request.
  const pending = new Map();
  let callId = 0;
  function call(fn, ...args) {
    const id = ++callId;
    worker.postMessage({ id, fn, args });
    return new Promise((resolve) => pending.set(id, resolve));
  }

  function say(text) { status.textContent = text; }

  for (const n of [15, 20, ...Array.from({ length: 18 }, (_, i) => i + 5).filter((n) => n !== 15 && n !== 20)])
    $('size').appendChild(Object.assign(document.createElement('option'), { value: n, textContent: `${n} by ${n}` }));

  function build() {
    const n = game.size;
    $('board-frame').style.setProperty('--n', n);
    boardEl.replaceChildren();
    for (let y = 0; y < n; ++y) {
      const row = document.createElement('div');
      row.setAttribute('role', 'row');
      row.className = 'board-row';
      for (let x = 0; x < n; ++x) {
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        cell.className = 'cell';
        const b = document.createElement('button');
        b.type = 'button';
        b.className = 'point';
        b.dataset.x = x;
        b.dataset.y = y;
        b.tabIndex = x === 0 && y === 0 ? 0 : -1;
        cell.appendChild(b);
        row.appendChild(cell);
      }
      boardEl.appendChild(row);
    }
    labels();
  }

  function labels() {
    const n = game.size, columns = $('columns'), rows = $('rows');
    columns.replaceChildren();
    rows.replaceChildren();
    for (let i = 0; i < n; ++i) {
      columns.appendChild(Object.assign(document.createElement('span'), { textContent: Notation.column(i) }));
      rows.appendChild(Object.assign(document.createElement('span'), { textContent: Notation.row(i, n) }));
    }
    for (const b of boardEl.querySelectorAll('.point')) b.shown = undefined; // names change
  }

  const points = () => boardEl.querySelectorAll('.point');
  function pointEl(x, y) { return boardEl.children[y].children[x].firstChild; }

  function numbers() {
    const at = new Map();
    for (let i = 0; i < game.shown; ++i) at.set(`${game.moves[i].x},${game.moves[i].y}`, i + 1);
    return at;
  }

  function render() {
    const last = game.last();
    const win = new Set((game.winLine || []).map((p) => `${p.x},${p.y}`));
    const numbered = $('numbers').checked ? numbers() : new Map();
    const hint = shownReasons && shownReasons.hint;
    for (const b of points()) { // only what changed is touched
      const x = +b.dataset.x, y = +b.dataset.y, stone = game.at(x, y), label = numbered.get(`${x},${y}`) || '';
      if (b.shown !== stone || b.number !== label) {
        b.shown = stone;
        b.number = label;
        if (stone === '-') delete b.dataset.stone; else b.dataset.stone = stone;
        // The name holds the number shown on the stone.
        b.setAttribute('aria-label', `${Notation.point(x, y, game.size)}` +
          (stone === 'x' ? ', black stone x' : stone === 'o' ? ', white stone o' : ', free') +
          (label ? `, move ${label}` : ''));
        b.textContent = label;
      }
      const isLast = !!last && last.x === x && last.y === y, isWin = win.has(`${x},${y}`);
      const isHint = !!hint && hint[0] === x && hint[1] === y;
      if (b.classList.contains('last') !== isLast) b.classList.toggle('last', isLast);
      if (b.classList.contains('win') !== isWin) b.classList.toggle('win', isWin);
      if ((b.dataset.hint === 'true') !== isHint) { if (isHint) b.dataset.hint = 'true'; else delete b.dataset.hint; }
    }
    Moves.render($('moves'), game, goTo);
    const showReasons = $('reasons').checked && shownReasons !== null;
    overlay.style.display = showReasons ? '' : 'none';
    $('reasons-text').hidden = !showReasons;
    if (showReasons) {
      // The reasons are of the position before the last stone shown, which is
      // drawn over as if free (the engine's own stone, or the move reviewed).
      Reasons.draw(overlay, shownReasons.explanation, game.size, (x, y) => game.isFree(x, y) ||
        (!!last && x === last.x && y === last.y && !(shownReasons.hint && !review)));
      $('reasons-lines').replaceChildren(...Reasons.lines(shownReasons.explanation, game.size).map((line) =>
        Object.assign(document.createElement('li'), { textContent: line })));
    }
    if (!ready) return say('Loading the engine ...');
    if (message) return say(message);
    if (game.winLine) return say(game.at(game.winLine[0].x, game.winLine[0].y) === human
      ? 'Five in a row: you win! Start a new game or undo.' : 'Five in a row: the engine wins. Start a new game or undo.');
    if (game.isFull()) return say('The board is full: a draw.');
    if (thinking) return say('The engine is thinking ...');
    if (!game.atEnd()) return say(`Move ${game.shown} of ${game.moves.length}. Play here to go on from this move.`);
    say(`Your turn: you play ${human === 'x' ? 'x (black)' : 'o (white)'}.`);
  }

  // The reasons shown: those of the engine's move just played, or of the
  // reviewed move shown, or none.
  function reasonsHere() {
    shownReasons = explanations.has(game.shown) ? { explanation: explanations.get(game.shown) } : null;
  }

  function share() {
    if (!game.moves.length) {
      history.replaceState(null, '', `${location.pathname}${location.search}#n=${game.size}&moves=`);
      return;
    }
    Records.write(call, game, 'moves').then((r) => {
      if (!r.error) history.replaceState(null, '', `${location.pathname}${location.search}${Records.fragment(game.size, r.text)}`);
    });
  }

  async function engineMove() {
    if (!ready || game.isOver() || !game.atEnd() || game.toMove() === human) return;
    thinking = true;
    render();
    const id = ++requestId;
    const result = await call('decide', game.text(), game.toMove(), $('level').value);
    if (id !== requestId) return; // an answer for a game since left
    thinking = false;
    if (result.error) { message = `The engine failed: ${result.error}`; return render(); }
    const [x, y] = result.answer.split(',').map(Number);
    game.play(x, y);
    explanations.set(game.shown, result.explanation);
    reasonsHere();
    render();
    share();
    if (clickedAt) replyTimes.push(performance.now() - clickedAt);
    clickedAt = 0;
  }

  worker.onmessage = (event) => {
    if (event.data.ready) {
      ready = true;
      render();
      engineMove();
      return;
    }
    const resolve = pending.get(event.data.id);
    pending.delete(event.data.id);
    if (resolve) resolve(event.data.result);
  };

  boardEl.addEventListener('click', (event) => {
    const b = event.target.closest('.point');
    if (!b || thinking || !ready || game.isOver() || game.toMove() !== human) return;
    const x = +b.dataset.x, y = +b.dataset.y;
    if (!game.play(x, y)) return;
    message = '';
    for (const k of [...explanations.keys()]) if (k >= game.shown) explanations.delete(k);
    clickedAt = performance.now();
    shownReasons = null;
    render();
    share();
    engineMove();
  });

  // The arrow keys move between the points; Enter or Space plays, as on any button.
  boardEl.addEventListener('keydown', (event) => {
    const b = event.target.closest('.point');
    const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    if (!b || !steps[event.key]) return;
    event.preventDefault();
    const n = game.size;
    const x = Math.min(n - 1, Math.max(0, +b.dataset.x + steps[event.key][0]));
    const y = Math.min(n - 1, Math.max(0, +b.dataset.y + steps[event.key][1]));
    b.tabIndex = -1;
    const next = pointEl(x, y);
    next.tabIndex = 0;
    next.focus();
  });

  function goTo(k) {
    if (thinking) return;
    game.goTo(k);
    message = '';
    reasonsHere();
    if (review) showReviewed();
    render();
  }
  for (const what of ['first', 'back', 'forward', 'last'])
    $(what).addEventListener('click', () => goTo(Moves.target(game, what)));
  document.addEventListener('keydown', (event) => {
    const k = Moves.target(game, event.key);
    if (k === null || ['INPUT', 'TEXTAREA', 'SELECT'].includes(document.activeElement.tagName)) return;
    event.preventDefault();
    goTo(k);
  });

  function start(size, moves) {
    ++requestId; // an answer still on its way is for the old game
    thinking = false;
    game = new Game(size, moves);
    explanations = new Map();
    reviewExplanations = new Map();
    shownReasons = null;
    review = null;
    $('review-chart').replaceChildren();
    $('review-summary').replaceChildren();
    human = $('side').value;
    build();
    render();
    share();
    engineMove();
  }
  const newGame = () => { message = ''; start(+$('size').value, []); };

  // Takes back the human's last play and the engine's answer to it.
  $('undo').addEventListener('click', () => {
    if (thinking) return;
    const last = game.last();
    if (last && last.stone !== human && game.history.length > 1) game.undo();
    game.undo();
    message = '';
    reasonsHere();
    render();
    share();
  });

  $('hint').addEventListener('click', async () => {
    if (!ready || thinking || game.isOver()) return;
    const result = await call('decide', game.text(), game.toMove(), $('level').value);
    if (result.error) { message = `The engine failed: ${result.error}`; return render(); }
    shownReasons = { explanation: result.explanation, hint: result.answer.split(',').map(Number) };
    message = `Hint: the engine would play ${Notation.answer(result.answer, game.size)} for ${game.toMove()}.`;
    render();
  });

  // Records: load the game of the text field (or of a file), show or download it.
  async function load(text) {
    const read = await Records.read(call, text, { size: +$('size').value });
    if (read.error) { $('record-status').textContent = `The game cannot be read: ${read.error}`; return false; }
    $('record-status').textContent = read.warnings.length ? read.warnings.join('; ') : `Loaded ${read.game.moves.length} moves.`;
    $('size').value = String(read.game.size);
    message = '';
    $('side').value = read.game.moves.length % 2 === 0 ? 'x' : 'o'; // you go on from the last move
    start(read.game.size, read.game.moves);
    return true;
  }
  $('import').addEventListener('click', () => load($('record').value));
  $('open').addEventListener('change', async () => {
    const file = $('open').files[0];
    if (file) { $('record').value = await file.text(); load($('record').value); }
  });
  $('export-moves').addEventListener('click', async () => {
    const r = await Records.write(call, game, 'moves');
    $('record').value = r.error ? '' : r.text;
    $('record-status').textContent = r.error ? `The game has no move string: ${r.error}` : 'The move string of the game.';
    if (!r.error && navigator.clipboard) navigator.clipboard.writeText(r.text).catch(() => {});
  });
  $('export-sgf').addEventListener('click', async () => {
    const r = await Records.write(call, game, 'sgf');
    if (r.error) { $('record-status').textContent = r.error; return; }
    const a = Object.assign(document.createElement('a'), {
      href: URL.createObjectURL(new Blob([r.text], { type: 'application/x-go-sgf' })), download: 'fiverow-game.sgf' });
    document.body.appendChild(a);
    a.click();
    a.remove();
    $('record-status').textContent = 'The game was saved as fiverow-game.sgf.';
  });

  // The review: the chart of every move's gap, the summary, and at the move
  // shown the engine's choice with its reasons.
  function showReviewed() {
    const next = review.find((o) => o.type === 'move' && o.move === game.shown);
    if (!next) return;
    const explained = reviewExplanations.get(next.move);
    if (explained) shownReasons = { explanation: explained, hint: next.engine.split(',').map(Number) };
    else call('decide', next.board.join('\n'), next.side).then((r) => {
      if (r.error || !review) return;
      reviewExplanations.set(next.move, r.explanation);
      if (game.shown === next.move) { shownReasons = { explanation: r.explanation, hint: next.engine.split(',').map(Number) }; render(); }
    });
    message = `Move ${next.move}, ${next.side}: played ${Notation.answer(next.played, game.size)}, the engine ` +
      (next.opening ? `opens anywhere near the middle (${Notation.answer(next.engine, game.size)})` :
        `${next.agree ? 'agrees' : `would play ${Notation.answer(next.engine, game.size)}`}`) +
      (next.gap === null ? '.' : `; gap ${next.gap}.`);
  }

  $('review').addEventListener('click', async () => {
    if (!game.moves.length) { $('record-status').textContent = 'There is no move to review.'; return; }
    const sgf = await Records.write(call, game, 'sgf');
    if (sgf.error) return;
    const started = performance.now();
    const objects = await call('review', sgf.text, '');
    window.fiverowReviewMs = performance.now() - started;
    if (objects.error) { $('record-status').textContent = objects.error; return; }
    review = objects;
    const moves = review.filter((o) => o.type === 'move');
    Chart.draw($('review-chart'), moves, game.moves.length, goTo);
    const summary = review.find((o) => o.type === 'game');
    const side = (s, name) => {
      const worst = s.worst.map((w) => `move ${w.move} (gap ${w.gap})`).join(', ');
      return `${name}: ${s.agreed} of ${s.compared} moves as the engine would play` +
        (s.compared ? ` (${Math.round((100 * s.agreed) / s.compared)}%)` : '') + (worst ? `; furthest below the best: ${worst}` : '');
    };
    $('review-summary').replaceChildren(...[side(summary.x, 'x (black)'), side(summary.o, 'o (white)')].map((t) =>
      Object.assign(document.createElement('p'), { textContent: t })));
    render();
  });

  $('new-game').addEventListener('click', newGame);
  $('size').addEventListener('change', newGame);
  $('side').addEventListener('change', newGame);
  $('reasons').addEventListener('change', render);
  $('numbers').addEventListener('change', render);
  $('notation').addEventListener('change', () => { Notation.mode = $('notation').value; labels(); render(); });

  // A share link opens its game at its last move; a malformed one gets a message and an empty board.
  async function openLink() {
    const link = Records.parseFragment(location.hash);
    if (link === null) return newGame();
    // A malformed link: its message and an empty board, with the first move yours.
    if (link.error) { message = link.error; $('side').value = 'x'; return start(+$('size').value, []); }
    $('size').value = String(link.size);
    if (!link.moves) return start(link.size, []);
    const read = await Records.read(call, link.moves, { size: link.size, rows: 'bottom' });
    if (read.error) {
      message = `The link's game cannot be read: ${read.error}`;
      $('side').value = 'x';
      return start(link.size, []);
    }
    message = '';
    $('side').value = read.game.moves.length % 2 === 0 ? 'x' : 'o'; // you go on from the last move
    start(link.size, read.game.moves);
  }
  window.addEventListener('hashchange', openLink); // a link pasted into this tab
  $('size').value = '20';
  game = new Game(20, []);
  build();
  render();
  openLink();

  call('version').then((v) => { $('version').textContent = v; });
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
})();
