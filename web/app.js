// The page: a game against the engine, which answers in a Web Worker, and its
// reasons drawn over the board after each of its moves.
(function () {
  'use strict';
  const $ = (id) => document.getElementById(id);
  const boardEl = $('board'), overlay = $('overlay'), status = $('status');
  const worker = new Worker('worker.js');
  let game = null, human = 'x', ready = false, thinking = false, explanation = null;
  let requestId = 0, clickedAt = 0;
  const replyTimes = []; // milliseconds from a click to the engine's stone
  window.fiverowReplyTimes = replyTimes;

  function say(text) { status.textContent = text; }

  function build() {
    const n = game.size;
    $('board-frame').style.setProperty('--n', n);
    const columns = $('columns'), rows = $('rows');
    columns.replaceChildren();
    rows.replaceChildren();
    boardEl.replaceChildren();
    for (let i = 0; i < n; ++i) {
      columns.appendChild(Object.assign(document.createElement('span'), { textContent: i }));
      rows.appendChild(Object.assign(document.createElement('span'), { textContent: i }));
    }
    for (let y = 0; y < n; ++y)
      for (let x = 0; x < n; ++x) {
        const b = document.createElement('button');
        b.type = 'button';
        b.className = 'point';
        b.dataset.x = x;
        b.dataset.y = y;
        b.tabIndex = x === 0 && y === 0 ? 0 : -1;
        boardEl.appendChild(b);
      }
  }

  function pointEl(x, y) { return boardEl.children[y * game.size + x]; }

  function render() {
    const last = game.moves[game.moves.length - 1];
    const win = new Set((game.winLine || []).map((p) => `${p.x},${p.y}`));
    for (const b of boardEl.children) { // only what changed is touched
      const x = +b.dataset.x, y = +b.dataset.y, stone = game.at(x, y);
      if (b.shown !== stone) {
        b.shown = stone;
        if (stone === '-') delete b.dataset.stone; else b.dataset.stone = stone;
        b.setAttribute('aria-label', `column ${x}, row ${y}` +
          (stone === 'x' ? ', black stone x' : stone === 'o' ? ', white stone o' : ', free'));
      }
      const isLast = !!last && last.x === x && last.y === y, isWin = win.has(`${x},${y}`);
      if (b.classList.contains('last') !== isLast) b.classList.toggle('last', isLast);
      if (b.classList.contains('win') !== isWin) b.classList.toggle('win', isWin);
    }
    const showReasons = $('reasons').checked && explanation !== null;
    overlay.style.display = showReasons ? '' : 'none';
    $('reasons-text').hidden = !showReasons;
    if (showReasons) {
      Reasons.draw(overlay, explanation, game.size, (x, y) => game.isFree(x, y));
      $('reasons-lines').replaceChildren(...Reasons.lines(explanation).map((line) =>
        Object.assign(document.createElement('li'), { textContent: line })));
    }
    if (!ready) return say('Loading the engine ...');
    if (game.winLine) return say(game.at(game.winLine[0].x, game.winLine[0].y) === human
      ? 'Five in a row: you win! Start a new game or undo.' : 'Five in a row: the engine wins. Start a new game or undo.');
    if (game.isFull()) return say('The board is full: a draw.');
    if (thinking) return say('The engine is thinking ...');
    say(`Your turn: you play ${human === 'x' ? 'x (black)' : 'o (white)'}.`);
  }

  function engineMove() {
    if (game.isOver() || game.toMove() === human || !ready) return;
    thinking = true;
    render();
    worker.postMessage({ id: ++requestId, board: game.text(), symbol: game.toMove() });
  }

  worker.onmessage = (event) => {
    if (event.data.ready) {
      ready = true;
      render();
      engineMove();
      return;
    }
    if (event.data.id !== requestId) return; // an answer for a game since left
    thinking = false;
    const result = event.data.result;
    if (result.error) return say(`The engine failed: ${result.error}`);
    const [x, y] = result.answer.split(',').map(Number);
    game.play(x, y);
    explanation = result.explanation;
    render();
    if (clickedAt) replyTimes.push(performance.now() - clickedAt);
    clickedAt = 0;
  };

  boardEl.addEventListener('click', (event) => {
    const b = event.target.closest('.point');
    if (!b || thinking || !ready || game.isOver() || game.toMove() !== human) return;
    const x = +b.dataset.x, y = +b.dataset.y;
    if (!game.play(x, y)) return;
    clickedAt = performance.now();
    render();
    engineMove();
  });

  // Arrow keys move between the points; Enter or Space plays, as on any button.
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

  function newGame() {
    ++requestId; // an answer still on its way is for the old game
    thinking = false;
    game = new Game(+$('size').value);
    human = $('side').value;
    explanation = null;
    build();
    render();
    engineMove();
  }

  // Takes back the last pair of moves (or the human's winning move alone).
  $('undo').addEventListener('click', () => {
    if (thinking) return;
    if (game.moves.length && game.moves[game.moves.length - 1].stone === human) game.undo();
    else if (game.moves.length >= 2) { game.undo(); game.undo(); }
    explanation = null;
    render();
  });
  $('new-game').addEventListener('click', newGame);
  $('size').addEventListener('change', newGame);
  $('side').addEventListener('change', newGame);
  $('reasons').addEventListener('change', render);
  newGame();
})();
