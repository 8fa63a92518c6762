// Crease's service worker: keeps every file of one build (named by their contents, so a file
// kept is never stale) in one cache named by the build, and answers the page from it, offline
// too. A new build's worker fills its own cache, taking the files the two builds share from the
// old one rather than the network, and takes over once no page of the old build is open; then
// the old cache goes.
const kVersion = /*VERSION*/;
const kFiles = /*FILES*/;
const kCache = 'crease-' + kVersion;

const inScope = (name) => new URL(name, self.registration.scope).href;

// A name with the hash of its contents in it ("index.0123456789ab.wasm") holds the same bytes
// in every build; the page's own names ("./", "index.html") do not.
const isContentNamed = (name) => /\.[0-9a-f]{12}\.[a-z]+$/.test(name);

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    const old = (await caches.keys()).filter((k) => k.startsWith('crease-') && k !== kCache);
    for (const name of kFiles) {
      const url = inScope(name);
      let response = null;
      if (isContentNamed(name)) {
        for (const key of old) {
          response = await (await caches.open(key)).match(url);
          if (response) break;
        }
        // What the page fetched a moment ago is in the browser's HTTP cache: no second download.
        if (!response) response = await fetch(url, { cache: 'force-cache' });
      } else {
        // The page as this build wrote it, never an older copy the HTTP cache may hold.
        response = await fetch(url, { cache: 'no-cache' });
      }
      if (!response.ok) throw new Error('cannot keep ' + name + ': HTTP ' + response.status);
      await cache.put(url, response);
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith('crease-') && key !== kCache) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== location.origin) return;
  // The page's address carries the game's options: any query is the same page.
  const key = request.mode === 'navigate' ? inScope('./') : (url.search ? null : request.url);
  if (!key || !kFiles.some((name) => inScope(name) === key)) return;
  event.respondWith((async () => {
    const kept = await (await caches.open(kCache)).match(key);
    return kept || fetch(request);
  })());
});
