// The page's paths as a player walks them, in Debian's chromium (headless):
// no dead ends as x and as o (Undo, playing from an earlier move, after a
// reload), the opening's range, the end of a loaded game, a many-game
// record's list, "Open a file" and "Download SGF" through the browser's
// file chooser and download, the settings kept across a reload, Back
// through the game's positions, Copy link, the threats switch, the review's
// turning points against the native review, the layout at desktop and phone
// sizes, the preview stone and the dark colours, and axe-core at phone width.
//   node --test tests/web/player.test.js   (after the native and wasm builds)
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { launch, serve } = require('./browser-support.js');
const { recordFiles } = require('./record-files.js');

const root = path.join(__dirname, '..', '..');
const site = path.resolve(process.env.FIVEROW_SITE || path.join(root, 'build-wasm', 'web'));
const fiverow = path.join(root, 'build', 'fiverow');

const stones = (page) => page.$$eval('.point[data-stone]', (points) =>
  points.map((p) => ({ x: +p.dataset.x, y: +p.dataset.y, stone: p.dataset.stone })));
const status = (page) => page.$eval('#status', (s) => s.textContent);
const count = async (page) => (await stones(page)).length;
const until = (page, fn, ...args) => page.waitForFunction(fn, { timeout: 20000 }, ...args);
const stoneCount = (page, n) => until(page, (k) => document.querySelectorAll('.point[data-stone]').length === k, n);
const settled = (page) => until(page, () => !/thinking|Loading/.test(document.getElementById('status').textContent));
const click = (page, x, y) => page.click(`.point[data-x="${x}"][data-y="${y}"]`);
const freePoint = async (page, near) => {
  const taken = new Set((await stones(page)).map((s) => `${s.x},${s.y}`));
  for (let d = 1; d < 15; ++d)
    for (const [dx, dy] of [[d, 0], [0, d], [-d, 0], [0, -d], [d, d], [-d, -d]]) {
      const p = { x: near.x + dx, y: near.y + dy };
      if (p.x >= 0 && p.y >= 0 && p.x < 15 && p.y < 15 && !taken.has(`${p.x},${p.y}`)) return p;
    }
  return null;
};

// As x on a new 15 by 15 game: h8 and a free point near it, each answered
// by the engine (four stones).
async function twoTurnsAsX(page) {
  await newGame(page, 15, 'x');
  await click(page, 7, 7);
  await stoneCount(page, 2);
  await settled(page);
  const p = await freePoint(page, { x: 7, y: 7 });
  await click(page, p.x, p.y);
  await stoneCount(page, 4);
  await settled(page);
}

async function newGame(page, size, side) {
  await page.select('#size', String(size));
  await page.select('#side', side);
  await page.click('#new-game');
  await settled(page);
}

