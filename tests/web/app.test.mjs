// The page as an app in headless Chromium: loaded in packs (the splash first, a screen waiting
// for the pack its pictures are in), kept by its service worker (a second visit fetches nothing
// it keeps, an offline reload plays on), its manifest as the browser reads it, and the page's
// own parts (the full-screen button, the hint to turn a phone held upright).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  animationFrames, comparePictures, openPage, pageDir, reloadToNextFixture, root, startServer, startSession,
  stopAfterFirstFixture, waitForScreen, waitForState,
} from './harness.mjs';
import { at, kViewport } from './page-helpers.mjs';

// The main menu's centre tile (the T20 league as the menu opens), in design points.
const kCentreTile = [607, 120];

let server, browser, endSession;
before(async () => ({ server, browser, close: endSession } = await startSession()));
after(() => endSession?.());

// Holds back the answer to every request for the named pack until release() is called; spoil,
// if given, changes the pack's bytes (a Buffer) as they are let through.
async function holdPack(page, name, spoil = null) {
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route(new RegExp(`/packs/${name}\\.[0-9a-f]+\\.pack$`), async (route) => {
    await released;
    if (!spoil) return route.continue();
    const response = await route.fetch();
    const body = await response.body();
    spoil(body);
    return route.fulfill({ response, body });
  });
  return release;
}

const isPack = (path) => /^\/packs\//.test(path);
const isCode = (path) => /^\/index\.[0-9a-f]+\.(js|wasm)$/.test(path);

test('the splash is drawn before the menu\'s pack is in, and the menu waits for it', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  const { page, console } = await openPage(context);
  const release = await holdPack(page, 'menu');
  await page.goto(server.url('?seed=7'));
  // The splash's 3 s are over and the menu has been asked for: it waits for its pictures.
  await waitForState(page, () => globalThis.crease.gameTime > 3.5);
  assert.equal(await page.evaluate(() => globalThis.crease.screen), 'LoadingScene');
  const splash = await page.screenshot();
  release();
  await waitForScreen(page, 'GameMenu', 4.5);
  const menu = await page.screenshot();
  const change = await comparePictures(page, splash, menu);
  assert.ok(change.spread > 20, `the splash looks flat (brightness spread ${change.spread.toFixed(1)})`);
  assert.ok(change.meanDifference > 10, 'the menu looks like the splash');
  assert.deepEqual(console.errors, []);
  assert.deepEqual(console.err.filter((l) => l.startsWith('web:')), []);
  await context.close();
});

test('a screen whose pictures are still on their way opens once they are in, one that is damaged left out', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  const { page, console } = await openPage(context);
  // The T20 picker's backdrop comes damaged: zeros in place of its bytes.
  const kDamaged = 'iplpanel.jpg';
  let spoilt = null;  // the teams pack's index, read from the page
  const release = await holdPack(page, 'teams', (body) => {
    const entry = spoilt.files.find((f) => f[0] === kDamaged);
    body.fill(0, entry[1], entry[1] + entry[2]);
  });
  await page.goto(server.url('?seed=7'));
  spoilt = await page.evaluate(() => globalThis.creaseBuild.packs.find((p) => p.name === 'teams'));
  await waitForScreen(page, 'GameMenu', 4.5);
  await page.mouse.click(...at(...kCentreTile));
  const frames = await page.evaluate(() => globalThis.crease.frames);
  await waitForState(page, (f) => globalThis.crease.frames > f + 60, frames);
  assert.equal(await page.evaluate(() => globalThis.crease.screen), 'GameMenu');
  release();
  await waitForScreen(page, 'T20');
  assert.deepEqual(console.errors, []);
  assert.deepEqual(console.err.filter((l) => l.startsWith('web:')).map((l) => l.split(':').slice(0, 2).join(':')),
    [`web: cannot decode the picture /resources/${kDamaged}`]);
  await context.close();
});

test('a second visit fetches nothing the service worker keeps, and offline the career plays on', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  await stopAfterFirstFixture(context);
  const { page, console } = await openPage(context);
  const career = server.url('?seed=7&autoplay=worldcup&skill=1&headless=1');
  await page.goto(career);
  await waitForState(page, () => globalThis.crease.status !== undefined && globalThis.crease.offline === 'ready');
  await waitForState(page, () => globalThis.crease.saved());
  const first = console.out.find((l) => /^world cup league 1\/6/.test(l));
  assert.ok(first, console.out.join('\n'));
  const team = /: (.+) beat /.exec(first)[1];

  // A second visit, drawn: the code and the packs all come from the service worker.
  const fetched = server.requests.length;
  const visit = await context.newPage();
  await visit.goto(server.url('?seed=7'));
  await waitForScreen(visit, 'GameMenu', 4.5);
  const again = server.requests.slice(fetched);
  assert.deepEqual(again.filter((p) => isPack(p) || isCode(p)), [], again.join('\n'));
  await visit.close();

  await context.setOffline(true);
  const next = await reloadToNextFixture(page, console);
  assert.match(next, /world cup league 2\/6 \(fixture \d+ of 42\)/);
  assert.ok(next.includes(team), `${next} (the career was ${team}'s)`);

  // Offline, the page draws its menu as it does online.
  await page.goto(server.url('?seed=7'));
  await waitForScreen(page, 'GameMenu', 4.5);
  const menu = await comparePictures(page, await page.screenshot(), await page.screenshot());
  assert.ok(menu.spread > 20, `the menu looks flat offline (brightness spread ${menu.spread.toFixed(1)})`);
  assert.deepEqual(console.errors, []);
  await context.close();
});

