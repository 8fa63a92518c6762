// Measures the browser build in headless Chromium (SwiftShader): what the page downloads
// (as served, and gzip-compressed as a web server would send it), time from navigation to the
// first drawn frame, and the frame time on the menu and during a match the built-in player
// plays in real time. Run after scripts/web --build-only:  node bench/web/measure.mjs
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launchBrowser, pageDir, startServer, waitForScreen, waitForState } from '../../tests/web/harness.mjs';

const kLoads = 3;
const kSampleSeconds = 5;

const files = ['index.html', 'index.js', 'index.wasm', 'index.data'];
let raw = 0, gz = 0;
for (const f of files) {
  const bytes = fs.readFileSync(path.join(pageDir, f));
  const packed = zlib.gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  gz += packed;
  console.log(`${f.padEnd(11)} ${(bytes.length / 1e6).toFixed(2).padStart(6)} MB, gzip ${(packed / 1e6).toFixed(2).padStart(6)} MB`);
}
console.log(`download    ${(raw / 1e6).toFixed(2).padStart(6)} MB, gzip ${(gz / 1e6).toFixed(2).padStart(6)} MB`);

const server = await startServer();
const browser = await launchBrowser();

// Animation-frame intervals and the game's own share of each frame, for kSampleSeconds.
async function sampleFrames(page) {
  return page.evaluate((seconds) => new Promise((resolve) => {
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
}

const stats = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mean = values.reduce((a, b) => a + b, 0) / values.length;
  return `mean ${mean.toFixed(2)} ms, median ${sorted[sorted.length >> 1].toFixed(2)} ms, ` +
    `95th ${sorted[Math.floor(sorted.length * 0.95)].toFixed(2)} ms`;
};

const firsts = [];
for (let i = 0; i < kLoads; i++) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.goto(server.url('?seed=7'));
  await waitForState(page, () => globalThis.crease && globalThis.crease.firstFrameMs !== undefined);
  firsts.push(await page.evaluate(() => globalThis.crease.firstFrameMs));
  if (i === kLoads - 1) {
    await waitForScreen(page, 'GameMenu', 4);
    const menu = await sampleFrames(page);
    console.log(`menu frames: interval ${stats(menu.intervals)}; game work ${stats(menu.work)}`);
  }
  await context.close();
}
console.log(`first drawn frame after navigation: ${firsts.map((t) => t.toFixed(0) + ' ms').join(', ')} (fresh cache each)`);

const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
const page = await context.newPage();
await page.goto(server.url('?seed=7&autoplay=quick&skill=0.9'));
await waitForScreen(page, 'GamePlay');
const match = await sampleFrames(page);
console.log(`match frames: interval ${stats(match.intervals)}; game work ${stats(match.work)}`);
await browser.close();
await server.close();
