// The page in a real browser (Debian's chromium, headless, driven by
// puppeteer-core): whole games by clicks on 20 by 20 and 15 by 15, as either
// side. After every engine move its stone must be the native engine's answer
// on that position (asked of build/pbrain-fiverow); the game ends at five in
// a row; undo, new game and the reasons overlay work. Then the records (every
// fixture game imported and stepped through with the keys, the export round
// trip), the share link, the hint and the beginner level against the native
// brain, the review and its chart, the page offline, and axe-core's checks of
// accessibility. A screenshot of a finished game with its reasons is saved to
// build-wasm/page.png. The page opened as a file says how to serve it.
//   node --test tests/web/browser.test.js   (after the native and wasm builds)
// FIVEROW_SITE names another copy of the site to test (an unpacked release),
// PBRAIN_UNDER_TEST another native brain.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const readline = require('node:readline');
const { spawn, execFileSync } = require('node:child_process');
const { launch, serve, playerMove } = require('./browser-support.js');

const root = path.join(__dirname, '..', '..');
const site = path.resolve(process.env.FIVEROW_SITE || path.join(root, 'build-wasm', 'web'));
const nativeBrain = path.resolve(process.env.PBRAIN_UNDER_TEST || path.join(root, 'build', 'pbrain-fiverow'));

// The native brain, asked for its move on a position by BOARD.
class NativeBrain {
  constructor() {
    this.process = spawn(nativeBrain);
    this.lines = [];
    this.waiting = [];
    readline.createInterface({ input: this.process.stdout }).on('line', (line) => {
      if (this.waiting.length) this.waiting.shift()(line); else this.lines.push(line);
    });
  }
  next() {
    return this.lines.length ? Promise.resolve(this.lines.shift())
      : new Promise((resolve) => this.waiting.push(resolve));
  }
  async answer(size, own, other, greedy = false) {
    const send = (line) => this.process.stdin.write(line + '\n');
    send(`START ${size}`);
    assert.strictEqual(await this.next(), 'OK');
    send('INFO message 0');
    send(`INFO timeout_turn ${greedy ? 0 : 5000}`);
    send('BOARD');
    for (const p of own) send(`${p.x},${p.y},1`);
    for (const p of other) send(`${p.x},${p.y},2`);
    send('DONE');
    return this.next();
  }
  close() { this.process.stdin.end(); }
}

async function stones(page) {
  return page.$$eval('.point[data-stone]', (points) =>
    points.map((p) => ({ x: +p.dataset.x, y: +p.dataset.y, stone: p.dataset.stone })));
}
const status = (page) => page.$eval('#status', (s) => s.textContent);
const key = (p) => `${p.x},${p.y}`;

// Waits until the status says it is the human's turn or the game is over.
async function settled(page) {
  await page.waitForFunction(() => /Your turn|wins|draw/.test(document.getElementById('status').textContent),
    { timeout: 20000 });
}

// The opening's range on n by n, 0-based: n / 2 values centred on the
// board, and 4 to 13 on 20 by 20.
function openingRange(n) {
  const low = n === 20 ? 4 : Math.floor((n - Math.floor(n / 2)) / 2);
  return [low, low + Math.floor(n / 2) - 1];
}

async function playGame(page, brain, size, human, greedy = false) {
  await page.select('#level', greedy ? 'beginner' : 'classic');
  await page.select('#size', String(size));
  await page.select('#side', human);
  await page.click('#new-game');
  await settled(page);
  const engine = human === 'x' ? 'o' : 'x';
  let all = await stones(page);
  if (human === 'o') { // the engine opened: a drawn point of the board's middle half
    assert.strictEqual(all.length, 1);
    const [low, high] = openingRange(size);
    assert.ok(all[0].x >= low && all[0].x <= high && all[0].y >= low && all[0].y <= high, key(all[0]));
  }
  let checked = 0;
  for (let move = 0; move < size * size; ++move) {
    if (/wins|draw/.test(await status(page))) break;
    const last = all.filter((s) => s.stone === engine).pop();
    const p = playerMove(size, new Set(all.map(key)), last);
    await page.click(`.point[data-x="${p.x}"][data-y="${p.y}"]`);
    await page.waitForFunction((n) => document.querySelectorAll('.point[data-stone]').length > n,
      {}, all.length);
    await settled(page);
    const before = all.concat([{ ...p, stone: human }]);
    all = await stones(page);
    if (all.length === before.length) break; // the human's stone ended the game
    assert.strictEqual(all.length, before.length + 1);
    const known = new Set(before.map(key));
    const added = all.filter((s) => !known.has(key(s)));
    assert.strictEqual(added.length, 1);
    assert.strictEqual(added[0].stone, engine);
    const expected = await brain.answer(size, before.filter((s) => s.stone === engine),
      before.filter((s) => s.stone === human), greedy);
    assert.strictEqual(key(added[0]), expected, `move ${move + 1} on ${size} by ${size}`);
    ++checked;
  }
  const text = await status(page);
  assert.match(text, /wins with five in a row/);
  assert.ok((await page.$$('.point.win')).length >= 5);
  return checked;
}


