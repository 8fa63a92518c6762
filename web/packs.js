// Runs before the game: fetches the resource packs the build listed in the page
// (globalThis.creaseBuild) into the resources folder. The game starts once the "start" packs
// are in (the splash and the small text files), the "menu" packs come while the splash shows
// their progress, and the "background" packs one after another once the menu's are in. A run
// with a driver (headless, autoplay, script, screenshot) starts with every pack in, so it plays
// exactly as the desktop does. Big pictures are decoded by the browser, off the page's thread
// (createImageBitmap). Once every pack is in, the service worker is registered: it keeps the
// build for the next visit and for playing offline.
(() => {
  const build = globalThis.creaseBuild;
  if (!build) return;
  const crease = (globalThis.crease = globalThis.crease || {});
  const kRoot = '/resources/';
  const query = new URLSearchParams(location.search);
  const on = (key) => query.has(key) && query.get(key) !== '0' && query.get(key) !== 'false';
  const driven = ['headless', 'autoplay', 'script', 'screenshot'].some(on);

  Module.locateFile = (name, prefix) => (name === 'index.wasm' ? build.wasm : prefix + name);

  const packs = build.packs.map((p) => ({
    name: p.name, when: p.when, url: p.url, bytes: p.bytes, files: p.files,
    received: 0, arrived: false, waiters: [],
  }));
  // Full path -> [pack, offset, size, width, height].
  const files = new Map();
  for (const pack of packs)
    for (const f of pack.files) files.set(kRoot + f[0], [pack, f[1], f[2], f[3] || 0, f[4] || 0]);

  let fsReady;
  const fsIsReady = new Promise((resolve) => { fsReady = resolve; });
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => fsReady());

  const fetchPack = async (pack) => {
    pack.received = 0;
    const response = await fetch(pack.url);
    if (!response.ok) throw new Error('HTTP ' + response.status);
    const bytes = new Uint8Array(pack.bytes);
    const reader = response.body.getReader();
    for (;;) {
      const chunk = await reader.read();
      if (chunk.done) break;
      bytes.set(chunk.value, pack.received);
      pack.received += chunk.value.length;
    }
    if (pack.received !== pack.bytes) throw new Error('cut short at ' + pack.received + ' of ' + pack.bytes + ' bytes');
    await fsIsReady;
    for (const f of pack.files) {
      const path = kRoot + f[0];
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(f[1], f[1] + f[2]));
    }
    pack.arrived = true;
    for (const w of pack.waiters) w();
    pack.waiters = [];
  };
  // A pack that cannot be fetched is asked for again, sooner when the browser is back online;
  // the first failure is told on the console.
  const load = async (pack) => {
    for (let wait = 1000; ; wait = Math.min(2 * wait, 30000)) {
      try {
        return await fetchPack(pack);
      } catch (e) {
        if (wait === 1000) err('crease: cannot fetch the resources ' + pack.url + ': ' + e.message + ' (trying again)');
        await new Promise((resolve) => {
          const again = () => { clearTimeout(timer); removeEventListener('online', again); resolve(); };
          const timer = setTimeout(again, wait);
          addEventListener('online', again);
        });
      }
    }
  };
  const loadAll = async (list) => { for (const p of list) await load(p); };

  const kinds = { start: [], menu: [], background: [] };
  for (const p of packs) kinds[p.when].push(p);
  const startUp = kinds.start.concat(kinds.menu);

  const decoded = new Map();  // full path -> ImageBitmap, until the game takes it
  const api = {
    packs: packs,
    // 0: not a packed file, 1: on its way, 2: here.
    state(path) {
      const f = files.get(path);
      return !f ? 0 : f[0].arrived ? 2 : 1;
    },
    size(path) {
      const f = files.get(path);
      return f ? [f[3], f[4]] : [0, 0];
    },
    arrival(path) {
      const f = files.get(path);
      if (!f || f[0].arrived) return Promise.resolve();
      return new Promise((resolve) => f[0].waiters.push(resolve));
    },
    // Decodes a packed picture (once it is in) off the page's thread. decoded(path) is then the
    // ImageBitmap (or 'failed'), until release(path).
    decode(path) {
      if (decoded.has(path)) return;
      decoded.set(path, null);
      api.arrival(path).then(() => {
        const type = path.endsWith('.png') ? 'image/png' : 'image/jpeg';
        return createImageBitmap(new Blob([FS.readFile(path)], { type: type }),
          { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
      }).then((bitmap) => decoded.set(path, bitmap), (e) => {
        decoded.set(path, 'failed');
        err('web: cannot decode the picture ' + path + ': ' + e.message);
      });
    },
    decoded(path) {
      return decoded.get(path) || null;
    },
    release(path) {
      const bitmap = decoded.get(path);
      if (bitmap && bitmap !== 'failed') bitmap.close();
      decoded.delete(path);
    },
    // Of the packs the menu needs, the share that is in (0 to 1).
    startUpProgress() {
      let received = 0, total = 0;
      for (const p of startUp) { received += p.received; total += p.bytes; }
      return total ? received / total : 1;
    },
  };
  globalThis.creasePacks = api;

  const allIn = () => {
    crease.packs = 'in';
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready).then(() => {
      crease.offline = 'ready';
    }, (e) => err('crease: this browser will not keep the game for offline play: ' + e.message));
  };

  // The first packs are fetched at once, beside the game's code; the files go in once the
  // folders can be made, and the game starts when they are all in. The menu's pack comes once
  // the code is in too (sharing the line with it would hold up the first frame).
  crease.packs = 'loading';
  const first = loadAll(driven ? packs : kinds.start);
  Module.preRun.push(() => {
    addRunDependency('crease-packs');
    first.then(() => removeRunDependency('crease-packs'));
  });
  const rest = () => loadAll(kinds.menu).then(() => loadAll(kinds.background));
  Promise.all([first, fsIsReady]).then(() => (driven ? null : rest())).then(allIn);
})();
