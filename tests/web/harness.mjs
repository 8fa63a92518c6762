// Serves the site of build-web/ on 127.0.0.1 and drives Debian's Chromium (WebGL through SwiftShader) with
// playwright-core. Everything waits on the page's own state (window.crease), never on time.
import { spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pageDir = process.env.CREASE_WEB_DIR || path.join(root, 'build-web/site');
export const desktopProgram = process.env.CREASE_DESKTOP || path.join(root, 'build/desktop/crease');

// A headless match of a few thousand fixed steps takes seconds; generous bounds only stop a hung
// page from hanging the run.
export const kLong = 240_000;

// The site (of dir) as scripts/web serves it (compressed, the content-named files kept for
// good); requests lists every path asked for ("/packs/menu.0123456789ab.pack").
export async function startServer(dir = pageDir) {
  const server = spawn(process.execPath, [path.join(root, 'scripts/web-server.mjs'), dir, '0'],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  const requests = [];
  let seen = '';
  let port;
  await new Promise((resolve, reject) => {
    server.on('exit', (code) => reject(new Error('the page server stopped: ' + code + ' ' + seen)));
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const lines = seen.split('\n');
      seen = lines.pop();
      for (const line of lines) {
        const m = /^serving (\d+)$/.exec(line);
        if (m) {
          port = Number(m[1]);
          resolve();
        } else if (line) {
          requests.push(line.split(' ')[1].split('?')[0]);
        }
      }
    });
    server.stderr.on('data', (chunk) => { seen += chunk; });
  });
  return {
    url: (query = '') => `http://127.0.0.1:${port}/${query}`,
    requests,
    async close() {
      server.kill();
      await once(server, 'exit').catch(() => {});
    },
  };
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.CREASE_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
  });
}

// What a test file's tests share: the site's server, one browser, and (given a prefix) a
// scratch folder; close() ends all three.
export async function startSession(scratchPrefix = null) {
  const server = await startServer();
  const browser = await launchBrowser().catch(async (e) => {
    await server.close();
    throw e;
  });
  const scratch = scratchPrefix ? fs.mkdtempSync(path.join(os.tmpdir(), scratchPrefix)) : null;
  return {
    server, browser, scratch,
    async close() {
      await browser.close();
      await server.close();
      if (scratch) fs.rmSync(scratch, { recursive: true, force: true });
    },
  };
}

// A page with its console kept: the game's stdout lines (console.log), its stderr lines
// (console.warn), and errors (the browser's, such as a file that failed to load, or uncaught).
export async function openPage(context) {
  const page = await context.newPage();
  const waiting = [];
  const console = {
    out: [], err: [], errors: [],
    // The first line (stdout or stderr) from now on that matches.
    nextLine(pattern, timeout = kLong) {
      return new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error('no line matching ' + pattern)), timeout);
        waiting.push({ pattern, resolve: (line) => { clearTimeout(timer); resolve(line); } });
      });
    },
  };
  page.on('console', (m) => {
    const line = m.text();
    if (m.type() === 'warning') console.err.push(line);
    if (m.type() === 'error') console.errors.push(line);  // the browser's own complaints
    if (m.type() === 'log') console.out.push(line);
    if (m.type() !== 'log' && m.type() !== 'warning') return;
    for (let i = 0; i < waiting.length; i++) {
      if (!waiting[i].pattern.test(line)) continue;
      waiting.splice(i, 1)[0].resolve(line);
      break;
    }
  });
  page.on('pageerror', (e) => console.errors.push(e.message));
  return { page, console };
}

// The first visit of the context's pages to a World Cup career stops right after its first
// fixture's result, as a tab closed there would; the visits after it play on.
export function stopAfterFirstFixture(context) {
  return context.addInitScript(() => {
    if (sessionStorage.getItem('crease-first-visit-done')) return;
    const print = console.log;
    console.log = (...parts) => {
      print.apply(console, parts);
      if (/^world cup league 1\/6|^career stops/.test(String(parts[0]))) {
        sessionStorage.setItem('crease-first-visit-done', '1');
        globalThis.crease.stop();
      }
    };
  });
}

// Reloads a page whose first visit stopAfterFirstFixture stopped, and returns the career's line
// for the fixture it plays next, the game stopped after it.
export async function reloadToNextFixture(page, console) {
  const resumed = console.nextLine(/^world cup|^career stops/);
  await page.reload();
  const next = await resumed;
  await page.evaluate(() => globalThis.crease.stop());
  return next;
}

export async function waitForState(page, predicate, arg, timeout = kLong) {
  await page.waitForFunction(predicate, arg, { timeout, polling: 50 });
}

// The game has drawn `seconds` of game time on the screen named `screen`.
export function waitForScreen(page, screen, seconds = 0) {
  return waitForState(page, ([name, t]) => {
    const c = globalThis.crease;
    return c && c.screen === name && c.gameTime >= t;
  }, [screen, seconds]);
}

// Runs the desktop program and returns its exit status and its lines.
export function runDesktop(args, dataDir) {
  const r = spawnSync(desktopProgram, [...args, '--data-dir', dataDir], {
    encoding: 'utf8',
    env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' },
    timeout: kLong,
  });
  if (r.error) throw r.error;
  const lines = (text) => text.split('\n').filter((l, i, all) => i < all.length - 1 || l !== '');
  return { status: r.status, out: lines(r.stdout), err: lines(r.stderr) };
}

// Compares two PNG pictures in the page's own canvas (no image library needed): both scaled to
// 160 x 90 so a glyph's edge or a pixel of filtering weighs little, then the mean absolute
// difference per channel (0..255), and the spread (standard deviation) of the first picture's
// brightness, which tells a drawn screen from a flat one.
export async function comparePictures(page, pngA, pngB) {
  return page.evaluate(async ([a, b]) => {
    const load = async (bytes) => {
      const blob = new Blob([Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0))], { type: 'image/png' });
      return createImageBitmap(blob);
    };
    const pixels = (bitmap) => {
      const canvas = new OffscreenCanvas(160, 90);
      const g = canvas.getContext('2d');
      g.imageSmoothingQuality = 'high';
      g.drawImage(bitmap, 0, 0, 160, 90);
      return g.getImageData(0, 0, 160, 90).data;
    };
    const pa = pixels(await load(a)), pb = pixels(await load(b));
    let diff = 0, sum = 0, sumSq = 0, n = 0;
    for (let i = 0; i < pa.length; i += 4) {
      for (let c = 0; c < 3; c++) diff += Math.abs(pa[i + c] - pb[i + c]);
      const y = 0.299 * pa[i] + 0.587 * pa[i + 1] + 0.114 * pa[i + 2];
      sum += y; sumSq += y * y; n++;
    }
    const mean = sum / n;
    return { meanDifference: diff / (n * 3), spread: Math.sqrt(sumSq / n - mean * mean) };
  }, [pngA.toString('base64'), pngB.toString('base64')]);
}

// Resolves after the page has had this many animation frames.
export function animationFrames(page, count) {
  return page.evaluate((n) => new Promise((resolve) => {
    const next = () => (--n > 0 ? requestAnimationFrame(next) : resolve());
    requestAnimationFrame(next);
  }), count);
}

// Tells the page it is hidden or shown, as switching tabs does.
export function pretendHidden(page, hidden) {
  return page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}