const { recordFiles } = require('./record-files.js');
const projectVersion = require('./project-version.js');

// The games of an SGF file as the test reads them: the size and the moves.
function sgfGames(file) {
  const text = fs.readFileSync(file, 'latin1');
  return text.split('(;').slice(1).map((game) => ({
    size: Number(/SZ\[(\d+)\]/.exec(game)[1]),
    moves: [...game.matchAll(/;([BW])\[([a-z])([a-z])\]/g)].map((m) => ({
      x: m[2].charCodeAt(0) - 97, y: m[3].charCodeAt(0) - 97, stone: m[1] === 'B' ? 'x' : 'o' })),
  }));
}

// The reasons switched on or off, whatever they were.
async function showReasons(page, on) {
  if (await page.$eval('#reasons', (c) => c.checked) !== on) await page.click('#reasons');
}

const sorted = (list) => list.map((p) => `${p.x},${p.y},${p.stone}`).sort();

// axe-core's checks of the page as it is: WCAG 2 A and AA, and best practice.
async function accessibility(page, when) {
  await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const result = await page.evaluate(() => window.axe.run(document,
    { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] } }));
  const found = result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.length} nodes, ` +
    v.nodes.slice(0, 2).map((n) => n.target.join(' ')).join('; '));
  assert.deepStrictEqual(found, [], `axe-core ${when}`);
}

test('games in the browser are the native engine\'s games', async () => {
  assert.ok(fs.existsSync(path.join(site, 'fiverow.wasm')), 'build the wasm preset first');
  assert.ok(fs.existsSync(nativeBrain), 'build the native programs first');
  const server = await serve(site);
  const { browser, profile } = await launch();
  const brain = new NativeBrain();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1100, height: 800 });
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('dialog', (d) => d.accept()); // a new size mid-game is asked first
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await settled(page);
    // The footer says the project's version.
    await page.waitForFunction(() => document.getElementById('version').textContent !== '');
    assert.strictEqual(await page.$eval('#version', (e) => e.textContent), projectVersion);
    let checked = 0;
    for (const [size, human] of [[20, 'x'], [15, 'o'], [15, 'x'], [20, 'o']])
      checked += await playGame(page, brain, size, human);
    assert.ok(checked > 8, `${checked} engine moves checked`);
    // The times from a click to the engine's stone, from the first move after loading on.
    const times = await page.evaluate(() => window.fiverowReplyTimes.slice());

    // The reasons of the engine's last move, with the answer marked there.
    const beforeUndo = await stones(page);
    await showReasons(page, true);
    await page.waitForSelector('#overlay .answer-mark', { visible: true });
    const mark = await page.$eval('#overlay .answer-mark', (c) => [+c.getAttribute('cx'), +c.getAttribute('cy')]);
    // The last move, marked on the board, is the engine's winning stone.
    const last = await page.$eval('.point.last', (p) => ({ x: +p.dataset.x, y: +p.dataset.y, stone: p.dataset.stone }));
    assert.strictEqual(last.stone, 'x'); // the engine played x in the last game
    assert.deepStrictEqual(mark, [last.x + 0.5, last.y + 0.5]);
    // The green ring of the engine's move shows outside the red ring that marks the last move
    // (board.js: radius 0.47, stroke 0.08), which is drawn above it.
    const answerRing = await page.$eval('#overlay .answer-mark', (c) => +c.getAttribute('r') - +c.getAttribute('stroke-width') / 2);
    assert.ok(answerRing > 0.47 + 0.04, `the green ring's inner edge at ${answerRing}`);
    assert.ok((await page.$$('#overlay .heat-cell')).length > 0);
    assert.ok((await page.$$eval('#reasons-lines li', (l) => l.length)) >= 1);
    assert.ok((await page.$$eval('#reasons-figures li', (l) => l.length)) >= 2, 'the figures under Details');
    for (const word of ['strength gate', 'Total', 'greedy', 'judge', 'attack'])
      assert.ok(!(await page.$eval('#reasons-lines', (l) => l.textContent)).includes(word), word);
    await page.screenshot({ path: path.join(root, 'build-wasm', 'page.png') });

    // The game is over: Hint and Expected move say why they give nothing.
    for (const button of ['#hint', '#expected']) {
      await page.click(button);
      assert.match(await status(page), /The game is over: there is no move left for (a hint|the expected move)\./, button);
    }

    // Undo takes back the engine's winning move and the human's before it.
    await page.click('#undo');
    assert.strictEqual((await stones(page)).length, beforeUndo.length - 2);
    assert.match(await status(page), /Your turn/);
    // A new game: the engine, playing x, opens.
    await page.click('#new-game');
    await settled(page);
    assert.strictEqual((await stones(page)).length, 1);

    // A phone's width: the board and the controls fit, nothing scrolls sideways.
    await page.setViewport({ width: 375, height: 740 });
    const widths = await page.evaluate(() =>
      [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} px wide in ${widths[1]} px`);
    // The keyboard comes onto the board at the last move (the centre on an
    // empty board), not at a corner.
    assert.deepStrictEqual(await page.evaluate(() => {
      const entry = document.querySelectorAll('.point[tabindex="0"]');
      return [entry.length, ...[...entry].map((b) => b.dataset.stone ? 'a stone' : 'free')];
    }), [1, 'a stone']);
    // Every point is a button with its name; the arrow keys move between them.
    await page.focus('.point[data-x="0"][data-y="0"]');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    assert.deepStrictEqual(await page.evaluate(() => [document.activeElement.dataset.x,
      document.activeElement.dataset.y]), ['1', '1']);

    // The page is accessible during a game with the reasons shown.
    await page.setViewport({ width: 1100, height: 800 });
    await showReasons(page, true);
    await accessibility(page, 'during a game with the reasons shown');
    await showReasons(page, false);

    // Every fixture game imported and stepped through with the keys: the
    // stones are the record's at every move; the export gives the same moves.
    const port = server.address().port;
    let games = 0;
    for (const file of recordFiles()) {
      const strings = execFileSync(path.join(root, 'build', 'fiverow'), ['--convert', file, '--to', 'moves'],
        { encoding: 'utf8' }).trim().split('\n');
      const expected = sgfGames(file);
      assert.strictEqual(strings.length, expected.length, file);
      for (let g = 0; g < strings.length; ++g) {
        await page.select('#size', String(expected[g].size));
        await page.$eval('#record', (t, v) => { t.value = v; }, strings[g]);
        await page.click('#import');
        await page.waitForFunction((n) => document.querySelectorAll('#moves [data-move]').length === n, {}, expected[g].moves.length);
        await page.focus('#first');
        await page.keyboard.press('Home');
        for (let k = 0; k <= expected[g].moves.length; ++k) {
          assert.deepStrictEqual(sorted(await stones(page)), sorted(expected[g].moves.slice(0, k)), `${file} game ${g + 1} move ${k}`);
          if (k > 0) assert.strictEqual(await page.$eval('[aria-current="step"]', (e) => +e.dataset.move), k);
          await page.keyboard.press('PageDown');
        }
        await page.click('#export-moves');
        await page.waitForFunction((v) => document.getElementById('record').value === v, {}, strings[g]);
        // The copy to the clipboard ends after the text is shown; its words come last.
        await page.waitForFunction(() => /move string of the game is in the text field/.test(document.getElementById('record-status').textContent));
        ++games;
      }
    }
    assert.ok(games >= 20, `${games} games imported`);
    // A game that cannot be read gets the command line's message; the board stays.
    const before = await stones(page);
    await page.$eval('#record', (t) => { t.value = 'h8h8'; });
    await page.click('#import');
    await page.waitForFunction(() => /cannot be read/.test(document.getElementById('record-status').textContent));
    assert.match(await page.$eval('#record-status', (e) => e.textContent), /game 1: move 2 \(h8\) is on a stone/);
    assert.deepStrictEqual(await stones(page), before);

    // The review of the game shown: a mark a move; a click on one shows that move.
    await page.click('#review');
    await page.waitForSelector('#review-chart .mark');
    const marks = await page.$$eval('#review-chart [data-move]', (m) => m.map((e) => +e.dataset.move));
    const total = await page.$$eval('#moves [data-move]', (m) => m.length);
    assert.deepStrictEqual(marks, Array.from({ length: total }, (_, i) => i + 1));
    // The chart's words are whole and readable in both modes: within the picture, and at a
    // contrast of at least 4.5 to 1 against the page behind them.
    for (const scheme of ['light', 'dark']) {
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
      const words = await page.evaluate(() => {
        const rgb = (c) => c.match(/[\d.]+/g).slice(0, 3).map(Number);
        const lum = (c) => {
          const [r, g, b] = rgb(c).map((v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; });
          return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        const page = getComputedStyle(document.body).backgroundColor;
        return [...document.querySelectorAll('#review-chart text')].map((t) => {
          const [a, b] = [lum(getComputedStyle(t).fill), lum(page)].sort((x, y) => y - x);
          return { text: t.textContent, left: t.getBBox().x, contrast: (a + 0.05) / (b + 0.05) };
        });
      });
      assert.ok(words.length >= 4, scheme);
      for (const w of words) {
        assert.ok(w.left >= 0, `${scheme}: "${w.text}" begins outside the chart, at ${w.left}`);
        assert.ok(w.contrast >= 4.5, `${scheme}: "${w.text}" has a contrast of ${w.contrast.toFixed(2)}`);
      }
    }
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
    await page.click('#review-chart [data-move="3"]');
    assert.strictEqual(await page.$eval('[aria-current="step"]', (e) => +e.dataset.move), 3);
    assert.strictEqual((await stones(page)).length, 3);
    await showReasons(page, true);
    await page.waitForSelector('#overlay .heat-cell', { visible: true });
    await accessibility(page, 'during a review');
    await page.screenshot({ path: path.join(root, 'build-wasm', 'review.png'), fullPage: true });
    await showReasons(page, false);

    // A share link restores its game at its last move; a malformed one says so.
    await page.goto(`http://127.0.0.1:${port}/#n=15&moves=h8i9j10`);
    await page.waitForFunction(() => document.querySelectorAll('.point[data-stone]').length === 3);
    assert.deepStrictEqual(sorted(await stones(page)), sorted([{ x: 7, y: 7, stone: 'x' }, { x: 8, y: 6, stone: 'o' },
      { x: 9, y: 5, stone: 'x' }]));
    for (const bad of ['#n=99&moves=h8', '#n=15&moves=h8h8', '#moves=h8']) {
      await page.goto(`http://127.0.0.1:${port}/${bad}`);
      await page.waitForFunction(() => /link/.test(document.getElementById('status').textContent));
      assert.strictEqual((await stones(page)).length, 0, bad);
    }

    // The hint is the native brain's move on the position; nothing is played.
    await page.goto(`http://127.0.0.1:${port}/#n=15&moves=h8i9j10k11`);
    await page.waitForFunction(() => document.querySelectorAll('.point[data-stone]').length === 4);
    await settled(page);
    await page.click('#hint');
    await page.waitForSelector('.point[data-hint="true"]');
    const hinted = await page.$eval('.point[data-hint="true"]', (p) => `${p.dataset.x},${p.dataset.y}`);
    const shown = await stones(page);
    assert.strictEqual(shown.length, 4);
    assert.strictEqual(hinted, await brain.answer(15, shown.filter((p) => p.stone === 'x'), shown.filter((p) => p.stone === 'o')));

    // The beginner level plays the native greedy answers.
    await page.goto(`http://127.0.0.1:${port}/`);
    await settled(page);
    checked += await playGame(page, brain, 15, 'x', true);

    // Offline: after the first visit the page loads and answers without the network.
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The service worker keeps every file of the site (all but itself and the licence).
    const cached = await page.evaluate(async () => {
      const names = [];
      for (const key of await caches.keys())
        for (const request of await (await caches.open(key)).keys()) names.push(new URL(request.url).pathname.slice(1));
      return names.filter((n) => n).sort();
    });
    assert.deepStrictEqual(cached, fs.readdirSync(site).filter((f) => f !== 'sw.js' && f !== 'LICENSE').sort(),
      'the offline copy');
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.setOfflineMode(true);
    await page.goto(`http://127.0.0.1:${port}/`);
    await page.select('#level', 'classic');
    await page.select('#side', 'x');
    await settled(page);
    await page.click('.point[data-x="7"][data-y="7"]');
    await page.waitForFunction(() => document.querySelectorAll('.point[data-stone]').length === 2);
    await page.setOfflineMode(false);

    // A 40-move game on 15 by 15 is reviewed, every position judged, in the
    // engine's worker: a progress bar shows meanwhile, and the time and the
    // longest task of the page's own thread are printed (figures, not checks).
    // x and o in the pattern xxoo along the rows (shifted two a row) hold no five.
    const xs = [], os = [];
    for (let i = 0; i < 225; ++i) {
      const x = i % 15, y = Math.floor(i / 15);
      ((x + 1 + 2 * (y + 1)) % 4 < 2 ? xs : os).push({ x, y });
    }
    let sgf = '(;GM[4]SZ[15]';
    for (let i = 0; i < 20; ++i)
      for (const [tag, p] of [['B', xs[i + 20]], ['W', os[i + 20]]]) sgf += `;${tag}[${String.fromCharCode(97 + p.x, 97 + p.y)}]`;
    await page.$eval('#record', (t, v) => { t.value = v; }, sgf + ')');
    await page.click('#import');
    await page.waitForFunction(() => document.querySelectorAll('#moves [data-move]').length === 40);
    await page.evaluate(() => {
      window.fiverowLongTasks = [];
      new PerformanceObserver((list) => window.fiverowLongTasks.push(...list.getEntries().map((e) => e.duration)))
        .observe({ type: 'longtask' });
    });
    await page.click('#review');
    await page.waitForSelector('#review-progress:not([hidden])');
    await page.waitForFunction(() => document.querySelectorAll('#review-chart [data-move]').length === 40,
      { timeout: 60000 });
    assert.ok(await page.$eval('#review-progress', (e) => e.hidden), 'the progress bar is gone once the review is shown');
    assert.ok(await page.$$eval('#review-chart polyline.chance', (l) => l.length === 1), 'the chart of x\'s chance');
    const reviewMs = await page.evaluate(() => window.fiverowReviewMs);
    // The browser reports a task as long from 50 ms on.
    const long = await page.evaluate(() => window.fiverowLongTasks);
    console.log(`# the review of a 40-move game on the page took ${reviewMs.toFixed(0)} ms; ` +
      (long.length ? `the page's longest task meanwhile ${Math.max(...long).toFixed(0)} ms` : 'no task of the page\'s took 50 ms or more'));

    console.log(`# click to stone, in order (ms): ${times.map((t) => t.toFixed(0)).join(' ')}`);
    times.sort((a, b) => a - b);
    console.log(`# ${checked} engine moves checked; click to the engine's stone: median ` +
      `${times[Math.floor(times.length / 2)].toFixed(1)} ms, worst ${times[times.length - 1].toFixed(1)} ms`);
    assert.deepStrictEqual(errors, []);
  } finally {
    brain.close();
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

test('the page opened as a file says how to serve it', async () => {
  const { browser, profile } = await launch();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(`file://${path.join(site, 'index.html')}`);
    await page.waitForFunction(() => /server/.test(document.getElementById('status').textContent));
    assert.match(await page.$eval('#status', (e) => e.textContent), /python3 -m http\.server/);
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
