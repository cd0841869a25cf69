// The service worker: after one visit the whole site is kept, so the page
// loads and plays with the network off. A new version of the site (a new
// cache name) replaces the old one.
'use strict';
const CACHE = 'fiverow-site-4';
const SITE = ['./', 'index.html', 'style.css', 'app.js', 'engine-worker.js', 'game.js', 'board.js', 'settings.js', 'words.js', 'notation.js', 'moves.js', 'records.js', 'saved.js',
  'chart.js', 'svg.js', 'sound.js', 'reasons.js', 'worker.js', 'fiverow.js', 'fiverow.wasm', 'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SITE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) =>
    Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n)))).then(() => self.clients.claim()));
});

// The network first, so that a new version shows at once; the kept copy when
// the network fails.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok && new URL(event.request.url).origin === self.location.origin) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.match(event.request, { ignoreSearch: true })
    .then((kept) => kept || caches.match('index.html'))));
});
