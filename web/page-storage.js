// The data folder between visits: kept in this browser's IndexedDB, loaded into the game's
// in-memory folder before the game starts, written back after each commit (one write at a time,
// a commit made meanwhile going in the next). The records are those emscripten's IDBFS kept
// (database "/data", store FILE_DATA, one record per path), so a career saved by an earlier
// build of the page loads as it was.
//
// A write is one transaction: it fails (aborted, refused, or not finished within 5 s) whole,
// is reported as a failed save, and what it held goes again with the next write. Each write
// also stamps the folder with a generation and the writing tab; a tab whose folder is older
// than the stamp (another tab saved since it loaded) never writes it, and stops.
//
// One tab plays the career at a time: the first holds a Web Lock until its game is over;
// another says so and offers to take over, and the tab it takes over from stops. Without IndexedDB (or when it cannot be
// opened or read) the game plays with its folder in memory only, and a banner says so.
(() => {
  const kDatabaseVersion = 21;
  const kStore = 'FILE_DATA';
  const kGenerationKey = 'crease:generation';  // not a path: invisible to IDBFS, which reads paths by timestamp
  const kLockName = 'crease-career';
  const kTimeoutMs = 5000;
  const kReloadGraceMs = 400;

  const s = (globalThis.creaseStorage = {
    mode: 'loading',  // 'indexeddb', 'memory' (nothing kept), 'stopped' (another tab plays)
    tab: Math.random().toString(36).slice(2) + Date.now().toString(36),
    generation: 0,    // the stamp of the folder this tab holds
    running: false,
    again: false,
    dirty: false,     // a write failed and nothing has been written since
    written: 0,
    failed: 0,
    reason: '',
    persisted: null,
  });

  let db = null;
  let folder = '/data';
  const known = new Map();  // path -> the bytes stored (null for a folder)
  const stale = new Error('another tab saved the career since this tab loaded it');

  const withTimeout = (promise, what) => new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(what)), kTimeoutMs);
    promise.then((v) => { clearTimeout(timer); resolve(v); }, (e) => { clearTimeout(timer); reject(e); });
  });

  const describe = (error) => {
    if (!error) return 'the browser gave no reason';
    if (error.name === 'QuotaExceededError') return 'the browser\'s storage for this page is full';
    return String(error.message || error.name || error);
  };

  function openDatabase() {
    return withTimeout(new Promise((resolve, reject) => {
      const request = indexedDB.open(folder, kDatabaseVersion);
      request.onupgradeneeded = () => {
        const store = request.result.objectStoreNames.contains(kStore)
          ? request.transaction.objectStore(kStore) : request.result.createObjectStore(kStore);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    }), 'the browser\'s storage did not open within 5 s');
  }

  const parentOf = (path) => path.slice(0, path.lastIndexOf('/')) || '/';

  // Every record into the in-memory folder.
  function readFolder() {
    return withTimeout(new Promise((resolve, reject) => {
      const transaction = db.transaction([kStore], 'readonly');
      const cursor = transaction.objectStore(kStore).openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return;
        const path = String(c.key), entry = c.value;
        if (path === kGenerationKey) {
          s.generation = entry.generation;
        } else if (path.startsWith(folder + '/') && entry && entry.mode !== undefined) {
          if (FS.isDir(entry.mode)) {
            FS.mkdirTree(path);
            known.set(path, null);
          } else if (entry.contents) {
            FS.mkdirTree(parentOf(path));
            FS.writeFile(path, entry.contents);
            known.set(path, Uint8Array.from(entry.contents));
          }
        }
        c.continue();
      };
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error || new Error('the read was abandoned'));
    }), 'the browser\'s storage did not answer within 5 s');
  }

  // What the in-memory folder holds now that the stored one does not.
  function changes() {
    const puts = [], present = new Set();
    const walk = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        const stat = FS.stat(path);
        present.add(path);
        if (FS.isDir(stat.mode)) {
          if (!known.has(path)) puts.push({ path, bytes: null, entry: { timestamp: stat.mtime, mode: stat.mode } });
          walk(path);
        } else if (FS.isFile(stat.mode)) {
          const bytes = FS.readFile(path);
          const before = known.get(path);
          if (before && before.length === bytes.length && before.every((b, i) => b === bytes[i])) continue;
          puts.push({ path, bytes, entry: { timestamp: stat.mtime, mode: stat.mode, contents: bytes } });
        }
      }
    };
    walk(folder);
    const removals = [...known.keys()].filter((p) => !present.has(p));
    return { puts, removals };
  }

  // One transaction: the stamp is checked, then every change and the new stamp are written.
  function writeOnce() {
    const change = changes(), puts = change.puts, removals = change.removals;
    if (!puts.length && !removals.length) return Promise.resolve();
    return new Promise((resolve, reject) => {
      const transaction = db.transaction([kStore], 'readwrite');
      const store = transaction.objectStore(kStore);
      let settled = false, superseded = false, next = 0;
      const settle = (error) => {
        if (settled) return;
        settled = true;
        clearTimeout(timer);
        if (error) reject(error); else resolve();
      };
      const timer = setTimeout(() => {
        try { transaction.abort(); } catch (e) { /* already finishing: its own event tells */ }
        settle(new Error('the browser did not finish saving within 5 s'));
      }, kTimeoutMs);
      transaction.oncomplete = () => {
        // Even after a timeout: what completed is what is stored.
        for (const p of puts) known.set(p.path, p.bytes);
        for (const p of removals) known.delete(p);
        s.generation = next;
        settle(null);
      };
      transaction.onabort = () => settle(superseded ? stale : transaction.error || new Error('the write was abandoned'));
      const stamp = store.get(kGenerationKey);
      stamp.onsuccess = () => {
        const stored = stamp.result || { generation: 0, tab: '' };
        if (stored.tab !== s.tab && stored.generation !== s.generation) {
          superseded = true;
          transaction.abort();
          return;
        }
        next = Math.max(stored.generation, s.generation) + 1;
        for (const p of puts) store.put(p.entry, p.path);
        for (const p of removals) store.delete(p);
        store.put({ generation: next, tab: s.tab }, kGenerationKey);
      };
    });
  }

  function run() {
    let attempt;
    try { attempt = writeOnce(); } catch (e) { attempt = Promise.reject(e); }
    attempt.then(() => {
      s.written++;
      s.dirty = false;
    }, (error) => {
      if (error === stale) { supersede(); return; }
      s.failed++;
      s.dirty = true;
      s.reason = describe(error);
    }).finally(() => {
      if (s.again && s.mode === 'indexeddb') {
        s.again = false;
        run();
        return;
      }
      s.again = false;
      s.running = false;
    });
  }

  // Writes the folder back (after a commit); a write under way takes this one after it.
  s.save = () => {
    if (s.mode !== 'indexeddb') return;
    if (s.running) { s.again = true; return; }
    s.running = true;
    run();
  };
  s.busy = () => s.running;
  // The game is over in this tab: once its last write is done, another tab may have the career.
  s.close = () => {
    if (s.running) { setTimeout(s.close, 20); return; }
    if (release) release();
    release = null;
  };

  // Another tab has the career now: this one writes nothing more and stops.
  function supersede() {
    if (s.mode === 'stopped') return;
    s.mode = 'stopped';
    s.again = false;
    if (globalThis.crease && globalThis.crease.onSuperseded) globalThis.crease.onSuperseded();
  }

  function keepInMemory(line) {
    s.mode = 'memory';
    err('crease: ' + line + ': the game is kept in memory only, until the page is closed');
    if (globalThis.creasePage) creasePage.banner('This browser is not keeping your progress: it is lost when the page closes.');
  }

  async function load() {
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      keepInMemory('this browser has no storage for saved games (IndexedDB)');
      return;
    }
    try {
      db = await openDatabase();
    } catch (e) {
      keepInMemory('this browser\'s storage cannot be opened (' + describe(e) + ')');
      return;
    }
    try {
      await readFolder();
    } catch (e) {
      // Never start afresh over a career that is there but could not be read.
      db = null;
      keepInMemory('cannot read the saved game from this browser\'s storage (' + describe(e) + ')');
      return;
    }
    s.mode = 'indexeddb';
    if (navigator.storage && navigator.storage.persist)
      navigator.storage.persist().then((granted) => { s.persisted = granted; }, () => { s.persisted = false; });
  }

  let release = null;  // lets go of the career's lock
  // Holds the career's lock until the game is over; false when another tab holds it.
  function hold(options) {
    return new Promise((resolve) => {
      navigator.locks.request(kLockName, options, (lock) => {
        resolve(!!lock);
        return lock ? new Promise((done) => { release = done; }) : null;
      }).catch((e) => {
        // Taken over by a tab that stole the lock.
        if (e && e.name === 'AbortError') supersede();
        resolve(false);
      });
    });
  }

  // Before the game starts: the lock (or the take-over), then the folder. `blocked(takeOver)` is
  // called when another tab plays; takeOver() steals the lock and goes on.
  s.open = (mountPoint, blocked) => {
    folder = mountPoint;
    if (!navigator.locks) return load();
    // A page reloaded in its tab may find the lock still with the page it replaces, for a moment.
    const again = () => new Promise((resolve) => setTimeout(resolve, kReloadGraceMs)).then(() => hold({ ifAvailable: true }));
    return hold({ ifAvailable: true }).then((mine) => mine || again()).then((mine) => {
      if (mine) return load();
      return new Promise((resolve) => blocked(() => hold({ steal: true }).then(() => load()).then(resolve)));
    });
  };

  // A hidden page may be closed without another chance: a write that failed goes again now.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden && s.dirty) s.save();
  });
})();
