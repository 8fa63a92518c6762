// The page's life around the game: refusals and the usage shown on the page in the desktop's
// words, the drawing context lost and given back, the page hidden in a match, the game's Exit,
// the desktop's keys and wheel, and the device services a page has or has not.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  animationFrames, comparePictures, openPage, pretendHidden, runDesktop, startSession, waitForScreen,
  waitForState,
} from './harness.mjs';
import { at, kViewport, openMenu } from './page-helpers.mjs';

let server, browser, scratch, endSession;
before(async () => ({ server, browser, scratch, close: endSession } = await startSession('crease-web-life-')));
after(() => endSession?.());

const kLeaderboardButton = [68, 508];
const kMoreGamesButton = [1208, 633];
const kShareButton = [1208, 383];
const kExitOk = [314, 214];
const kResume = [360, 470];
// Two pictures of the same screen differ by less than this per channel (of 255); another
// screen, or a black one, by several times more.
const kSameScreen = 2;

function pageShows(page, kind) {
  return waitForState(page, (k) => globalThis.crease.page && globalThis.crease.page.kind === k, kind);
}

test('a refused start is shown on the page in the very lines the console and the desktop print', async () => {
  const cases = [
    { query: '?seed=abc', args: ['--seed', 'abc'] },
    { query: '?skill=5', args: ['--skill', '5'] },
    { query: '?autoplay=golf', args: ['--autoplay', 'golf'] },
    { query: '?seed=7&seed=8', args: ['--seed', '7', '--seed', '8'] },
    { query: '?script=missing.txt', args: null, status: 2 },
    { query: '?data-dir=mine', args: null, status: 1 },
    { query: '', args: null, status: 1, noWebGL: true },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ viewport: kViewport });
    if (c.noWebGL) {
      await context.addInitScript(() => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
        };
      });
    }
    const { page, console } = await openPage(context);
    await page.goto(server.url(c.query));
    await pageShows(page, 'refused');
    const shown = await page.evaluate(() => globalThis.crease.page);
    const printed = console.err.filter((l) => l.startsWith('crease: '));
    assert.ok(printed.length > 0, c.query);
    assert.deepEqual(shown.lines, printed, c.query);
    assert.equal(shown.title, 'Crease cannot start');
    if (c.args) {
      const desktop = runDesktop(c.args, path.join(scratch, 'refused'));
      assert.deepEqual(shown.lines, desktop.err, c.query);
      assert.equal(await page.evaluate(() => globalThis.crease.status), desktop.status, c.query);
    } else {
      assert.equal(await page.evaluate(() => globalThis.crease.status), c.status, c.query);
    }
    assert.ok(await page.getByText(printed[0], { exact: true }).isVisible(), c.query);
    await context.close();
  }
});

test('?help and ?help=1 show the usage on the page, as the desktop prints it', async () => {
  const desktop = runDesktop(['--help'], path.join(scratch, 'help'));
  for (const query of ['?help', '?help=1', '?help=true']) {
    const context = await browser.newContext({ viewport: kViewport });
    const { page, console } = await openPage(context);
    await page.goto(server.url(query));
    await pageShows(page, 'usage');
    const shown = await page.evaluate(() => globalThis.crease.page);
    assert.equal(shown.text, desktop.out.join('\n'), query);
    assert.deepEqual(console.out, desktop.out, query);
    assert.equal(await page.evaluate(() => globalThis.crease.status), 0);
    await context.close();
  }
});

test('a lost drawing context stops the game, and when it comes back the screen is drawn again', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  const { page, console } = await openMenu(context, server.url('?seed=7'));
  const menu = await page.screenshot();
  await page.evaluate(() => {
    globalThis.loseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    globalThis.loseContext.loseContext();
  });
  await waitForState(page, () => globalThis.crease.animating === false);
  const stopped = await page.evaluate(() => globalThis.crease.frames);
  await animationFrames(page, 20);
  assert.equal(await page.evaluate(() => globalThis.crease.frames), stopped);

  await page.evaluate(() => globalThis.loseContext.restoreContext());
  await waitForState(page, (f) => globalThis.crease.animating && globalThis.crease.frames > f + 10, stopped);
  const again = await comparePictures(page, await page.screenshot(), menu);
  assert.ok(again.spread > 20, `the menu looks flat after the context came back (spread ${again.spread.toFixed(1)})`);
  assert.ok(again.meanDifference < kSameScreen, `the menu differs by ${again.meanDifference.toFixed(2)} after the context came back`);
  assert.ok(console.err.includes('web: the page lost its drawing context; the game waits for it to come back'));
  assert.deepEqual(console.err.filter((l) => /could not be made again/.test(l)), []);
  assert.deepEqual(console.errors, []);
  await context.close();
});

