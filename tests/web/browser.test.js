// The page in a real browser (Debian's chromium, headless, driven by
// puppeteer-core): whole games by clicks on 20 by 20 and 15 by 15, as either
// side. After every engine move its stone must be the native engine's answer
// on that position (asked of build/pbrain-fiverow); the game ends at five in
// a row; undo, new game and the reasons overlay work. A screenshot of a
// finished game with its reasons is saved to build-wasm/page.png.
//   node --test tests/web/browser.test.js   (after the native and wasm builds)
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const { spawn } = require('node:child_process');
const puppeteer = require('puppeteer-core');

const root = path.join(__dirname, '..', '..');
const site = path.join(root, 'build-wasm', 'web');

// A static server on 127.0.0.1 for the site, on a free port.
function serve(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm' };
  const server = http.createServer((req, res) => {
    const name = path.normalize(decodeURIComponent(req.url.split('?')[0])).replace(/^(\.\.[/\\])+/, '');
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file)) { res.writeHead(404); return res.end(); }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The native brain, asked for its move on a position by BOARD.
class NativeBrain {
  constructor() {
    this.process = spawn(path.join(root, 'build', 'pbrain-fiverow'));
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
  async answer(size, own, other) {
    const send = (line) => this.process.stdin.write(line + '\n');
    send(`START ${size}`);
    assert.strictEqual(await this.next(), 'OK');
    send('INFO message 0');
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

// The human's move: the first free point next to the engine's last stone in
// scan order, or the middle of the board.
function humanMove(size, all, last) {
  const taken = new Set(all.map(key));
  if (last)
    for (let dy = -1; dy <= 1; ++dy)
      for (let dx = -1; dx <= 1; ++dx) {
        const p = { x: last.x + dx, y: last.y + dy };
        if (p.x >= 0 && p.y >= 0 && p.x < size && p.y < size && !taken.has(key(p))) return p;
      }
  for (let i = 0; i < size * size; ++i) {
    const p = { x: (Math.floor(size / 2) + i) % size, y: Math.floor(i / size + size / 2) % size };
    if (!taken.has(key(p))) return p;
  }
  return null;
}

async function playGame(page, brain, size, human) {
  await page.select('#size', String(size));
  await page.select('#side', human);
  await page.click('#new-game');
  await settled(page);
  const engine = human === 'x' ? 'o' : 'x';
  let all = await stones(page);
  if (human === 'o') { // the engine opened: a drawn point of the board's middle half
    assert.strictEqual(all.length, 1);
    const low = Math.floor(size / 4) - 1, high = low + Math.floor(size / 2);
    assert.ok(all[0].x >= low && all[0].x < high && all[0].y >= low && all[0].y < high, key(all[0]));
  }
  let checked = 0;
  for (let move = 0; move < size * size; ++move) {
    if (/wins|draw/.test(await status(page))) break;
    const last = all.filter((s) => s.stone === engine).pop();
    const p = humanMove(size, all, last);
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
      before.filter((s) => s.stone === human));
    assert.strictEqual(key(added[0]), expected, `move ${move + 1} on ${size} by ${size}`);
    ++checked;
  }
  const text = await status(page);
  assert.match(text, /Five in a row/);
  assert.ok((await page.$$('.point.win')).length >= 5);
  return checked;
}

test('games in the browser are the native engine\'s games', async () => {
  assert.ok(fs.existsSync(path.join(site, 'fiverow.wasm')), 'build the wasm preset first');
  assert.ok(fs.existsSync(path.join(root, 'build', 'pbrain-fiverow')), 'build the native programs first');
  const server = await serve(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fiverow-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`],
  });
  const brain = new NativeBrain();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1100, height: 800 });
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await settled(page);
    let checked = 0;
    for (const [size, human] of [[20, 'x'], [15, 'o'], [15, 'x'], [20, 'o']])
      checked += await playGame(page, brain, size, human);
    assert.ok(checked > 8, `${checked} engine moves checked`);

    // The reasons of the engine's last move, with the answer marked there.
    const beforeUndo = await stones(page);
    await page.click('#reasons');
    await page.waitForSelector('#overlay .answer-mark');
    const mark = await page.$eval('#overlay .answer-mark', (c) => [+c.getAttribute('cx'), +c.getAttribute('cy')]);
    // The last move, marked on the board, is the engine's winning stone.
    const last = await page.$eval('.point.last', (p) => ({ x: +p.dataset.x, y: +p.dataset.y, stone: p.dataset.stone }));
    assert.strictEqual(last.stone, 'x'); // the engine played x in the last game
    assert.deepStrictEqual(mark, [last.x + 0.5, last.y + 0.5]);
    assert.ok((await page.$$('#overlay .heat-cell')).length > 0);
    assert.ok((await page.$$eval('#reasons-lines li', (l) => l.length)) >= 3);
    await page.screenshot({ path: path.join(root, 'build-wasm', 'page.png') });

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
    // Every point is a button with its name; the arrow keys move between them.
    await page.focus('.point[data-x="0"][data-y="0"]');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    assert.strictEqual(await page.evaluate(() => document.activeElement.getAttribute('aria-label')
      .split(',').slice(0, 2).join(',')), 'column 1, row 1');

    const times = await page.evaluate(() => window.fiverowReplyTimes.slice());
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
