// The page's saves in the browser's storage: a write the browser refuses or never finishes is a
// failed save, told on screen and tried again; a browser with no storage plays on in memory and
// says so; and two tabs never write one career over the other.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openPage, startSession, waitForScreen, waitForState } from './harness.mjs';
import {
  at, inMemory, kSettingsButton, kVibrationSwitch, kViewport, openMenu, settled, stored, toggleVibration,
} from './page-helpers.mjs';

let server, browser, endSession;
before(async () => ({ server, browser, close: endSession } = await startSession()));
after(() => endSession?.());

const noticeStarting = (page, start) =>
  waitForState(page, (s) => (globalThis.crease.notice || '').startsWith(s), start);

test('a full storage is a failed save, told on screen, and the next save after it keeps everything', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  await context.addInitScript(() => {
    globalThis.persistAsked = 0;
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => { globalThis.persistAsked++; return persist(); };
  });
  const { page, console } = await openPage(context);
  const cdp = await context.newCDPSession(page);
  const origin = new URL(server.url()).origin;
  // Too small for the first visit's documents.
  await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 20_000 });
  const reported = console.nextLine(/^saves: cannot save/);
  await page.goto(server.url('?seed=7'));
  assert.match(await reported, /^saves: cannot save in \/data\/: the browser's storage \(the browser's storage for this page is full\)/);
  await noticeStarting(page, "Progress cannot be saved: the browser's storage for this page is full");
  await waitForScreen(page, 'GameMenu', 4);
  assert.equal(await stored(page, 'Team.plist'), undefined);

  // Room again: the next save carries what the failed one held.
  await cdp.send('Storage.overrideQuotaForOrigin', { origin });
  await toggleVibration(page);
  await settled(page);
  const preferences = await inMemory(page, 'preferences.plist');
  assert.equal(await stored(page, 'preferences.plist'), preferences);
  assert.equal(await stored(page, 'Team.plist'), await inMemory(page, 'Team.plist'));
  assert.equal(await page.evaluate(() => globalThis.persistAsked), 1);

  await page.reload();
  await waitForScreen(page, 'GameMenu');
  assert.equal(await inMemory(page, 'preferences.plist'), preferences);
  await context.close();
});

test('a write the browser never finishes is a failed save after 5 s', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  const { page } = await openMenu(context, server.url('?seed=7'));
  await settled(page);
  // From now on a write transaction answers nothing at all.
  await page.evaluate(() => {
    const real = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (stores, mode) {
      if (mode !== 'readwrite') return real.call(this, stores, mode);
      const silent = { onsuccess: null };
      return { objectStore: () => ({ get: () => silent, put() {}, delete() {} }), abort() {} };
    };
  });
  const started = Date.now();
  await toggleVibration(page);
  await noticeStarting(page, 'Progress cannot be saved: the browser did not finish saving within 5 s');
  assert.ok(Date.now() - started >= 4500, `told after ${Date.now() - started} ms`);
  assert.equal(await page.evaluate(() => globalThis.crease.saved()), true);
  await context.close();
});

test('without the browser\'s storage the game plays on in memory, and a banner says progress is not kept', async () => {
  const cases = [
    ['no IndexedDB', () => Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true })],
    ['IndexedDB refuses to open', () => {
      IDBFactory.prototype.open = () => { throw new DOMException('Access to storage is denied', 'SecurityError'); };
    }],
  ];
  for (const [name, withoutStorage] of cases) {
    const context = await browser.newContext({ viewport: kViewport });
    await context.addInitScript(withoutStorage);
    const { page, console } = await openMenu(context, server.url('?seed=7'));
    assert.equal(await page.evaluate(() => globalThis.creaseStorage.mode), 'memory', name);
    assert.match(await page.evaluate(() => globalThis.crease.banner), /not keeping your progress/, name);
    assert.ok(console.err.some((l) => /^crease: .*: the game is kept in memory only/.test(l)), console.err.join('\n'));
    await toggleVibration(page);
    assert.equal(await page.evaluate(() => globalThis.crease.notice), '', name);
    assert.deepEqual(console.errors, [], name);
    await context.close();
  }
});

test('a second tab offers to take over, and the first stops when it does', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  const first = await openMenu(context, server.url('?seed=7'));
  await settled(first.page);

  const second = await openPage(context);
  await second.page.goto(server.url('?seed=8'));
  await waitForState(second.page, () => globalThis.crease.state === 'blocked');
  const offer = await second.page.evaluate(() => globalThis.crease.page);
  assert.equal(offer.title, 'Crease is open in another tab');
  assert.equal(await second.page.evaluate(() => globalThis.crease.frames), undefined);

  await second.page.getByRole('button', { name: 'Play here' }).click();
  await waitForScreen(second.page, 'GameMenu', 4);
  await waitForState(first.page, () => globalThis.crease.page && globalThis.crease.page.kind === 'superseded');
  await waitForState(first.page, () => globalThis.crease.state === 'ended');

  // The tab that took over saves; the stopped one has nothing more to say.
  await toggleVibration(second.page);
  await settled(second.page);
  const stamp = await stored(second.page, 'stamp');
  assert.equal(stamp.tab, await second.page.evaluate(() => globalThis.creaseStorage.tab));
  assert.equal(await stored(second.page, 'preferences.plist'), await inMemory(second.page, 'preferences.plist'));
  await context.close();
});

test('without Web Locks, a tab whose folder is older than the stored one never writes it', async () => {
  const context = await browser.newContext({ viewport: kViewport });
  await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'locks', { value: undefined }));
  const first = await openMenu(context, server.url('?seed=7'));
  await settled(first.page);
  const second = await openMenu(context, server.url('?seed=8'));
  await settled(second.page);

  await toggleVibration(second.page);
  await settled(second.page);
  const kept = await stored(second.page, 'preferences.plist');
  assert.equal(kept, await inMemory(second.page, 'preferences.plist'));

  // The first tab's change would write its older folder back: it stops instead.
  await first.page.mouse.click(...at(...kSettingsButton));
  await waitForScreen(first.page, 'Settings');
  await first.page.mouse.click(...at(...kVibrationSwitch));
  await waitForState(first.page, () => globalThis.crease.page && globalThis.crease.page.kind === 'superseded');
  await settled(first.page);
  assert.equal(await stored(first.page, 'preferences.plist'), kept);
  assert.equal((await stored(first.page, 'stamp')).tab, await second.page.evaluate(() => globalThis.creaseStorage.tab));
  await context.close();
});
