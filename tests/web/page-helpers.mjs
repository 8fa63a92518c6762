// What the browser tests share beside the harness: the page at the design size (one CSS pixel
// per design point), its menu, the settings' vibration switch (a change that is saved), and
// looks into the browser's storage.
import { openPage, waitForScreen, waitForState } from './harness.mjs';

export const kViewport = { width: 1280, height: 720 };
// Design point (x, y) on the page at kViewport.
export const at = (x, y) => [x, kViewport.height - y];
export const kSettingsButton = [68, 383];
export const kSettingsBack = [131, 39];
export const kVibrationSwitch = [784, 188];
// The menu has settled from its opening animations.
export const kMenuSeconds = 4;

export async function openMenu(context, url) {
  const opened = await openPage(context);
  await opened.page.goto(url);
  await waitForScreen(opened.page, 'GameMenu', kMenuSeconds);
  return opened;
}

// Settings, the vibration switch, and back to the menu: one saved change.
export async function toggleVibration(page) {
  await page.mouse.click(...at(...kSettingsButton));
  await waitForScreen(page, 'Settings');
  await page.mouse.click(...at(...kVibrationSwitch));
  await page.mouse.click(...at(...kSettingsBack));
  await waitForScreen(page, 'GameMenu');
}

// The page's saves have reached the browser's storage (or failed there).
export function settled(page) {
  return waitForState(page, () => globalThis.crease.saved());
}

// A file of the data folder as the browser's storage holds it, and the folder's stamp (which
// tab wrote it last, and how often it was written).
export function stored(page, name) {
  return page.evaluate((key) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').get(key);
      get.onsuccess = () => {
        const v = get.result;
        open.result.close();
        resolve(v && v.contents ? new TextDecoder().decode(v.contents) : v);
      };
    };
  }), name === 'stamp' ? 'crease:generation' : '/data/' + name);
}

// A file of the data folder as the game holds it.
export function inMemory(page, name) {
  return page.evaluate((path) => new TextDecoder().decode(FS.readFile(path)), '/data/' + name);
}
