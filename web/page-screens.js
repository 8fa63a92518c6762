// The page's own screens, laid over the canvas in the game's look (its fonts, the blue of its
// panels, its gold titles, its splash behind): why the game cannot start, in the very lines it
// printed; the usage for ?help; the game closed by its Exit button, with a way to play again;
// another tab playing the career; and the banner of a browser that keeps no progress.
// window.crease.page names the screen shown ({kind, title, lines, text}), crease.banner the
// banner's text, for whoever watches the page.
(() => {
  const crease = (globalThis.crease = globalThis.crease || {});

  // What the program prints before it runs, kept to show a refusal or the usage word for word;
  // the console gets every line as before.
  const printed = { out: [], err: [] };
  const keep = (list, pass) => (text) => {
    if (crease.state === undefined || crease.state === 'loading' || crease.state === 'blocked') list.push(text);
    pass(text);
  };
  Module.print = keep(printed.out, Module.print || ((text) => console.log(text)));
  Module.printErr = keep(printed.err, Module.printErr || ((text) => console.warn(text)));

  const kStyle = `
    #crease-screen { position: fixed; inset: 0; z-index: 10; display: flex; align-items: center;
      justify-content: center; background: #000 center / cover no-repeat; }
    #crease-screen::before { content: ''; position: absolute; inset: 0; background: rgba(0, 12, 30, 0.72); }
    #crease-screen .board { position: relative; box-sizing: border-box; max-width: min(92vw, 820px);
      max-height: 92vh; overflow: auto; padding: 3vmin 5vmin; border-radius: 26px; border: 4px solid #bfe6ff;
      background: repeating-linear-gradient(135deg, rgba(255, 255, 255, 0.06) 0 22px, transparent 22px 44px),
                  linear-gradient(#22578f, #17396a);
      box-shadow: 0 10px 40px rgba(0, 0, 0, 0.6); color: #fff; text-align: center;
      font: clamp(18px, 3.6vmin, 30px)/1.25 CreaseTeko, 'Arial Narrow', sans-serif; }
    #crease-screen h1 { margin: 0 0 0.4em; font: normal clamp(28px, 6.5vmin, 52px)/1.1 CreaseMarker, cursive, sans-serif;
      color: #ffec8c; text-shadow: 0 3px 0 #6b4a00; }
    #crease-screen p { margin: 0.2em 0; }
    #crease-screen pre { margin: 0.4em 0; padding: 0.8em 1em; text-align: left; white-space: pre; overflow: auto;
      max-height: 58vh; background: rgba(0, 0, 0, 0.28); border-radius: 10px; font: 13px/1.35 monospace; }
    #crease-screen button, #crease-banner button { font: inherit; cursor: pointer; color: #4a2a00;
      border: 3px solid #fff3b0; border-radius: 14px; background: linear-gradient(#ffd84a, #f0a500);
      box-shadow: 0 4px 0 #8a5a00; }
    #crease-screen button { margin-top: 0.7em; padding: 0.15em 1.2em; font-size: 1.2em; }
    #crease-screen button:active, #crease-banner button:active { transform: translateY(3px); box-shadow: 0 1px 0 #8a5a00; }
    #crease-banner { position: fixed; left: 0; right: 0; top: 0; z-index: 9; display: flex; gap: 1em;
      align-items: center; justify-content: center; padding: 0.3em 1em; background: rgba(23, 57, 106, 0.92);
      border-bottom: 3px solid #bfe6ff; color: #ffec8c; font: clamp(15px, 2.8vmin, 24px)/1.2 CreaseTeko, sans-serif; }
    #crease-banner button { padding: 0 0.6em; }`;

  let styled = false, fonts = false, splash = null;
  // The game's fonts and splash come from its packed resources, once they are there.
  function dress() {
    if (!styled) {
      const style = document.createElement('style');
      style.textContent = kStyle;
      document.head.append(style);
      styled = true;
    }
    if (typeof FS === 'undefined') return;
    try {
      if (!fonts) {
        for (const font of [['CreaseTeko', 'Teko-Regular.ttf'], ['CreaseMarker', 'Marker Felt.ttf']]) {
          const face = new FontFace(font[0], FS.readFile('/resources/fonts/' + font[1]));
          document.fonts.add(face);
          face.load().catch(() => {});
        }
        fonts = true;
      }
      if (!splash)
        splash = URL.createObjectURL(new Blob([FS.readFile('/resources/loading.jpg')], { type: 'image/jpeg' }));
    } catch (e) {
      // Not loaded (yet): the page's own fonts and a plain backdrop.
    }
  }

  function element(tag, text) {
    const e = document.createElement(tag);
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function hide() {
    const old = document.getElementById('crease-screen');
    if (old) old.remove();
    crease.page = null;
  }

  // A screen: a title, lines of text, an optional block of preformatted text, one button.
  // (The build's minifier mangles destructuring: the parts are read one by one.)
  function show(kind, parts) {
    const title = parts.title, lines = parts.lines || [], text = parts.text || null, button = parts.button || null;
    dress();
    hide();
    const screen = element('div');
    screen.id = 'crease-screen';
    if (splash) screen.style.backgroundImage = `url("${splash}")`;
    const board = element('div');
    board.className = 'board';
    board.append(element('h1', title));
    for (const line of lines) board.append(element('p', line));
    if (text !== null) board.append(element('pre', text));
    if (button) {
      const b = element('button', button.label);
      b.addEventListener('click', button.action);
      board.append(b);
    }
    screen.append(board);
    document.body.append(screen);
    crease.page = { kind, title, lines, text };
  }

  const reload = () => location.reload();
  const plainPage = () => location.assign(location.pathname);
  // What was saved reaches the browser's storage before the page goes.
  const whenSaved = (go) => () => (crease.saved && !crease.saved() ? setTimeout(whenSaved(go), 50) : go());

  globalThis.creasePage = {
    show,
    hide,

    banner(textOfBanner) {
      dress();
      let banner = document.getElementById('crease-banner');
      if (!banner) {
        banner = element('div');
        banner.id = 'crease-banner';
        document.body.append(banner);
      }
      banner.replaceChildren(element('span', textOfBanner));
      const close = element('button', '×');
      close.setAttribute('aria-label', 'Close');
      close.addEventListener('click', () => banner.remove());
      banner.append(close);
      crease.banner = textOfBanner;
    },

    // The program is over: `how` is 'refused' (a start-up refusal), 'printed' (the usage or the
    // version), 'closed' (the player left by Exit) or 'finished' (a run of the built-in player,
    // a screenshot, or stopped).
    exited(status, how) {
      if (how === 'refused') {
        const lines = printed.err.filter((line) => line.startsWith('crease: '));
        show('refused', {
          title: 'Crease cannot start',
          lines: lines.length ? lines : ['crease: the game stopped (status ' + status + ')'],
          button: status === 2 ? { label: 'Play without these options', action: plainPage }
                               : { label: 'Try again', action: reload },
        });
      } else if (how === 'printed') {
        show('usage', { title: 'Crease', text: printed.out.join('\n'), button: { label: 'Play', action: plainPage } });
      } else if (how === 'closed') {
        show('closed', {
          title: 'Crease is closed',
          // Said only where it is true: not in memory, nor after a save that failed.
          lines: [globalThis.creaseStorage && creaseStorage.mode === 'indexeddb' && !creaseStorage.dirty
            ? 'Thanks for playing. Your progress is kept.' : 'Thanks for playing.'],
          button: { label: 'Play again', action: whenSaved(reload) },
        });
      }
    },

    // Another tab holds the career: this one waits until the player takes over.
    blocked(takeOver) {
      crease.state = 'blocked';
      show('blocked', {
        title: 'Crease is open in another tab',
        lines: ['Play here, and the game in the other tab stops.'],
        button: { label: 'Play here', action: () => { hide(); crease.state = 'loading'; takeOver(); } },
      });
    },
  };

  // The career was taken over by another tab (or saved there since this tab loaded it).
  crease.onSuperseded = () => {
    try { Module._crease_web_stop(); } catch (e) { /* not running yet */ }
    crease.superseded = true;
    show('superseded', {
      title: 'Crease is open in another tab',
      lines: ['This tab has stopped, so that it saves nothing over the game in the other tab.'],
      button: { label: 'Play here', action: reload },
    });
  };

  Module.onAbort = (what) => {
    show('refused', { title: 'Crease stopped', lines: ['crease: ' + String(what)], button: { label: 'Try again', action: reload } });
  };
})();
