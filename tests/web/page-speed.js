// The page's speed from a click to the engine's stone, today's page beside a
// baseline page built from an earlier commit, measured inside the page: a
// capture-phase click listener on the document notes the click's own time
// (its event's timeStamp, when the browser took the input), a
// MutationObserver on data-stone notes when the engine's stone is in the
// DOM, and a task queued from the next animation frame after it notes when
// it has been drawn (the frame's paint comes before that task). Both pages play the same moves on 15 by 15 at the
// classic level in fresh browser contexts, alternating, first answers
// included; once with the machine idle and once with another process busy
// on one core. The figures are printed, never asserted.
//   node tests/web/page-speed.js [--baseline SITE [--baseline-name NAME]] [--level L] [--rule R] [--rounds N] [--moves N] [--pause MS] [--sound] [--trace FILE]
// --sound turns the placing sound on in both pages first. --rule (freestyle,
// standard or renju) is chosen on today's page only, as --level is.
// SITE: the baseline's built site (scripts/test-web builds it); without it
// only today's page is measured. --trace writes a performance trace of one
// click on today's page, and prints where its time went.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { launch, serve, playerMove } = require('./browser-support.js');

const root = path.join(__dirname, '..', '..');
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i < 0 ? fallback : args[i + 1];
};
const today = { name: 'today', site: path.resolve(process.env.FIVEROW_SITE || path.join(root, 'build-wasm', 'web')) };
const baselineSite = option('--baseline', null);
const baseline = baselineSite && { name: option('--baseline-name', 'baseline'), site: path.resolve(baselineSite) };
const rounds = Number(option('--rounds', 4)), moves = Number(option('--moves', 6));
const traceFile = option('--trace', null);
// How long the player looks at the board before each click (0: at once).
const pause = Number(option('--pause', 0));
const level = option('--level', 'classic'); // today's page only: the baseline has no levels
const rule = option('--rule', null); // today's page only, as the level
const sound = args.includes('--sound');

// Notes each time from a click on a point to the engine's stone, and until
// it is drawn: the player's stone is the first data-stone set after the
// click, the engine's the second.
function listen() {
  window.fiverowClickToStone = [];
  window.fiverowClickToDrawn = [];
  let clicked = null, added = 0;
  document.addEventListener('click', (e) => {
    if (e.target.closest && e.target.closest('.point')) {
      clicked = e.timeStamp;
      added = 0;
      performance.mark('fiverow-click');
    }
  }, true);
  new MutationObserver((records) => {
    for (const r of records)
      if (clicked !== null && r.oldValue === null && r.target.hasAttribute('data-stone') && ++added === 2) {
        const at = clicked;
        window.fiverowClickToStone.push(performance.now() - at);
        requestAnimationFrame(() => setTimeout(() => window.fiverowClickToDrawn.push(performance.now() - at), 0));
        performance.mark('fiverow-stone');
        clicked = null;
      }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-stone'], attributeOldValue: true });
}

const stones = (page) => page.$$eval('.point[data-stone]', (points) =>
  points.map((p) => ({ x: +p.dataset.x, y: +p.dataset.y, stone: p.dataset.stone })));
const yourTurn = (page) => page.waitForFunction(() =>
  /Your turn|wins|draw/i.test(document.getElementById('status').textContent), { timeout: 20000 });

// One fresh page of a site: a new game on 15 by 15 as x, then moves clicks,
// a new game started whenever one ends.
async function sitting(browser, url, onClick) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    page.on('dialog', (d) => d.accept());
    await page.setViewport({ width: 1280, height: 800 });
    await page.evaluateOnNewDocument(listen);
    await page.goto(url);
    await yourTurn(page);
    if (sound && !(await page.$eval('#sound', (c) => c.checked))) await page.click('#sound');
    await page.select('#size', '15');
    await page.select('#side', 'x');
    if (await page.$('#level option[value="sharp"]')) await page.select('#level', level);
    if (rule && await page.$(`#rule option[value="${rule}"]`)) await page.select('#rule', rule);
    await page.click('#new-game');
    await yourTurn(page);
    for (let i = 0; i < moves; ++i) {
      if (/wins|draw/i.test(await page.$eval('#status', (s) => s.textContent))) { // a new game goes on
        await page.click('#new-game');
        await yourTurn(page);
      }
      const all = await stones(page);
      const last = await page.$$eval('.point.last', (l) => l.map((p) => ({ x: +p.dataset.x, y: +p.dataset.y })));
      const p = playerMove(15, new Set(all.map((s) => `${s.x},${s.y}`)), last[0]);
      const click = () => page.click(`.point[data-x="${p.x}"][data-y="${p.y}"]`);
      if (pause) await new Promise((r) => setTimeout(r, pause));
      if (onClick && i === moves - 1) await onClick(page, click); else await click();
      await page.waitForFunction((n) => document.querySelectorAll('.point[data-stone]').length >= n ||
        /wins|draw/i.test(document.getElementById('status').textContent), { timeout: 20000 }, all.length + 2);
      await yourTurn(page);
    }
    await page.waitForFunction(() => window.fiverowClickToDrawn.length >= window.fiverowClickToStone.length);
    return await page.evaluate(() => ({ stone: window.fiverowClickToStone.slice(), drawn: window.fiverowClickToDrawn.slice(),
      own: (window.fiverowReplyTimes || []).slice() }));
  } finally {
    await context.close();
  }
}