test('a player\'s paths through the page', async () => {
  assert.ok(fs.existsSync(path.join(site, 'fiverow.wasm')), 'build the wasm preset first');
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const chromium = await launch();
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'fiverow-downloads-'));
  try {
    const context = chromium.browser.defaultBrowserContext();
    await context.overridePermissions(url.slice(0, -1), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const page = await chromium.browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    const asked = [];
    const accept = (d) => { asked.push(d.message()); d.accept(); };
    page.on('dialog', accept);
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(url);
    await settled(page);

    // The default board is 15 by 15; the levels sharp and strong are offered, classic chosen.
    assert.strictEqual(await page.$eval('#size', (s) => s.value), '15');
    assert.deepStrictEqual(await page.$$eval('#level option', (o) => o.map((e) => e.value)), ['classic', 'beginner', 'sharp', 'strong']);
    assert.strictEqual(await page.$eval('#level', (s) => s.value), 'classic');
    assert.strictEqual(await page.$eval('#status', (s) => s.getAttribute('aria-live')), 'polite');

    // At 1280 by 800 the whole board and the status are in view without scrolling.
    const inView = () => page.evaluate(() => ['board-frame', 'status'].every((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
    }));
    assert.ok(await inView(), 'board and status at 1280 by 800');
    // A long status wraps: the panel beside the board stays where it was.
    const panelAt = () => page.$eval('#side-panel', (p) => Math.round(p.getBoundingClientRect().x));
    const panelBefore = await panelAt();
    await page.$eval('#status', (s) => { s.dataset.kept = s.textContent; s.textContent = 'A status of many words, '.repeat(30); });
    assert.strictEqual(await panelAt(), panelBefore, 'the panel stays beside the board');
    await page.$eval('#status', (s) => { s.textContent = s.dataset.kept; });

    // A stone previews under the pointer on a free point where the player
    // can play; the stones cover the grid lines; dark colours follow the system.
    await page.hover('.point[data-x="3"][data-y="3"]');
    const preview = () => page.$eval('.point[data-x="3"][data-y="3"]', (p) => getComputedStyle(p, '::after').opacity);
    assert.strictEqual(await preview(), '0.45');
    const order = await page.evaluate(() => { const p = document.querySelector('.point');
      return [document.querySelectorAll('#grid line').length, getComputedStyle(document.getElementById('grid')).zIndex,
        getComputedStyle(document.getElementById('board')).zIndex, getComputedStyle(p, '::before').content,
        getComputedStyle(p.firstChild).zIndex]; });
    assert.deepStrictEqual(order, [30, '0', '1', 'none', '2'],
      'the lines the grid\'s, under the points; the stones (1) and numbers (2) over them');
    const background = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    const light = await background();
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    assert.notStrictEqual(await background(), light);
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);

    // As o: the engine opens in the middle half; Undo at move 1 takes nothing
    // back and says why; the player can still play, and the engine answers.
    for (const [size, low, high] of [[15, 4, 10], [9, 2, 5], [20, 4, 13]]) {
      await newGame(page, size, 'o');
      const [first] = await stones(page);
      assert.ok(first.x >= low && first.x <= high && first.y >= low && first.y <= high, `${size}: ${first.x},${first.y}`);
    }
    await newGame(page, 15, 'o');
    assert.deepStrictEqual(await page.$$eval('#grid circle.star', (c) => c.map((s) => [+s.getAttribute('cx'), +s.getAttribute('cy')])),
      [[7.5, 7.5], [3.5, 3.5], [11.5, 3.5], [3.5, 11.5], [11.5, 11.5]], 'the star points of 15 by 15');
    await page.click('#undo');
    assert.strictEqual(await count(page), 1);
    assert.match(await status(page), /no earlier turn/);
    const [opening] = await stones(page);
    const p1 = await freePoint(page, opening);
    await click(page, p1.x, p1.y);
    await stoneCount(page, 3);
    await settled(page);
    assert.match(await status(page), /^The engine played [a-o]\d+\. Your turn: o \(white\)\.$/);
    // Undo takes back the engine's stone and the player's: o to play again.
    await page.click('#undo');
    assert.strictEqual(await count(page), 1);
    assert.match(await status(page), /Your turn/);

    // As x: Back to a move where the engine is to play; a click plays its
    // stone there and the turn is the player's; from the player's turn, a
    // click plays and the engine answers.
    await twoTurnsAsX(page);
    await page.click('#back');
    await page.click('#back'); // 2 moves shown: x to play, the player's
    await page.click('#back'); // 1 move shown: o, the engine's side, to play
    assert.match(await status(page), /Move 1 of 4: o \(white\) to play\. Play a stone of o \(white\), the engine's side, here/);
    const p3 = await freePoint(page, { x: 7, y: 7 });
    await click(page, p3.x, p3.y);
    await stoneCount(page, 2);
    assert.match(await status(page), /Your turn/);
    const p4 = await freePoint(page, p3);
    await click(page, p4.x, p4.y);
    await stoneCount(page, 4);
    await settled(page);
    assert.match(await status(page), /The engine played/);

    // Browser Back steps back through the game's positions (those of the
    // player's turns, where the engine's answer left them), Forward returns.
    await page.goBack();
    await stoneCount(page, 2);
    await page.goForward();
    await stoneCount(page, 4);
    assert.strictEqual(new URL(page.url()).origin + '/', url, 'Back stays on the page');

    // Copy link copies the address, which holds the game.
    await page.click('#copy-link');
    await until(page, () => /copied/.test(document.getElementById('record-status').textContent));
    assert.strictEqual(await page.evaluate(() => navigator.clipboard.readText()), page.url());
    assert.match(page.url(), /#n=15&moves=h8/);
    // Show the move string says that it copied it, and did.
    await page.click('#export-moves');
    await until(page, () => /move string .*copied/.test(document.getElementById('record-status').textContent));
    assert.strictEqual(await page.evaluate(() => navigator.clipboard.readText()), await page.$eval('#record', (r) => r.value));

    // After a reload the whole game is back, also when an earlier move was
    // shown, and Undo and play work as in a game.
    await page.click('#back');
    await page.click('#back');
    await stoneCount(page, 2);
    // Every status the reload shows, with the stones on the board then.
    await page.evaluateOnNewDocument(() => {
      window.statusesSeen = [];
      document.addEventListener('DOMContentLoaded', () => {
        const s = document.getElementById('status');
        new MutationObserver(() => window.statusesSeen.push([s.textContent, document.querySelectorAll('.point[data-stone]').length]))
          .observe(s, { childList: true, characterData: true, subtree: true });
      });
    });
    await page.reload();
    await stoneCount(page, 4);
    await settled(page);
    const seen = await page.evaluate(() => window.statusesSeen);
    assert.ok(seen.length > 0, 'the statuses of the reload were seen');
    assert.ok(!seen.some(([text, n]) => n === 0 && /turn/i.test(text)), `a turn told on the empty board: ${JSON.stringify(seen)}`);
    const beforeUndo = await stones(page);
    await page.click('#undo');
    await stoneCount(page, 2);
    const p5 = await freePoint(page, { x: 0, y: 14 });
    await click(page, p5.x, p5.y);
    await stoneCount(page, 4);
    await settled(page);
    // Back past the Undo reaches the game as it was before it.
    await page.goBack();
    await stoneCount(page, 2);
    await page.goBack();
    await stoneCount(page, 4);
    const sortedStones = (l) => l.map((p) => `${p.x},${p.y},${p.stone}`).sort();
    assert.deepStrictEqual(sortedStones(await stones(page)), sortedStones(beforeUndo));
    await settled(page);
    assert.match(await status(page), /^The engine played /, 'the game comes back with its players');
    await page.goForward();
    await stoneCount(page, 2);
    await page.goForward();
    await stoneCount(page, 4);
    await settled(page);

    // Changing the size mid-game asks first.
    asked.length = 0;
    await page.select('#size', '20');
    await settled(page);
    assert.strictEqual(asked.length, 1);
    assert.match(asked[0], /new game on 20 by 20/);
    // So do a new game and a change of level mid-game; a level refused stays
    // as it was, one accepted is told.
    await click(page, 9, 9);
    await stoneCount(page, 2);
    await settled(page);
    asked.length = 0;
    page.off('dialog', accept);
    page.once('dialog', (d) => { asked.push(d.message()); d.dismiss(); });
    await page.select('#level', 'sharp');
    assert.match(asked[0], /Play on at the sharp level\?/);
    assert.strictEqual(await page.$eval('#level', (s) => s.value), 'classic');
    page.on('dialog', accept);
    await page.select('#level', 'sharp');
    assert.match(await status(page), /From its next move the engine plays at the sharp level/);
    await page.select('#level', 'classic');
    await page.click('#new-game');
    await stoneCount(page, 0);
    assert.deepStrictEqual(asked.slice(1).map((a) => a.split('?')[0]),
      ['Play on at the sharp level', 'Play on at the classic level', 'Start a new game']);

    // The settings are kept across a reload. The placing sound is off until
    // turned on; then a stone placed makes it.
    assert.strictEqual(await page.$eval('#sound', (c) => c.checked), false);
    await page.select('#level', 'beginner');
    await page.select('#notation', 'protocol');
    await page.click('#numbers');
    await page.click('#sound');
    await page.reload();
    await settled(page);
    assert.deepStrictEqual(await page.evaluate(() => ['size', 'level', 'notation'].map((id) => document.getElementById(id).value)
      .concat([document.getElementById('numbers').checked, document.getElementById('sound').checked])),
    ['20', 'beginner', 'protocol', false, true]);
    const placed = await count(page);
    const spot = await freePoint(page, { x: 9, y: 9 });
    await click(page, spot.x, spot.y);
    await stoneCount(page, placed + 2);
    await settled(page);
    await until(page, () => window.fiverowSounds === 2);
    // Each sound came once its stone was drawn: the stone never waits for the audio.
    const heard = await page.evaluate(() => window.fiverowSoundStones);
    assert.ok(heard.length === 2 && heard[0] >= placed + 1 && heard[1] >= placed + 2, `stones drawn at each sound: ${heard}`);
    await page.click('#sound');
    await page.select('#level', 'classic');
    await page.select('#notation', 'board');
    await page.click('#numbers');

    // A loaded game that ended: the status names the winner, not the engine.
    const five = 'h8h9i8i9j8j9k8k9l8';
    await page.$eval('#record', (t, v) => { t.value = v; }, five);
    await page.click('#import');
    await stoneCount(page, 9);
    assert.strictEqual(await status(page), 'x (black) wins with five in a row.');
    assert.ok((await page.$$('#marks .win-mark')).length === 1, 'a line through the five');

    // The threats: x's open four on a loaded game, its five points, and the
    // win by fours of the side to move drawn in order.
    await page.click('#threats');
    await page.$eval('#record', (t, v) => { t.value = v; }, 'h8a1i8a3j8a5k8');
    await page.click('#import');
    await stoneCount(page, 7);
    await until(page, () => document.querySelectorAll('[data-five="x"]').length === 2);
    assert.deepStrictEqual(await page.$$eval('[data-five="x"]', (l) => l.map((p) => p.getAttribute('aria-label').slice(0, 3))), ['g8,', 'l8,']);
    await page.$eval('#record', (t, v) => { t.value = v; }, 'h8a1i8a3j8a5k8a7');
    await page.click('#import');
    await stoneCount(page, 8);
    await until(page, () => document.querySelectorAll('[data-win-line]').length === 1);
    assert.strictEqual(await page.$eval('[data-win-line="1"]', (p) => p.dataset.five), 'x');
    await page.click('#hint');
    await until(page, () => /You win by fours/.test(document.getElementById('status').textContent));
    // h5 makes a four for x (e5 f5 g5) and for o (h2 h3 h4): both dots show,
    // and x's has a ring that shows on the dark wood.
    await page.$eval('#record', (t, v) => { t.value = v; }, 'e5h2f5h3g5h4');
    await page.click('#import');
    await stoneCount(page, 6);
    const h5 = { x: 7, y: (await page.$$('.board-row')).length - 5 };
    const fourDots = () => page.$$eval('#marks .four-mark', (l, p) => l
      .filter((c) => Math.floor(+c.getAttribute('cx')) === p.x && Math.floor(+c.getAttribute('cy')) === p.y)
      .map((c) => ({ side: c.dataset.side, cx: +c.getAttribute('cx'), edge: getComputedStyle(c).stroke })), h5);
    await until(page, (p) => [...document.querySelectorAll('#marks .four-mark')]
      .some((c) => Math.floor(+c.getAttribute('cx')) === p.x && Math.floor(+c.getAttribute('cy')) === p.y), h5);
    // x's win by fours there, d5 (o c5) h5: x's two moves as numbered
    // squares, o's forced reply as a ring, and no line across the board.
    await until(page, () => document.querySelectorAll('#marks .win-line-mark').length === 2);
    assert.deepStrictEqual(await page.$$eval('#marks .win-line-mark + text', (l) => l.map((t) => t.textContent)), ['1', '2']);
    assert.strictEqual((await page.$$('#marks .win-line-reply[data-side="o"]')).length, 1);
    // The legend names the marks as drawn: numbered squares, dashed rings for the replies.
    assert.match(await page.$eval('#threats-text .legend', (l) => l.textContent), /Numbered\s+squares: a winning line, in order, with dashed rings for the forced replies\./);
    assert.strictEqual((await page.$$('#marks polyline, #marks line:not(.win-mark)')).length, 0, 'no line drawn over the board');
    assert.match(await page.$eval('[data-win-line="2"]', (p) => p.getAttribute('aria-label')), /^h5, free, move 2 of the winning line/);
    const dots = await fourDots();
    assert.deepStrictEqual(dots.map((d) => d.side), ['x', 'o'], 'h5, a four move of both sides');
    assert.ok(dots[0].cx < dots[1].cx, 'x\'s dot beside o\'s, not under it');
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    assert.strictEqual((await fourDots())[0].edge, 'rgb(242, 242, 242)', 'x\'s dot ringed in light on the dark wood');
    // x's share of the who-is-winning bar is edged on the dark page, so that a full bar does not look empty.
    assert.notStrictEqual(await page.$eval('#standing-x', (b) => getComputedStyle(b).boxShadow), 'none');
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
    // The hint against a threat says whether its move stops it.
    for (const [moves, expected] of [['g8h8a3i8a5j8a7k8', /must stop it, and l8 does\./],
      ['a1h8a3i8a5j8a7k8', /It does not stop o: o wins by fours: [gl]8\./]]) {
      await page.$eval('#record', (t, v) => { t.value = v; }, moves);
      await page.click('#import');
      await stoneCount(page, 8);
      await settled(page);
      await page.click('#hint');
      await until(page, () => /^Hint/.test(document.getElementById('status').textContent));
      assert.match(await status(page), expected, moves);
    }
    await page.click('#threats');

    // A many-game file, opened through the file chooser: its games listed,
    // one chosen. "Download SGF" saves it with players, result and date.
    const file = recordFiles().find((f) => fs.readFileSync(f, 'latin1').split('(;').length > 3);
    const games = execFileSync(fiverow, ['--convert', file, '--to', 'moves'], { encoding: 'utf8' }).trim().split('\n');
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
    await chooser.accept([file]);
    await until(page, (n) => document.querySelectorAll('#games [data-game]').length === n, games.length);
    const second = games[1].match(/[a-z]\d+/g).length;
    await page.click('#games [data-game="2"]');
    await stoneCount(page, second);
    assert.match(await page.$eval('#record-status', (s) => s.textContent), /Loaded game 2: \d+ moves, ".+" as x \(black\) against ".+" as o \(white\)/);
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    // "Download SGF" and the file it saved.
    const saved = path.join(downloads, 'fiverow-game.sgf');
    const download = async () => {
      fs.rmSync(saved, { force: true });
      await page.click('#export-sgf');
      for (let i = 0; i < 100 && !fs.existsSync(saved); ++i) await new Promise((r) => setTimeout(r, 50));
      return fs.readFileSync(saved, 'latin1');
    };
    const sgf = await download();
    const property = (id) => (new RegExp(`${id}\\[([^\\]]*)\\]`).exec(sgf) || [])[1];
    const original = fs.readFileSync(file, 'latin1').split('(;')[2];
    for (const id of ['PB', 'PW', 'RE', 'DT']) assert.strictEqual(property(id), new RegExp(`${id}\\[([^\\]]*)\\]`).exec(original)[1], id);

    // A game played here is saved with "You" and the engine as players.
    await newGame(page, 15, 'x');
    await click(page, 7, 7);
    await stoneCount(page, 2);
    await settled(page);
    const mine = await download();
    assert.match(mine, /PB\[You\]PW\[fiverow classic\]DT\[\d{4}-\d\d-\d\d\]/);
    // "Download .psq": the tournament managers' record of the same game.
    const psqFile = path.join(downloads, 'fiverow-game.psq');
    fs.rmSync(psqFile, { force: true });
    await page.click('#export-psq');
    for (let i = 0; i < 100 && !fs.existsSync(psqFile); ++i) await new Promise((r) => setTimeout(r, 50));
    const psq = fs.readFileSync(psqFile, 'latin1').split('\r\n');
    assert.strictEqual(psq[0], 'Piskvorky 15x15, 11:11, 0');
    assert.strictEqual(psq[1].split(',').slice(0, 2).join(','), '8,8', 'your stone at h8, column 8 and row 8 from the top');
    assert.ok(psq.includes('You'), psq.join('|'));

    // The review's turning points are the native review's.
    let withTurn = null, moves = null;
    for (const f of recordFiles()) {
      const objects = execFileSync(fiverow, ['--review', f, '--json'], { encoding: 'utf8' }).trim().split('\n').map((l) => JSON.parse(l));
      withTurn = objects.find((o) => o.type === 'game' && (o.turning_points.x.losing_move || o.turning_points.o.losing_move));
      if (!withTurn) continue;
      moves = execFileSync(fiverow, ['--convert', f, '--to', 'moves'], { encoding: 'utf8' }).trim().split('\n')[withTurn.game - 1];
      break;
    }
    assert.ok(withTurn, 'a fixture game with a losing move');
    await page.select('#size', String(withTurn.size));
    await page.$eval('#record', (t, v) => { t.value = v; }, moves);
    await page.click('#import');
    await stoneCount(page, withTurn.moves);
    await page.click('#review');
    await until(page, () => document.querySelectorAll('#review-chart .mark').length > 0);
    const judged = withTurn.turning_point && withTurn.turning_point.by === 'judgement' ? [withTurn.turning_point.move] : [];
    const expected = ['x', 'o'].flatMap((s) => [withTurn.turning_points[s].missed_win, withTurn.turning_points[s].losing_move,
      withTurn.turning_points[s].lost_at_latest])
      .concat(judged).filter((m) => m !== null).sort((a, b) => a - b);
    const turning = (await page.$$eval('#review-chart [data-turning]', (l) => l.map((e) => +e.dataset.turning))).sort((a, b) => a - b);
    assert.deepStrictEqual(turning, expected);
    // Its scale says what it measures, and its moves are numbered.
    const chartText = await page.$eval('#review-chart', (c) => [...c.querySelectorAll('text')].map((t) => t.textContent).join(' '));
    assert.match(chartText, /x wins .*even .*o wins/);
    assert.ok((await page.$$('#review-chart .move-tick')).length >= 2, chartText);
    // A click on one shows the move, its winning line, and the board stays in view.
    await page.click(`#review-chart [data-turning="${expected[0]}"]`);
    await until(page, () => document.querySelectorAll('[data-win-line]').length > 0 || document.querySelectorAll('#marks .win-line-mark').length > 0);
    assert.ok(await inView(), 'board and status after a click on the chart');
    assert.ok(!/gap|greedy/.test(await status(page)), await status(page));

    // A game played here: the player's moves are judged, the engine's side
    // is told its facts alone.
    await twoTurnsAsX(page);
    await page.click('#review');
    await until(page, () => /the engine:/.test(document.getElementById('review-summary').textContent));
    const summaries = await page.$$eval('#review-summary p', (l) => l.map((p) => p.textContent));
    assert.match(summaries[0], /^x \(black\): \d+ of \d+ moves as the classic engine would play/);
    assert.match(summaries[1], /^o \(white\), the engine: /);
    assert.ok(!/differs/.test(summaries[1]), summaries[1]);

    // A phone: the board fits, 15 by 15 points about 24 pixels; held
    // sideways, the board fits the screen; axe-core finds nothing.
    await newGame(page, 15, 'x');
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
    const point = await page.$eval('.point', (p) => p.getBoundingClientRect().width);
    assert.ok(point >= 22 && point <= 26, `a point is ${point} px`);
    await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
    const result = await page.evaluate(() => window.axe.run(document,
      { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] } }));
    assert.deepStrictEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 2)}`), [], 'axe-core at phone width');
    await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true });
    const frame = await page.$eval('#board-frame', (f) => { const r = f.getBoundingClientRect(); return [r.top, r.bottom, r.right]; });
    assert.ok(frame[0] >= 0 && frame[1] <= 390 && frame[2] <= 844, `the board at ${frame} in 844 by 390`);
    assert.deepStrictEqual(errors, []);
  } finally {
    await chromium.close();
    server.close();
    fs.rmSync(downloads, { recursive: true, force: true });
  }
});

// A fresh browser on the site at 1280 by 800, its dialogs accepted: body(page,
// downloads) runs, and the page's errors must be none.
async function onFreshPage(body) {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const chromium = await launch();
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'fiverow-downloads-'));
  try {
    const page = await chromium.browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('dialog', (d) => d.accept());
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(url);
    await settled(page);
    await body(page, downloads);
    assert.deepStrictEqual(errors, []);
  } finally {
    await chromium.close();
    server.close();
    fs.rmSync(downloads, { recursive: true, force: true });
  }
}

// The strong level: it tells its depth and line as it thinks, Play now
// plays its best move so far at once, its think time is kept; who is
// winning follows the game; the expected move is its line's next.
test('the strong level thinks aloud and plays now; who is winning follows the game', () => onFreshPage(async (page) => {
  assert.strictEqual(await page.$eval('#think-choice', (l) => l.hidden), true, 'no think time for classic');
  await page.select('#level', 'strong');
  assert.strictEqual(await page.$eval('#think-choice', (l) => l.hidden), false);
  await page.select('#think', '3000');

  // As o: the strong level opens, then thinks on the player's answer.
  await newGame(page, 15, 'o');
  await stoneCount(page, 1);
  await settled(page);
  const strip = () => page.$eval('#standing-text', (t) => t.textContent);
  await until(page, () => /judged|wins/.test(document.getElementById('standing-text').textContent));
  await click(page, 8, 8);
  await until(page, () => /The strong level is thinking, looking \d+ moves? ahead; it expects/.test(
    document.getElementById('status').textContent));
  assert.strictEqual(await page.$eval('#play-now', (b) => b.disabled), false);
  assert.match(await strip(), /after its stone/);
  // Read and clicked in one turn of the page, so that no depth comes between.
  const before = await stones(page);
  const started = Date.now();
  const told = await page.evaluate(() => {
    const t = document.getElementById('status').textContent;
    document.getElementById('play-now').click();
    return t;
  });
  const [, expected] = told.match(/Play now makes it play ([a-o]\d+)\./);
  await stoneCount(page, 3);
  const waited = Date.now() - started;
  assert.ok(waited < 1500, `Play now answered in ${waited} ms of a 3 s think`);
  await settled(page);
  assert.match(await status(page), /^The engine played [a-o]\d+\. Your turn/);
  assert.strictEqual(await page.$eval('#play-now', (b) => b.disabled), true);
  // The move played is the one the status told: the best of the last depth finished.
  const placed = (await stones(page)).find((s) => !before.some((b) => b.x === s.x && b.y === s.y));
  assert.strictEqual(`${'abcdefghijklmno'[placed.x]}${15 - placed.y}`, expected);

  // Who is winning, worked out after the stone; turned off, it goes.
  await until(page, () => /judged|wins|should win/.test(document.getElementById('standing-text').textContent));
  const width = await page.$eval('#standing-x', (b) => parseFloat(b.style.width));
  assert.ok(width > 0 && width < 100, `x's share ${width}%`);
  // The engine still answers after the restart, with its search's reasons.
  await page.click('#expected');
  await until(page, () => /The engine expects you to play [a-o]\d+/.test(document.getElementById('status').textContent));
  await page.click('#standing');
  assert.strictEqual(await page.$eval('#standing-strip', (s) => s.hidden), true);

  // Kept across a reload.
  await page.reload();
  await settled(page);
  assert.deepStrictEqual(await page.evaluate(() => [document.getElementById('level').value,
    document.getElementById('think').value, document.getElementById('standing').checked]), ['strong', '3000', false]);
}));

