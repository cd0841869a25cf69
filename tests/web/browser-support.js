// What the browser tests share: Debian's chromium started headless with a
// fresh profile, and a static server on 127.0.0.1 for a copy of the site.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

// The browser found on the PATH, or where FIVEROW_CHROMIUM says.
function chromiumPath() {
  if (process.env.FIVEROW_CHROMIUM) return process.env.FIVEROW_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  return '/usr/bin/chromium';
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fiverow-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`],
  });
  return { browser, profile, close: async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  } };
}

// A static server for dir, on a free port.
function serve(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };
  const server = http.createServer((req, res) => {
    const name = path.normalize(decodeURIComponent(req.url.split('?')[0])).replace(/^(\.\.[/\\])+/, '');
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file)) { res.writeHead(404); return res.end(); }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The player's move in the tests: the first free point next to the engine's
// last stone in scan order, else the middle of the board onwards.
function playerMove(size, taken, last) {
  const key = (p) => `${p.x},${p.y}`;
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

module.exports = { launch, serve, playerMove };
