// The service worker: after one visit the whole site is kept, so the page
// loads and plays with the network off. A new version of the site (a new
// cache name) replaces the old one.
'use strict';
const CACHE = 'fiverow-site-7';

// site.json lists every file of the site: the one list the build copies too.
self.addEventListener('install', (event) => {
  event.waitUntil(fetch('site.json', { cache: 'no-cache' }).then((r) => r.json())
    .then((files) => caches.open(CACHE).then((cache) => cache.addAll(['./', ...files])))
    .then(() => self.skipWaiting()));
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