const median = (t) => { const s = [...t].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
// The answers fall into two groups, before the browser's next frame and
// after it: the share under 10 ms tells them apart where a median of two
// groups of nearly the same size jumps from one to the other.
const figure = (t) => t.length ? `median ${median(t).toFixed(1)} ms, worst ${Math.max(...t).toFixed(1)} ms, ` +
  `${t.filter((v) => v < 10).length} of ${t.length} answers under 10 ms` : 'no answers';

// The page's own timer (window.fiverowReplyTimes), where the page keeps one.
const ownTimer = (times, p) => times.own.get(p.name).length
  ? `; the page's own timer, median ${median(times.own.get(p.name)).toFixed(1)} ms of ${times.own.get(p.name).length}` : '';

async function measure(browser, pages) {
  const times = new Map(pages.map((p) => [p.name, []]));
  const drawn = new Map(pages.map((p) => [p.name, []]));
  const own = new Map(pages.map((p) => [p.name, []]));
  for (let r = 0; r < rounds; ++r)
    for (const p of r % 2 === 0 ? pages : [...pages].reverse()) {
      const t = await sitting(browser, p.url);
      times.get(p.name).push(...t.stone);
      drawn.get(p.name).push(...t.drawn);
      own.get(p.name).push(...t.own);
    }
  times.drawn = drawn;
  times.own = own;
  return times;
}

// Where one click's time went: the tasks of the page's main thread and of
// its worker between the click and the engine's stone (the marks the
// listener makes), each with its start, its length and the work inside it.
function summarise(file) {
  const events = JSON.parse(fs.readFileSync(file, 'utf8')).traceEvents;
  const threads = new Map();
  for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') threads.set(`${e.pid}:${e.tid}`, e.args.name);
  const mark = (name) => events.find((e) => e.name === name);
  const from = mark('fiverow-click'), to = mark('fiverow-stone');
  if (!from || !to) return console.log('# the trace holds no click to a stone');
  const inside = /^(FunctionCall|EventDispatch|HandlePostMessage|v8.callFunction|Layout|UpdateLayoutTree|Paint|PrePaint|ParseHTML|TimerFire|RunMicrotasks|MinorGC|MajorGC|SerializedScriptValueFactory::(create|deserialize))$/;
  console.log(`# one click on today's page (${file}): ${((to.ts - from.ts) / 1000).toFixed(1)} ms to the stone`);
  for (const want of ['CrRendererMain', 'DedicatedWorker thread']) {
    const mine = events.filter((e) => e.ph === 'X' && e.dur && threads.get(`${e.pid}:${e.tid}`) === want &&
      e.ts + e.dur >= from.ts && e.ts <= to.ts);
    const tasks = mine.filter((e) => e.name === 'ThreadControllerImpl::RunTask' && e.dur >= 200);
    console.log(`#   ${want === 'CrRendererMain' ? 'the page' : 'the worker'}:`);
    for (const t of tasks) {
      const work = new Map();
      for (const e of mine) if (inside.test(e.name) && e.ts >= t.ts && e.ts + e.dur <= t.ts + t.dur)
        work.set(e.name, (work.get(e.name) || 0) + e.dur / 1000);
      const parts = [...work].sort((p, q) => q[1] - p[1]).slice(0, 4).map(([n, ms]) => `${n} ${ms.toFixed(1)}`).join(', ');
      console.log(`#     at ${((t.ts - from.ts) / 1000).toFixed(1).padStart(5)} ms: ${(t.dur / 1000).toFixed(1).padStart(5)} ms (${parts})`);
    }
  }
}

(async () => {
  const pages = [today, ...(baseline ? [baseline] : [])];
  for (const p of pages) if (!fs.existsSync(path.join(p.site, 'fiverow.wasm'))) throw new Error(`no site in ${p.site}`);
  const servers = await Promise.all(pages.map((p) => serve(p.site)));
  pages.forEach((p, i) => { p.url = `http://127.0.0.1:${servers[i].address().port}/`; });
  const chromium = await launch();
  try {
    console.log(`# the page from a click to the engine's stone, 15 by 15, ${level}, ${rounds} fresh pages of ${moves} moves each` +
      `${pause ? `, ${pause} ms before each click` : ''}:`);
    if (!baseline) console.log('#   (no baseline page given: today\'s page alone)');
    const idle = await measure(chromium.browser, pages);
    for (const p of pages) console.log(`#   idle machine, ${p.name}: ${figure(idle.get(p.name))}; until drawn, median ${median(idle.drawn.get(p.name)).toFixed(1)} ms${ownTimer(idle, p)}`);
    const busy = spawn(process.execPath, ['-e', 'for (;;) {}'], { stdio: 'ignore' });
    try {
      const loaded = await measure(chromium.browser, pages);
      for (const p of pages) console.log(`#   a process busy on one core, ${p.name}: ${figure(loaded.get(p.name))}; until drawn, median ${median(loaded.drawn.get(p.name)).toFixed(1)} ms${ownTimer(loaded, p)}`);
      if (baseline)
        for (const [when, t] of [['idle', idle], ['busy', loaded]])
          console.log(`#   ${when}: today's median is ${(median(t.get('today')) / median(t.get(baseline.name))).toFixed(2)} of ${baseline.name}'s`);
    } finally {
      busy.kill();
    }
    if (traceFile) {
      await sitting(chromium.browser, today.url, async (page, click) => {
        await page.tracing.start({ categories: ['blink.user_timing', 'devtools.timeline', 'v8', 'blink', 'toplevel', 'disabled-by-default-devtools.timeline'] });
        await click();
        await page.waitForFunction((n) => window.fiverowClickToStone.length >= n, {}, moves - 1);
        await new Promise((r) => setTimeout(r, 100));
        fs.writeFileSync(traceFile, await page.tracing.stop());
      });
      summarise(traceFile);
    }
  } finally {
    await chromium.close();
    for (const s of servers) s.close();
  }
})().catch((e) => { console.error(`page-speed: ${e.message}`); process.exit(1); });