test('the browser reads the app manifest: Crease, full screen, landscape, the game\'s icons', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  const { page } = await openPage(context);
  await page.goto(server.url('?seed=7'));
  await waitForState(page, () => globalThis.crease.offline === 'ready');
  const cdp = await context.newCDPSession(page);
  const read = await cdp.send('Page.getAppManifest');
  assert.deepEqual(read.errors, []);
  const manifest = read.manifest;
  assert.equal(manifest.name, 'Crease');
  assert.equal(manifest.display, 'kFullscreen');
  assert.equal(manifest.orientation, 'LANDSCAPE');
  assert.deepEqual(manifest.icons.map((i) => i.sizes).sort(), ['192x192', '512x512']);
  for (const icon of manifest.icons) {
    const size = await page.evaluate(async (url) => {
      const bitmap = await createImageBitmap(await (await fetch(url)).blob());
      return `${bitmap.width}x${bitmap.height}`;
    }, icon.url);
    assert.equal(size, icon.sizes);
  }
  // A private window is all that keeps it from being installed.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), []);

  await page.click('#crease-fullscreen');
  await waitForState(page, () => document.fullscreenElement !== null);
  assert.equal(await page.isVisible('#crease-fullscreen'), false);
  await context.close();
});

test('a phone held upright is asked to turn and the game stands still; on its side it plays', async () => {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3,
  });
  const { page } = await openPage(context);
  await page.goto(server.url('?seed=7'));
  await waitForState(page, () => globalThis.crease.state === 'running');
  assert.equal(await page.isVisible('#crease-turn'), true);
  assert.match(await page.textContent('#crease-turn'), /Turn your phone to play/);
  await animationFrames(page, 30);
  assert.equal(await page.evaluate(() => globalThis.crease.gameTime), 0);
  await page.setViewportSize({ width: 844, height: 390 });
  await waitForState(page, () => getComputedStyle(document.getElementById('crease-turn')).display === 'none');
  await waitForScreen(page, 'GameMenu');
  // Turned upright again in the middle of the menu, the game waits for the phone.
  await page.setViewportSize({ width: 390, height: 844 });
  await animationFrames(page, 2);
  const held = await page.evaluate(() => globalThis.crease.gameTime);
  await animationFrames(page, 30);
  assert.equal(await page.evaluate(() => globalThis.crease.gameTime), held);
  await context.close();
});

// The build's site and the same site published again with one picture of the teams pack
// changed: the build after an update.
function publishUpdate(scratch) {
  const resources = path.join(scratch, 'resources');
  fs.cpSync(path.join(root, 'resources'), resources, { recursive: true });
  // Bytes after a PNG's end change its file, not its picture.
  fs.appendFileSync(path.join(resources, 'streak.png'), Buffer.alloc(16));
  const site = path.join(scratch, 'updated');
  const made = spawnSync('python3', [path.join(root, 'web/site/publish.py'), path.join(pageDir, '../emitted'),
    resources, path.join(root, 'web/site'), site], { encoding: 'utf8' });
  assert.equal(made.status, 0, made.stderr);
  return site;
}

test('an update is kept whole: only its changed pack and its page are fetched, the old build\'s files go', async () => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'crease-update-'));
  const served = path.join(scratch, 'served');
  const serve = (site) => {
    fs.symlinkSync(site, served + '.next');
    fs.renameSync(served + '.next', served);
  };
  serve(pageDir);
  const updated = publishUpdate(scratch);
  const own = await startServer(served);
  const context = await browser.newContext({ viewport: kViewport });
  try {
    const { page: old } = await openPage(context);
    await old.goto(own.url('?seed=7'));
    await waitForState(old, () => globalThis.crease.offline === 'ready');
    const version = (page) => page.evaluate(() => document.querySelector('meta[name=crease-version]').content);
    const oldVersion = await version(old);

    serve(updated);
    const asked = own.requests.length;
    // A page opened meanwhile is the old build's; the new one waits for both to close.
    const { page: meanwhile } = await openPage(context);
    await meanwhile.goto(own.url('?seed=7'));
    assert.equal(await version(meanwhile), oldVersion);
    await waitForState(meanwhile, () => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting)));
    await old.close();
    await meanwhile.close();
    // With no page of the old build open, the new build's worker takes over.
    const newVersion = /name="crease-version" content="([0-9a-f]+)"/.exec(
      fs.readFileSync(path.join(updated, 'index.html'), 'utf8'))[1];
    for (let taken = false; !taken;) {
      for (const worker of context.serviceWorkers()) {
        const [kept, state] = await worker.evaluate(() => [kVersion, self.serviceWorker.state]).catch(() => []);
        taken = taken || (kept === newVersion && state === 'activated');
      }
      if (!taken) await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const { page, console } = await openPage(context);
    await page.goto(own.url('?seed=7'));
    await waitForScreen(page, 'GameMenu', 4.5);
    assert.equal(await version(page), newVersion);
    // The changed picture is in the teams pack.
    const changedPack = await page.evaluate(() => globalThis.creaseBuild.packs.find((p) => p.name === 'teams').url);
    const fetched = own.requests.slice(asked).filter((p) => isPack(p) || isCode(p));
    assert.deepEqual(fetched, ['/' + changedPack], own.requests.slice(asked).join('\n'));
    assert.deepEqual(await page.evaluate(() => caches.keys()), ['crease-' + newVersion]);
    assert.deepEqual(console.errors, []);
  } finally {
    await context.close();
    await own.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});
