// How sharp the game's text is on a phone-like screen: the page at 844 x 390 CSS pixels and 3
// device pixels to each (the game letter-boxed at 0.54 CSS pixels a point, 1.63 device pixels),
// on the statistics screen (its figures are labels in the game's font), captured at the device's
// pixels. Sharpness is the mean brightness gradient weighted by itself (sum of g squared over
// sum of g, in levels of 255 per pixel) inside each figure's box: a soft edge spreads the same
// step over more pixels, each with a smaller gradient. The frame's whole mean tells the pictures,
// whose pixels a change to the text leaves alone.
// Run after scripts/web --build-only:  node bench/web/text-edges.mjs [SITE_DIR]
import path from 'node:path';

if (process.argv[2]) process.env.CREASE_WEB_DIR = path.resolve(process.argv[2]);
const { launchBrowser, startServer, waitForScreen } =
  await import('../../tests/web/harness.mjs');

const kPage = { width: 844, height: 390 };
const kDensity = 3;
const kStatsButton = [68, 633];
// The statistics screen's four figures (a fresh career's zeros), 60-point labels centred at
// these design points: a box just around each glyph.
const kFigureBoxes = [[316, 370], [955, 370], [316, 130], [955, 130]].map(([x, y]) => [x - 24, y - 30, 48, 60]);

const server = await startServer();
const browser = await launchBrowser();
const context = await browser.newContext({ viewport: kPage, deviceScaleFactor: kDensity });
const page = await context.newPage();
await page.goto(server.url('?seed=7'));
await waitForScreen(page, 'GameMenu', 4.5);
const scale = Math.min(kPage.width / 1280, kPage.height / 720);
const left = (kPage.width - 1280 * scale) / 2, top = (kPage.height - 720 * scale) / 2;
const toPage = (x, y) => [left + x * scale, top + (720 - y) * scale];
await page.mouse.click(...toPage(...kStatsButton));
await waitForScreen(page, 'StatsClass');
// The screen grows in: it is measured once it stands still.
await waitForScreen(page, 'StatsClass', (await page.evaluate(() => globalThis.crease.gameTime)) + 2);
const shot = await page.screenshot();
if (process.env.CREASE_SHOT) (await import('node:fs')).writeFileSync(process.env.CREASE_SHOT, shot);
const boxes = kFigureBoxes.map(([x, y, w, h]) => {
  const [px, py] = toPage(x, y + h);
  return [px * kDensity, py * kDensity, w * scale * kDensity, h * scale * kDensity].map(Math.round);
});
const result = await page.evaluate(async ([png, boxes]) => {
  const blob = new Blob([Uint8Array.from(atob(png), (c) => c.charCodeAt(0))], { type: 'image/png' });
  const bitmap = await createImageBitmap(blob);
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const g = canvas.getContext('2d');
  g.drawImage(bitmap, 0, 0);
  const sharpness = (x0, y0, w, h) => {
    const d = g.getImageData(x0, y0, w, h).data;
    const lum = (x, y) => { const i = (y * w + x) * 4; return 0.299 * d[i] + 0.587 * d[i + 1] + 0.114 * d[i + 2]; };
    let sum = 0, sumSq = 0;
    for (let y = 1; y < h - 1; y++)
      for (let x = 1; x < w - 1; x++) {
        const gx = lum(x + 1, y) - lum(x - 1, y), gy = lum(x, y + 1) - lum(x, y - 1);
        const m = Math.hypot(gx, gy) / 2;
        sum += m; sumSq += m * m;
      }
    return sum ? sumSq / sum : 0;
  };
  return {
    size: [bitmap.width, bitmap.height],
    figures: boxes.map((b) => sharpness(...b)),
    frame: sharpness(0, 0, bitmap.width, bitmap.height),
  };
}, [shot.toString('base64'), boxes]);
const mean = result.figures.reduce((a, b) => a + b, 0) / result.figures.length;
console.log(`capture ${result.size.join(' x ')}: text edges ${result.figures.map((v) => v.toFixed(1)).join(', ')} ` +
  `(mean ${mean.toFixed(1)}); whole frame ${result.frame.toFixed(1)}`);
await browser.close();
await server.close();
