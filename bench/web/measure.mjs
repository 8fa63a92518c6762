// Measures the browser build in headless Chromium (SwiftShader): what the page downloads (each
// file as stored and gzip-compressed as the server sends it, the resource packs one by one),
// time from navigation to the first drawn frame and to the main menu taking taps (the menu is the
// screen on top: it comes in once its pictures are there), from a local server and through
// Chromium's network throttling at 4 Mbit/s with 40 ms latency, each a first visit (fresh
// profile; the local first frames from visits closed at once, after one visit not counted);
// what a second visit downloads (the service worker keeps the build); and the frame
// time on the menu and during a match the built-in player plays in real time.
// Run after scripts/web --build-only:  node bench/web/measure.mjs [SITE_DIR]
// (SITE_DIR: another build's site, or an older build's folder, to measure it the same way.)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

// The harness serves the folder CREASE_WEB_DIR names when it is loaded.
if (process.argv[2]) process.env.CREASE_WEB_DIR = path.resolve(process.argv[2]);
const { launchBrowser, pageDir: site, startServer, waitForScreen, waitForState } =
  await import('../../tests/web/harness.mjs');

const kLocalLoads = 7;
const kThrottledLoads = 3;
const kSampleSeconds = 5;
// 4 Mbit/s down and up, 40 ms added to every round trip.
const kThrottle = { offline: false, latency: 40, downloadThroughput: 4e6 / 8, uploadThroughput: 4e6 / 8 };

const mb = (n) => (n / 1e6).toFixed(2).padStart(6) + ' MB';
const listed = [];
const walk = (dir) => {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) walk(full);
    else listed.push(full);
  }
};
walk(site);
const compressible = /\.(html|js|wasm|json|webmanifest|pack|data)$/;
let raw = 0, sent = 0;
for (const file of listed.sort()) {
  const bytes = fs.readFileSync(file);
  const wire = compressible.test(file) ? zlib.gzipSync(bytes, { level: 6 }).length : bytes.length;
  raw += bytes.length;
  sent += wire;
  console.log(`${path.relative(site, file).padEnd(36)} ${mb(bytes.length)}, sent ${mb(wire)}`);
}
console.log(`${'everything'.padEnd(36)} ${mb(raw)}, sent ${mb(sent)}`);

const server = await startServer();
const browser = await launchBrowser();

// Notes, on the page's clock, the first animation frame in which the menu is the screen on top.
const noteMenu = () => {
  const look = () => {
    const c = globalThis.crease;
    if (c && c.screen === 'GameMenu') c.menuMs = performance.now();
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
};

// A first visit, kept open until the menu takes taps, or (firstFrameOnly) only until the first
// frame: what the page goes on doing behind the menu (fetching packs, the service worker
// keeping them) then cannot slow the next visit's start.
async function firstVisit(throttled, firstFrameOnly = false) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.addInitScript(noteMenu);
  if (throttled) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions', kThrottle);
  }
  await page.goto(server.url('?seed=7'), { timeout: 120_000 });
  if (firstFrameOnly) await waitForState(page, () => globalThis.crease && globalThis.crease.firstFrameMs !== undefined);
  else await waitForState(page, () => globalThis.crease && globalThis.crease.menuMs !== undefined);
  const times = await page.evaluate(() => [globalThis.crease.firstFrameMs, globalThis.crease.menuMs]);
  return { context, page, times };
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const list = (values) => `${values.map((t) => t.toFixed(0)).join(', ')} ms (median ${median(values).toFixed(0)})`;
const visits = async (count, throttled, firstFrameOnly) => {
  const runs = [];
  for (let i = 0; i < count; i++) {
    const visit = await firstVisit(throttled, firstFrameOnly);
    runs.push(visit.times);
    await visit.context.close();
  }
  return runs;
};

// The browser's first page starts cold (its processes, the code caches): one visit is not counted.
await visits(1, false, true);
const localFirst = await visits(kLocalLoads, false, true);
const localMenu = await visits(kThrottledLoads, false, false);
console.log(`local server, first visits: first drawn frame ${list(localFirst.map((r) => r[0]))}; ` +
  `main menu taking taps ${list(localMenu.map((r) => r[1]))}`);
const throttled = await visits(kThrottledLoads, true, false);
console.log(`4 Mbit/s, 40 ms, first visits: first drawn frame ${list(throttled.map((r) => r[0]))}; ` +
  `main menu taking taps ${list(throttled.map((r) => r[1]))}`);

// A second visit: once the first has every pack in and the service worker keeps them.
{
  const visit = await firstVisit(false);
  const ready = await visit.page.evaluate(() => 'creaseBuild' in globalThis);
  if (ready) await waitForState(visit.page, () => globalThis.crease.offline === 'ready');
  const before = server.requests.length;
  const again = await visit.context.newPage();
  await again.addInitScript(noteMenu);
  await again.goto(server.url('?seed=7'));
  await waitForState(again, () => globalThis.crease && globalThis.crease.menuMs !== undefined);
  const asked = server.requests.slice(before);
  const bytes = asked.reduce((n, p) => {
    const file = path.join(site, p.endsWith('/') ? p + 'index.html' : p);
    return n + (fs.existsSync(file) ? fs.statSync(file).size : 0);
  }, 0);
  console.log(`second visit: ${asked.length} requests reached the server (${asked.join(' ')}), ${mb(bytes)}`);

  // Animation-frame intervals and the game's own share of each frame, for kSampleSeconds.
  const sampleFrames = (page) => page.evaluate((seconds) => new Promise((resolve) => {
    const intervals = [], work = [];
    let last = performance.now();
    const end = last + seconds * 1000;
    const tick = (now) => {
      intervals.push(now - last);
      work.push(globalThis.crease.workMs);
      last = now;
      if (now < end) requestAnimationFrame(tick); else resolve({ intervals, work });
    };
    requestAnimationFrame(tick);
  }), kSampleSeconds);
  const stats = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const mean = values.reduce((a, b) => a + b, 0) / values.length;
    return `mean ${mean.toFixed(2)} ms, median ${sorted[sorted.length >> 1].toFixed(2)} ms, ` +
      `95th ${sorted[Math.floor(sorted.length * 0.95)].toFixed(2)} ms`;
  };
  await waitForScreen(again, 'GameMenu', 4);
  const menu = await sampleFrames(again);
  console.log(`menu frames: interval ${stats(menu.intervals)}; game work ${stats(menu.work)}`);
  await again.goto(server.url('?seed=7&autoplay=quick&skill=0.9'));
  await waitForScreen(again, 'GamePlay');
  const match = await sampleFrames(again);
  console.log(`match frames: interval ${stats(match.intervals)}; game work ${stats(match.work)}`);
  await visit.context.close();
}

await browser.close();
await server.close();
