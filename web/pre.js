// Runs before the game: the address's query becomes the command line, the data folder is
// loaded from the browser's storage (page-storage.js), a script named by URL is fetched.
// window.crease tells the page's state.
(() => {
  const crease = (globalThis.crease = globalThis.crease || {});
  crease.state = 'loading';
  crease.stop = () => Module._crease_web_stop();
  crease.saved = () => !creaseStorage.busy();

  const args = [];
  let scriptUrl = null;
  // The options that take no value: ?help, ?help=1 and ?help=true all ask for it, =0 and
  // =false do not.
  const flags = ['headless', 'help', 'version'];
  // (The build's minifier mangles destructuring in a for-of head: pairs are taken apart below.)
  for (const pair of new URLSearchParams(location.search)) {
    const key = pair[0], value = pair[1];
    if (flags.includes(key)) {
      if (value !== '0' && value !== 'false') args.push('--' + key);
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
    addRunDependency('crease-data');
    creaseStorage.open('/data', creasePage.blocked).finally(() => removeRunDependency('crease-data'));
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