// Saved games: a game played here is kept as it goes, one entry through a
// reload; it opens again to be played on, downloads as SGF, and is deleted.
// Who is winning never keeps the words of a position left: moves made
// quickly, one right after the engine's stone, find the strip telling the
// position shown (or that it waits for the engine), not the empty board's.
test('who is winning never keeps the words of a position left', () => onFreshPage(async (page) => {
  await newGame(page, 15, 'x');
  assert.match(await page.$eval('#standing-text', (t) => t.textContent), /no stone yet/);
  await click(page, 7, 7);
  await stoneCount(page, 2);
  const p = await freePoint(page, { x: 7, y: 7 });
  await click(page, p.x, p.y); // within a moment of the engine's stone
  await stoneCount(page, 4);
  assert.doesNotMatch(await page.$eval('#standing-text', (t) => t.textContent), /no stone yet/);
  await settled(page);
  assert.doesNotMatch(await page.$eval('#standing-text', (t) => t.textContent), /no stone yet/);
}));

// Who is winning on a phone, upright and sideways: a long text keeps to one
// line, so the board does not move, nothing scrolls sideways, and the whole
// text scrolls within the strip, where touch reaches it.
test('who is winning on a phone keeps the board in place and its words within reach', () => onFreshPage(async (page) => {
  await page.evaluate(() => { location.hash = '#n=15&moves=h8i9j10'; });
  await stoneCount(page, 3);
  await settled(page);
  for (const [width, height] of [[1280, 800], [360, 740], [390, 844], [740, 360]]) {
    const phone = width < 900;
    await page.setViewport({ width, height, isMobile: phone, hasTouch: phone });
    await settled(page);
    await until(page, () => /judged|wins|should win/.test(document.getElementById('standing-text').textContent));
    const seen = await page.evaluate(() => {
      const words = document.getElementById('standing-text'), frame = document.getElementById('board-frame');
      return { fits: words.scrollWidth <= words.clientWidth, top: frame.getBoundingClientRect().top, full: words.title,
        page: [document.documentElement.scrollWidth, document.documentElement.clientWidth] };
    });
    const name = `${width} by ${height}`;
    assert.ok(seen.fits, `${name}: the strip's verdict is cut`);
    assert.ok(seen.page[0] <= seen.page[1], `${name}: the page is ${seen.page[0]} px wide in ${seen.page[1]}`);
    // The whole words behind Why, over the board, which does not move.
    await page.click('#standing-open');
    const open = await page.evaluate(() => {
      const more = document.getElementById('standing-more'), frame = document.getElementById('board-frame');
      const r = more.getBoundingClientRect();
      return { shown: !more.hidden, text: more.textContent, top: frame.getBoundingClientRect().top,
        within: r.left >= 0 && r.right <= document.documentElement.clientWidth,
        expanded: document.getElementById('standing-open').getAttribute('aria-expanded') };
    });
    assert.ok(open.shown && open.within, `${name}: the whole words are not shown within the page`);
    assert.strictEqual(open.text, seen.full, name);
    assert.match(open.text, /strong level judges it|wins by|should win/, name);
    assert.strictEqual(open.top, seen.top, `${name}: the board moved`);
    assert.strictEqual(open.expanded, 'true', name);
    await page.click('#standing-open');
    assert.strictEqual(await page.$eval('#standing-more', (m) => m.hidden), true, name);
  }
}));