test('in a match, a hidden page comes back paused, and P pauses as on the desktop', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  const { page } = await openPage(context);
  await page.goto(server.url('?seed=7&autoplay=quick&skill=0.9'));
  await waitForScreen(page, 'GamePlay');
  await waitForState(page, (t) => globalThis.crease.gameTime > t + 3, await page.evaluate(() => globalThis.crease.gameTime));
  assert.equal(await page.evaluate(() => globalThis.crease.paused), false);

  await pretendHidden(page, true);
  await pretendHidden(page, false);
  const back = await page.evaluate(() => globalThis.crease.frames);
  await waitForState(page, (f) => globalThis.crease.frames > f + 5, back);
  assert.equal(await page.evaluate(() => globalThis.crease.paused), true);

  await page.mouse.click(...at(...kResume));
  await waitForState(page, () => globalThis.crease.paused === false);
  await page.keyboard.press('p');
  await waitForState(page, () => globalThis.crease.paused === true);
  await context.close();
});

test('the arrow keys and the mouse wheel turn the menu as on the desktop', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  const { page } = await openMenu(context, server.url('?seed=7'));
  const settle = async () => {
    const t = await page.evaluate(() => globalThis.crease.gameTime);
    await waitForState(page, (t0) => globalThis.crease.gameTime > t0 + 0.5, t);
    return page.screenshot();
  };
  const menu = await settle();
  const turns = [
    ['ArrowRight, then ArrowLeft', () => page.keyboard.press('ArrowRight'), () => page.keyboard.press('ArrowLeft')],
    ['the wheel down, then up', () => page.mouse.wheel(0, 100), () => page.mouse.wheel(0, -100)],
  ];
  await page.mouse.move(640, 200);
  for (const [name, turn, turnBack] of turns) {
    await turn();
    const turned = await comparePictures(page, await settle(), menu);
    assert.ok(turned.meanDifference > kSameScreen, `${name}: the menu did not turn (${turned.meanDifference.toFixed(2)})`);
    await turnBack();
    const home = await comparePictures(page, await settle(), menu);
    assert.ok(home.meanDifference < kSameScreen, `${name}: the menu did not come back (${home.meanDifference.toFixed(2)})`);
  }
  await context.close();
});

test('Exit in the menu closes the game onto a screen that offers to play again', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  const { page } = await openMenu(context, server.url('?seed=7'));
  await page.keyboard.press('Escape');
  await waitForState(page, (f) => globalThis.crease.frames > f + 20, await page.evaluate(() => globalThis.crease.frames));
  await page.mouse.click(...at(...kExitOk));
  await pageShows(page, 'closed');
  assert.deepEqual(await page.evaluate(() => [globalThis.crease.page.title, globalThis.crease.page.lines]),
    ['Crease is closed', ['Thanks for playing. Your progress is kept.']]);
  assert.equal(await page.evaluate(() => globalThis.crease.status), 0);
  assert.equal(await page.evaluate(() => globalThis.creaseAudio.music), null);
  // A closed game holds the career no longer: another tab plays it at once.
  const other = await openMenu(context, server.url('?seed=8'));
  await other.page.close();
  await page.getByRole('button', { name: 'Play again' }).click();
  await waitForScreen(page, 'GameMenu');
  await context.close();
});

test('share goes to the share sheet or a download, and what a page cannot do says so on screen', async () => {
  const context = await browser.newContext({ viewport: kViewport, acceptDownloads: true });
  const { page, console } = await openMenu(context, server.url('?seed=7'));
  const services = [
    [kLeaderboardButton, 'Leaderboards are not available in the browser', 'NativeUtils::signIn()'],
    [kMoreGamesButton, 'The app store is not available in the browser', 'NativeUtils::moreApps()'],
  ];
  for (const [button, notice, line] of services) {
    await page.mouse.click(...at(...button));
    await waitForState(page, (n) => globalThis.crease.notice === n, notice);
    assert.ok(console.err.includes(line), console.err.join('\n'));
  }

  // Linux's Chromium has no share sheet: the picture is downloaded.
  const download = page.waitForEvent('download');
  await page.mouse.click(...at(...kShareButton));
  const file = await download;
  assert.equal(file.suggestedFilename(), 'crease.png');
  const picture = fs.readFileSync(await file.path());
  assert.deepEqual([...picture.subarray(1, 4)].map((b) => String.fromCharCode(b)).join(''), 'PNG');
  await context.close();

  // Where the browser can share files, the share sheet gets the picture.
  const phone = await browser.newContext({ viewport: kViewport });
  await phone.addInitScript(() => {
    globalThis.sharedFiles = [];
    navigator.canShare = (data) => !!(data && data.files);
    navigator.share = async (data) => { globalThis.sharedFiles.push(...data.files.map((f) => [f.name, f.type, f.size])); };
  });
  const shared = await openMenu(phone, server.url('?seed=7'));
  await shared.page.mouse.click(...at(...kShareButton));
  await waitForState(shared.page, () => globalThis.crease.shared === 'share');
  const [[name, type, size]] = await shared.page.evaluate(() => globalThis.sharedFiles);
  assert.deepEqual([name, type], ['crease.png', 'image/png']);
  assert.ok(size > 10_000, `a ${size}-byte picture`);
  await phone.close();
});
