// The installed package in Debian's chromium: a page in the project folder
// DIR imports 'fiverow' by its bare name (an import map, as a bundler would
// resolve it), plays a move on the page and another in a module worker, and
// the answers must be points on the board.
// usage: node tests/release/npm-page.js DIR
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { launch, serve } = require('../web/browser-support.js');

const dir = path.resolve(process.argv[2] || '.');
const play = `
  const rows = Array.from({ length: 15 }, () => '-'.repeat(15));
  rows[7] = '-------x-------';
  const played = JSON.parse(engine.move(rows.join('\\n'), 'o', 'strong', 100));`;
fs.writeFileSync(path.join(dir, 'index.html'), `<!doctype html>
<script type="importmap">{"imports": {"fiverow": "./node_modules/fiverow/fiverow.mjs"}}</script>
<script type="module">
  import createFiverow from 'fiverow';
  const engine = await createFiverow();${play}
  const worker = new Worker('./worker.mjs', { type: 'module' });
  worker.onmessage = (event) => { window.result = { page: played, worker: event.data }; };
  worker.onerror = (event) => { window.result = { page: played, worker: String(event.message) }; };
</script>`);
fs.writeFileSync(path.join(dir, 'worker.mjs'), `
import createFiverow from './node_modules/fiverow/fiverow.mjs';
const engine = await createFiverow();${play}
postMessage(played);`);

(async () => {
  const server = await serve(dir);
  const chromium = await launch();
  let failure = '';
  try {
    const page = await chromium.browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await page.waitForFunction(() => window.result !== undefined, { timeout: 60000 })
      .catch(() => { failure = `no answer on the page: ${errors.join('; ')}`; });
    if (!failure) {
      const result = await page.evaluate(() => window.result);
      for (const where of ['page', 'worker']) {
        const answer = result[where] && result[where].answer;
        const onBoard = Array.isArray(answer) && answer.length === 2 &&
          answer.every((v) => Number.isInteger(v) && v >= 0 && v < 15);
        if (!onBoard) failure += `${where}: ${JSON.stringify(result[where])} `;
      }
      if (!failure) console.log(`npm-page: the page and a worker played ${JSON.stringify(result.page.answer)}`);
    }
  } finally {
    await chromium.close();
    server.close();
  }
  if (failure) {
    console.error(`npm-page: FAIL: ${failure}`);
    process.exit(1);
  }
})();