test('the board stays put on a phone whatever the status says, light and dark', () => onFreshPage(async (page) => {
  await page.evaluate(() => { location.hash = '#n=15&moves=h8i9j10'; });
  await stoneCount(page, 3);
  await settled(page);
  // The words of a turn, of the strong level thinking, of a hint and of a
  // review's move, the longest the page says.
  const texts = ['Your turn: you play o (white).',
    'The strong level is thinking, looking 11 moves ahead; it expects o j9, x h10, o k8, x l7, o m6. Play now makes it play j9.',
    'Hint: the strong level would play k11 for o. x threatens to win: you must stop it, and k11 does.',
    'Move 16, o: k10, the losing move: x then wins by threats: k7 l8 m9 j6 (o h5) j8 j7. j4 leaves x no win by threats within 4 moves nor by fours within 20 (searched, not proven to hold). Judged by the strong level (not proven): o\'s chance 10.8 % before, 1.0 % after; marked losing move, as proven.',
    'The engine played j9. Your turn: you play o (white).'];
  for (const scheme of ['light', 'dark']) {
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    for (const [width, height] of [[360, 740], [390, 844], [740, 360]]) {
      await page.setViewport({ width, height, isMobile: true, hasTouch: true });
      await settled(page);
      const tops = await page.evaluate((all) => {
        const status = document.getElementById('status'), frame = document.getElementById('board-frame');
        return all.map((t) => { status.textContent = t; return frame.getBoundingClientRect().top; });
      }, texts);
      const moved = Math.max(...tops) - Math.min(...tops);
      assert.strictEqual(moved, 0, `${scheme}, ${width} by ${height}: the board moved ${moved} px (${tops.join(', ')})`);
      // The longest words can be read: the status scrolls, and says so by its scroll bar.
      const reach = await page.$eval('#status', (s) => s.scrollHeight <= s.clientHeight || getComputedStyle(s).overflowY === 'auto');
      assert.ok(reach, `${scheme}, ${width} by ${height}: the status's words are out of reach`);
    }
  }
  // Scrolled words can be reached from the keyboard too.
  await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
  const found = await page.evaluate(async (longest) => {
    document.getElementById('status').textContent = longest;
    const r = await window.axe.run(document, { runOnly: { type: 'rule', values: ['scrollable-region-focusable'] } });
    return r.violations.map((v) => v.nodes.map((n) => n.target.join(' ')).join(', '));
  }, texts[3]);
  assert.deepStrictEqual(found, []);
}));

