// Runs before the game: the address's query becomes the command line, the data folder is
// loaded from IndexedDB, a script named by URL is fetched. window.crease tells the page's state.
(() => {
  const crease = (globalThis.crease = globalThis.crease || {});
  crease.state = 'loading';
  crease.stop = () => Module._crease_web_stop();
  crease.saved = () => !(globalThis.creaseSaves && globalThis.creaseSaves.running);

  const args = [];
  let scriptUrl = null;
  // (The build's minifier mangles destructuring in a for-of head: pairs are taken apart below.)
  for (const pair of new URLSearchParams(location.search)) {
    const key = pair[0], value = pair[1];
    if (key === 'headless') {
      if (value !== '0' && value !== 'false') args.push('--headless');
      continue;
    }
    if (key === 'script') scriptUrl = value;
    args.push('--' + key);
    if (value !== '') args.push(value);
  }
  Module.arguments = args;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('crease-data');
    FS.syncfs(true, (error) => {
      if (error) err('crease: cannot read the saved game from this browser\'s storage: ' + (error.message || error));
      removeRunDependency('crease-data');
    });
    FS.mkdir('/run');
    if (scriptUrl !== null) {
      addRunDependency('crease-script');
      fetch(new URL(scriptUrl, location.href))
        .then((r) => (r.ok ? r.text() : Promise.reject(new Error('HTTP ' + r.status))))
        .then((text) => FS.writeFile('/run/script.txt', text))
        .catch((e) => err('crease: cannot fetch the script ' + scriptUrl + ': ' + e.message))
        .finally(() => removeRunDependency('crease-script'));
    }
  });
})();
