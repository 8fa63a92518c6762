// Crease in headless Chromium: the page against the desktop program, same engine and seed.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  animationFrames, comparePictures, openPage, pretendHidden, reloadToNextFixture, runDesktop, startSession,
  stopAfterFirstFixture, waitForScreen, waitForState,
} from './harness.mjs';
import { kMenuSeconds, kSettingsBack, kSettingsButton, kViewport, openMenu } from './page-helpers.mjs';

// A page of another shape on a high-density screen: the game is letter-boxed in it.
const kBoxed = { viewport: { width: 900, height: 700 }, deviceScaleFactor: 2 };
const kBoxScale = kBoxed.viewport.width / 1280;
const kBoxTop = (kBoxed.viewport.height - 720 * kBoxScale) / 2;
const boxed = (x, y) => [x * kBoxScale, kBoxTop + (720 - y) * kBoxScale];
// Mean difference per channel (of 255) allowed between the page's menu and the desktop's, both
// scaled to 160 x 90: the two draw the same pictures, and differ only in the fonts' rasterisers
// and in filtering. A screen drawn without its pictures, or a different screen, differs by
// several times this.
const kMenuTolerance = 2;

let server, browser, scratch, endSession;
before(async () => ({ server, browser, scratch, close: endSession } = await startSession('crease-web-')));
after(() => endSession?.());

function freshFolder(name) {
  const dir = path.join(scratch, name);
  fs.mkdirSync(dir, { recursive: true });
  return dir;
}

test('the page draws the main menu as the desktop does', async () => {
  const shot = path.join(freshFolder('menu'), 'menu.png');
  const desktop = runDesktop(['--seed', '7', '--screenshot', shot, '--at', String(kMenuSeconds + 1)],
    freshFolder('menu-data'));
  assert.equal(desktop.status, 0, desktop.err.join('\n'));

  const context = await browser.newContext({ viewport: kViewport });
  const { page, console } = await openMenu(context, server.url('?seed=7'));
  await waitForScreen(page, 'GameMenu', kMenuSeconds + 1);
  const picture = await page.screenshot();
  const versus = await comparePictures(page, picture, fs.readFileSync(shot));
  assert.ok(versus.spread > 20, `the menu looks flat (brightness spread ${versus.spread.toFixed(1)})`);
  assert.ok(versus.meanDifference < kMenuTolerance,
    `the menu differs from the desktop's by ${versus.meanDifference.toFixed(2)} per channel`);
  assert.deepEqual(console.errors, []);
  await context.close();
});

test('clicks and the Escape key walk the menu to the settings and back, with sound', async () => {
  const context = await browser.newContext(kBoxed);
  const { page, console } = await openMenu(context, server.url('?seed=7'));
  const menu = await page.screenshot();

  // A press in the band above the picture is not on the screen.
  await page.mouse.click(boxed(...kSettingsButton)[0], kBoxTop / 2);
  const frames = await page.evaluate(() => globalThis.crease.frames);
  await waitForState(page, (f) => globalThis.crease.frames > f + 30, frames);
  assert.equal(await page.evaluate(() => globalThis.crease.screen), 'GameMenu');

  await page.mouse.click(...boxed(...kSettingsButton));
  await waitForScreen(page, 'Settings');
  const settings = await page.screenshot();
  const change = await comparePictures(page, settings, menu);
  assert.ok(change.meanDifference > 3 * kMenuTolerance, 'the settings screen looks like the menu');

  await page.mouse.click(...boxed(...kSettingsBack));
  await waitForScreen(page, 'GameMenu');

  await page.mouse.click(...boxed(...kSettingsButton));
  await waitForScreen(page, 'Settings');
  await page.keyboard.press('Escape');
  await waitForScreen(page, 'GameMenu');

  // The first click let the sound start; the button clicks were decoded and played.
  await waitForState(page, () => {
    const a = globalThis.creaseAudio;
    return a.ctx.state === 'running' && a.buffers.size > 0 && a.decoding.size === 0;
  });
  assert.deepEqual(console.err.filter((l) => l.startsWith('web:')), []);
  assert.equal(console.err.filter((l) => l === 'NativeUtils::appTracker(settings clicked)').length, 2,
    console.err.join('\n'));
  assert.deepEqual(console.errors, []);
  await context.close();
});