test('the games played here are kept, opened again, downloaded and deleted', () => onFreshPage(async (page, downloads) => {
  const entries = () => page.$$eval('#saved-list li span', (l) => l.map((e) => e.textContent));
  assert.deepStrictEqual(await entries(), []);
  assert.match(await page.$eval('#saved-status', (s) => s.textContent), /No game kept yet/);
  await twoTurnsAsX(page);
  const kept = await entries();
  assert.strictEqual(kept.length, 1, kept.join('\n'));
  assert.match(kept[0], /^\d{4}-\d\d-\d\d \d\d:\d\d, You as x \(black\) against fiverow classic as o \(white\), not finished, 4 moves, 15 by 15$/);
  const position = await stones(page);
  // A reload keeps the game as the same entry.
  await page.reload();
  await settled(page);
  await stoneCount(page, 4);
  assert.strictEqual((await entries()).length, 1);

  // The bare address, opened afresh: an empty board, and the unfinished
  // game offered to go on with.
  const fresh = await page.browser().newPage();
  await fresh.goto(page.url().replace(/#.*$/, ''));
  await settled(fresh);
  assert.strictEqual(await count(fresh), 0);
  assert.strictEqual(await fresh.$eval('#come-back', (p) => p.hidden), false);
  assert.match(await fresh.$eval('#come-back-words', (w) => w.textContent), /^Your last game here is not finished \(.*not finished, 4 moves, 15 by 15\)\.$/);
  // The page writes its empty board's link into the address; a reload of
  // that, and the empty board's link typed, offer the same.
  await until(fresh, () => /#n=15&moves=$/.test(location.hash));
  await fresh.reload();
  await settled(fresh);
  assert.strictEqual(await count(fresh), 0);
  assert.strictEqual(await fresh.$eval('#come-back', (p) => p.hidden), false, 'after a reload');
  const typed = await page.browser().newPage();
  await typed.goto(page.url().replace(/#.*$/, '') + '#n=15&moves=');
  await settled(typed);
  assert.strictEqual(await typed.$eval('#come-back', (p) => p.hidden), false, 'the empty board\'s link');
  await typed.close();
  await fresh.click('#come-back-open');
  await stoneCount(fresh, 4);
  assert.deepStrictEqual(await stones(fresh), position);
  assert.strictEqual(await fresh.$eval('#come-back', (p) => p.hidden), true);
  await fresh.close();

  // A new game: none kept until a move is played; the saved one opens and plays on.
  await newGame(page, 15, 'o');
  await stoneCount(page, 1);
  assert.strictEqual((await entries()).length, 1);
  await page.click('#saved-list li button:nth-of-type(1)');
  await stoneCount(page, 4);
  assert.deepStrictEqual(await stones(page), position);
  assert.strictEqual(await page.$eval('#side', (s) => s.value), 'x');
  assert.match(await status(page), /Your turn/);
  const free = await freePoint(page, { x: 7, y: 7 });
  await click(page, free.x, free.y);
  await stoneCount(page, 6);
  await settled(page);
  const after = await entries();
  assert.strictEqual(after.length, 1, 'the opened game, played on; the game as o had no move of yours');
  assert.match(after[0], /, 6 moves, /);

  // Download SGF of an entry, then delete it.
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.click('#saved-list li button:nth-of-type(2)');
  await until(page, () => /was saved as fiverow-.+\.sgf/.test(document.getElementById('saved-status').textContent));
  const name = (await page.$eval('#saved-status', (s) => s.textContent)).match(/(fiverow-.+\.sgf)/)[1];
  for (let i = 0; i < 100 && !fs.existsSync(path.join(downloads, name)); ++i) await new Promise((r) => setTimeout(r, 50));
  const sgf = fs.readFileSync(path.join(downloads, name), 'latin1');
  assert.match(sgf, /PB\[You\]PW\[fiverow classic\]/);
  assert.strictEqual(sgf.match(/;[BW]\[/g).length, 6);
  await page.click('#saved-list li button:nth-of-type(3)');
  assert.deepStrictEqual(await entries(), []);
}));

// Renju on the page: the level list offers strong alone and the threats
// switch is off; a share link's game keeps its rule; black's forbidden
// point is marked, named and refused; the engine answers a move allowed;
// the review says it judges freestyle games.
test('the strong level\'s reasons draw its expected line, with a legend of what is drawn', () => onFreshPage(async (page) => {
  await page.select('#level', 'strong');
  await page.select('#think', '500');
  await newGame(page, 15, 'x');
  await settled(page);
  if (!(await page.$eval('#reasons', (r) => r.checked))) await page.click('#reasons');
  await click(page, 7, 7);
  await stoneCount(page, 2);
  await settled(page);
  await until(page, () => document.querySelectorAll('.win-line-mark').length > 0);
  const marks = await page.$$eval('.win-line-mark', (m) => m.map((e) => e.dataset.side));
  assert.ok(marks.every((side) => side === 'o'), `the engine's own moves numbered: ${marks}`);
  assert.strictEqual(await page.$eval('#reasons-legend', (l) => l.hidden), true, 'no legend of the heat, which is not drawn');
  assert.strictEqual(await page.$eval('#reasons-legend-strong', (l) => l.hidden), false);
  // Under renju, where only the strong level plays, the same.
  await page.select('#rule', 'renju');
  await settled(page);
  await stoneCount(page, 0);
  await click(page, 7, 7);
  await stoneCount(page, 2);
  await settled(page);
  await until(page, () => document.querySelectorAll('.win-line-mark').length > 0);
  assert.strictEqual(await page.$eval('#reasons-legend-strong', (l) => l.hidden), false);
}));

test('a hint asked while the engine thinks is refused, and its words go with the engine\'s stone', () => onFreshPage(async (page) => {
  await page.select('#level', 'strong');
  await page.select('#think', '3000');
  await newGame(page, 15, 'x');
  await settled(page);
  await click(page, 7, 7);
  await until(page, () => /The strong level is thinking/.test(document.getElementById('status').textContent));
  await page.click('#hint');
  await until(page, () => /The engine is thinking: ask for a hint after its stone/.test(document.getElementById('status').textContent));
  await stoneCount(page, 2);
  await settled(page);
  assert.match(await status(page), /^The engine played [a-o]\d+\. Your turn/);
}));

test('a link whose moves cannot be read says what to do, and stays in the address until a move', () => onFreshPage(async (page) => {
  await page.goto(page.url().replace(/#.*$/, '') + '#n=15&moves=zz');
  await settled(page);
  await until(page, () => /cannot be read/.test(document.getElementById('status').textContent));
  const said = await status(page);
  assert.match(said, /^The link's moves cannot be read: at move 1, the column 'z' needs a row number after it/);
  assert.doesNotMatch(said, /game 1:/);
  assert.match(said, /mend its moves after "moves="/);
  assert.match(page.url(), /#n=15&moves=zz$/);
  await click(page, 7, 7);
  await stoneCount(page, 2);
  await settled(page);
  await until(page, () => !/moves=zz/.test(location.hash));
  assert.match(page.url(), /#n=15&moves=h8/);
}));

// A reviewed game stepped through, back and forward, by button, key and the
// chart's marks: at every move the board holds that many stones and the
// status tells that move, and the page throws nothing.
async function stepThroughReview(page, total) {
  const errors = [];
  const record = (e) => errors.push(e.message);
  page.on('pageerror', record);
  const shows = async (k) => {
    await stoneCount(page, k);
    if (k > 0) await until(page, (n) => document.getElementById('status').textContent.startsWith(`Move ${n},`), k);
  };
  for (let k = total - 1; k >= 0; --k) {
    await page.click('#back');
    await shows(k);
  }
  for (let k = 1; k <= total; ++k) {
    await page.focus('#forward');
    await page.keyboard.press('PageDown');
    await shows(k);
  }
  for (const k of [Math.ceil(total / 2), 1, total]) {
    await page.click(`#review-chart [data-move="${k}"]`);
    await shows(k);
  }
  page.off('pageerror', record);
  assert.deepStrictEqual(errors, []);
}

test('a reviewed standard game steps through every move, forward and back', () => onFreshPage(async (page) => {
  await page.select('#rule', 'standard');
  await settled(page);
  await page.evaluate(() => { location.hash = '#n=15&moves=h8i9j10k11h9h10g9&rule=standard'; });
  await stoneCount(page, 7);
  await settled(page);
  await page.click('#review');
  await until(page, () => document.querySelectorAll('#review-chart .mark').length === 7);
  await stepThroughReview(page, 7);
}));

test('the page times an answer from the click itself, under renju too', () => onFreshPage(async (page) => {
  await page.select('#rule', 'renju');
  await settled(page);
  await page.evaluate(() => {
    window.clickStamps = [];
    document.getElementById('board').addEventListener('click', (e) => window.clickStamps.push(e.timeStamp), true);
  });
  await click(page, 7, 7);
  await stoneCount(page, 2);
  await settled(page);
  const [clicked, started] = await page.evaluate(() => [window.clickStamps[0], window.fiverowReplyStarts[0]]);
  assert.strictEqual(started, clicked, 'the timer starts at the click, before the forbidden points are asked');
}));

test('a standard game\'s turning point draws its winning line, as under freestyle', () => onFreshPage(async (page) => {
  await page.select('#rule', 'standard');
  await settled(page);
  // o's a3 leaves x's open three: x's k8 makes an open four.
  await page.evaluate(() => { location.hash = '#n=15&moves=h8a1i8a2j8a3k8&rule=standard'; });
  await stoneCount(page, 7);
  await settled(page);
  await page.click('#review');
  await until(page, () => document.querySelectorAll('#review-chart .mark').length === 7);
  const turning = await page.$$eval('#review-chart [data-turning]', (l) => l.map((e) => +e.dataset.turning));
  assert.ok(turning.length > 0, 'a turning point');
  await page.click(`#review-chart [data-turning="${turning[0]}"]`);
  await until(page, () => document.querySelectorAll('.win-line-mark').length > 0);
  // Its numbered squares, as the freestyle review draws them.
  assert.ok(await page.$$eval('.win-line-mark', (m) => m.every((e) => e.dataset.side === 'x')));
}));

test('renju: a turning point\'s line that ends on black\'s only defence draws that point as forbidden', () => onFreshPage(async (page) => {
  // x's e3 makes e5 a double four; o's d4 then leaves e5 black's only defence.
  await page.evaluate(() => { location.hash = '#n=9&moves=c5a1d5b2f5i9e1g9e2c3e3&rule=renju'; });
  await stoneCount(page, 11);
  await settled(page);
  await page.click('#review');
  await until(page, () => document.querySelectorAll('#review-chart .mark').length === 11);
  await page.click('#review-chart [data-turning="11"][data-why="losing_move"]');
  const e5 = '.point[data-x="4"][data-y="4"]';
  await until(page, (p) => !!document.querySelector(p).dataset.forbidden, e5);
  assert.match(await page.$eval(e5, (p) => p.getAttribute('aria-label')), /forbidden for black: the only defence/);
  assert.ok(await page.$$eval('#marks .win-line-mark', (m) => m.length === 1), 'o\'s d4 numbered');
}));

test('renju: the forbidden point is marked and refused, and the rule goes with the game', () => onFreshPage(async (page) => {
  await page.select('#rule', 'renju');
  await settled(page);
  assert.strictEqual(await page.$eval('#level', (l) => l.value), 'strong');
  assert.deepStrictEqual(await page.$$eval('#level option:disabled', (o) => o.map((e) => e.value)),
    ['classic', 'beginner', 'sharp']);
  assert.strictEqual(await page.$eval('#threats', (t) => t.disabled), true);
  // x: f8 g8 and h10 h9, so that h8 makes two threes; o far away; x to move.
  await page.evaluate(() => { location.hash = '#n=15&moves=f8a1g8a3h10a5h9a7&rule=renju'; });
  await stoneCount(page, 8);
  await settled(page);
  const h8 = '.point[data-x="7"][data-y="7"]';
  await until(page, (p) => document.querySelector(p).dataset.forbidden === 'double three', h8);
  assert.match(await page.$eval(h8, (p) => p.getAttribute('aria-label')), /forbidden for black: double three/);
  await click(page, 7, 7);
  await until(page, () => /Forbidden for black: double three/.test(document.getElementById('status').textContent));
  assert.strictEqual(await count(page), 8, 'no stone on the forbidden point');
  await click(page, 12, 2);
  await stoneCount(page, 10);
  await settled(page);
  assert.match(page.url(), /&rule=renju/);
  // The review judges the game under its rule: the forbidden point refused
  // no stone, and every move gets its mark.
  await page.click('#review');
  await until(page, () => document.querySelectorAll('#review-chart .mark').length === 10);
  assert.ok(await page.$$eval('#review-chart .mark', (m) => m.every((e) => e.classList.length === 2)), 'every move marked');
  await stepThroughReview(page, 10);
  // Back to freestyle: every level again, and h8 is no forbidden point.
  await page.select('#rule', 'freestyle');
  await settled(page);
  assert.deepStrictEqual(await page.$$eval('#level option:disabled', (o) => o.map((e) => e.value)), []);
  assert.strictEqual(await page.$$eval('.point[data-forbidden]', (p) => p.length), 0);
  // A freestyle game opened after it: the renju game's review is gone.
  await page.evaluate(() => { location.hash = '#n=15&moves=h8i9j10'; });
  await stoneCount(page, 3);
  await settled(page);
  assert.strictEqual(await page.$$eval('#review-chart .mark', (m) => m.length), 0);
}));
