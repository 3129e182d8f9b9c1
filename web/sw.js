// The service worker: keeps this build of the game (its page, program, data and pictures) so
// the game starts and plays with no network after the first visit. The page is asked of the
// network first, so a newer build is found at the next start: its own worker (this file with
// another version) then keeps the new build and drops the old one. The version is filled in
// by web/pack.mjs.
const version = '@VERSION@';
const cacheName = 'sizzle-' + version;
const files = ['./', 'sizzle.js?v=' + version, 'sizzle.wasm?v=' + version, 'sizzle.data?v=' + version,
  'manifest.webmanifest', 'splash.png', 'icon-192.png', 'icon-512.png'];
// A network that answers slower than this (a phone on a weak signal) is not waited for: the
// kept page starts, and the next start looks again.
const pageWaitMs = 4000;

self.addEventListener('install', (event) => {
  // The page registers the worker once it has its files, so these come from the browser's cache.
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('sizzle-') && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

function keptPage() {
  return caches.open(cacheName).then((cache) => cache.match('./'));
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(new Promise((resolve) => {
      let done = false;
      const fallBack = () => keptPage().then((kept) => {
        if (done) return;
        if (kept) { done = true; resolve(kept); }
      });
      const timer = setTimeout(fallBack, pageWaitMs);
      fetch(request).then((response) => {
        clearTimeout(timer);
        if (done) return;
        if (response.ok) { done = true; resolve(response); return; }
        keptPage().then((kept) => { if (!done) { done = true; resolve(kept || response); } });
      }, () => {
        clearTimeout(timer);
        keptPage().then((kept) => {
          if (done) return;
          done = true;
          resolve(kept || new Response('Sizzle needs the network for its first start.', { status: 503 }));
        });
      });
    }));
    return;
  }
  event.respondWith(caches.open(cacheName).then((cache) => cache.match(request)).then((kept) => kept || fetch(request)));
});