test('a headless quick match prints what the desktop prints, line for line, and vibrates as often', async () => {
  const args = ['--autoplay', 'quick', '--seed', '7', '--skill', '0.9'];
  const desktop = runDesktop(['--headless', ...args], freshFolder('quick-data'));
  assert.equal(desktop.status, 0, desktop.err.join('\n'));
  assert.ok(desktop.out.some((l) => l.startsWith('result: ')), desktop.out.join('\n'));

  const context = await browser.newContext({ viewport: kViewport });
  // Each vibration the game asks for reaches the browser's (once the player has touched the
  // page, as a player batting has).
  await context.addInitScript(() => {
    Object.defineProperty(navigator, 'userActivation', { value: { hasBeenActive: true, isActive: true } });
    globalThis.vibrations = [];
    navigator.vibrate = (ms) => { globalThis.vibrations.push(ms); return true; };
  });
  const { page, console } = await openPage(context);
  await page.goto(server.url('?seed=7&autoplay=quick&skill=0.9&headless=1'));
  await waitForState(page, () => globalThis.crease && globalThis.crease.status !== undefined);
  assert.equal(await page.evaluate(() => globalThis.crease.status), desktop.status);
  assert.deepEqual(console.out, desktop.out);
  assert.deepEqual(console.err, desktop.err);
  const vibrations = desktop.err.filter((l) => l === 'NativeUtils::vibrate()').length;
  assert.ok(vibrations > 0, 'the match had no bowled batsman to shake the phone for');
  assert.equal((await page.evaluate(() => globalThis.vibrations)).length, vibrations);
  assert.deepEqual(console.errors, []);
  await context.close();
});

// Every touch counts at its own moment: the built-in player's match, batting and bowling, is the
// same ball for ball whatever the frames last, in the page as on the desktop.
test('a headless quick match plays the same balls at any frame rate', async () => {
  const args = ['--autoplay', 'quick', '--seed', '7', '--skill', '0.9'];
  const desktop = runDesktop(['--headless', ...args], freshFolder('rate-data'));
  assert.equal(desktop.status, 0, desktop.err.join('\n'));
  const balls = (lines) => lines.filter((l) => /^(1st|2nd) innings /.test(l));
  assert.ok(balls(desktop.out).some((l) => l.startsWith('2nd innings')), desktop.out.join('\n'));

  for (const rate of ['30', '120', '144', 'jittered']) {
    // A fresh install each time, as the desktop's.
    const context = await browser.newContext({ viewport: kViewport });
    const { page, console } = await openPage(context);
    await page.goto(server.url(`?seed=7&autoplay=quick&skill=0.9&headless=1&frame-rate=${rate}`));
    await waitForState(page, () => globalThis.crease && globalThis.crease.status !== undefined);
    assert.equal(await page.evaluate(() => globalThis.crease.status), 0, `frame-rate ${rate}: ${console.err}`);
    assert.deepEqual(balls(console.out), balls(desktop.out), `frame-rate ${rate}`);
    assert.deepEqual(console.out, desktop.out, `frame-rate ${rate}`);
    assert.deepEqual(console.errors, []);
    await context.close();
  }
});

test('a World Cup career goes on at the next fixture after the page is reloaded', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  await stopAfterFirstFixture(context);
  const { page, console } = await openPage(context);
  const url = server.url('?seed=7&autoplay=worldcup&skill=1&headless=1');
  await page.goto(url);
  await waitForState(page, () => globalThis.crease && globalThis.crease.status !== undefined);
  await waitForState(page, () => globalThis.crease.saved());
  const first = console.out.filter((l) => /^world cup|^career stops/.test(l));
  assert.equal(first.length, 1, console.out.join('\n'));
  const played = /^world cup league 1\/6 \(fixture \d+ of 42\): (.+) beat /.exec(first[0]);
  assert.ok(played, first[0]);
  const team = played[1];

  const next = await reloadToNextFixture(page, console);
  assert.match(next, /world cup league 2\/6 \(fixture \d+ of 42\)/);
  assert.ok(next.includes(team), `${next} (the career was ${team}'s)`);
  await context.close();
});

test('the game stands still while its page is hidden and goes on when it is shown', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  const { page } = await openMenu(context, server.url('?seed=7'));
  await pretendHidden(page, true);
  const stopped = await page.evaluate(() => globalThis.crease.frames);
  await animationFrames(page, 30);
  assert.equal(await page.evaluate(() => globalThis.crease.frames), stopped);
  await pretendHidden(page, false);
  await waitForState(page, (f) => globalThis.crease.frames > f + 10, stopped);
  await context.close();
});
