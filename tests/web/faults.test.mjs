// The web build when the browser gets in the way: a data download that fails (said, with a
// retry), storage refused (the game plays and says once that progress is not kept), a second tab
// (told the game is open elsewhere, and never started), and a visit with no network after the
// first (the offline copy starts the game).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './server.mjs';
import { gameStarted, launch, openPage, tapThrough } from './game.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');

let server;
let browser;
before(async () => {
  server = await serve([path.join(root, 'build/web')]);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const overlayText = (page) => page.evaluate(() =>
  (document.getElementById('overlay').hidden ? '' : document.getElementById('message').textContent));
const textOf = (page, objectPath) =>
  page.evaluate((p) => Module.ccall('tavrin_text_of', 'string', ['string'], [p]), objectPath);

test('a failed data download is said, and a retry starts the game', async () => {
  const page = await openPage(browser, 'desktop');
  let refused = 0;
  await page.route('**/tavrin-data.zip', (route) => {
    if (refused++ === 0) return route.fulfill({ status: 503, body: 'busy' });
    return route.continue();
  });
  await page.goto(server.url + '?lang=en');
  await page.waitForFunction(() => !document.getElementById('retry').hidden);
  assert.equal(await overlayText(page), 'The game’s data could not be downloaded.');
  await page.click('#retry');
  await gameStarted(page);
  await page.waitForFunction(() => document.getElementById('overlay').hidden);
  // The refused answer is the one error the browser logs.
  assert.equal(page.errors.length, 1);
  assert.match(page.errors[0], /503/);
  await page.context().close();
});

test('storage refused: the game plays and says once that progress is not kept', async () => {
  const page = await openPage(browser, 'phone');
  await page.addInitScript(() => {
    // As in a private window that allows no storage.
    Object.defineProperty(window, 'indexedDB', { get: () => { throw new Error('denied'); } });
  });
  await page.goto(server.url + '?lang=en');
  await gameStarted(page);
  // The first checkpoint with a screen to tell it on: the coins of the daily wheel.
  await tapThrough(page, 'Canvas/WheelPanel/TurnButton', 'Canvas/WheelPanel/ExitButton');
  await page.waitForFunction(() => Module.ccall('tavrin_text_of', 'string', ['string'],
    ['Canvas/Toast/Text']) === 'Progress could not be saved', null, { timeout: 20000 });
  assert.equal(await textOf(page, 'Canvas/Modes/PlayButton/Label'), 'Play');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a second tab says the game is open elsewhere and does not start it', async () => {
  const first = await openPage(browser, 'desktop');
  await first.goto(server.url + '?lang=en');
  await gameStarted(first);
  const second = await first.context().newPage();
  await second.goto(server.url + '?lang=en');
  await second.waitForFunction(() => !document.getElementById('overlay').hidden &&
    document.getElementById('message').textContent.includes('another tab'));
  await second.waitForTimeout(1000);
  assert.equal(await second.evaluate(() => typeof Module), 'undefined');
  await first.context().close();
});

test('after a first visit the game starts with no network', async () => {
  const page = await openPage(browser, 'phone');
  await page.goto(server.url + '?lang=en');
  await gameStarted(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  // Every file of the build is in the offline copy once the worker is active.
  await page.waitForFunction(async () => (await caches.keys()).length === 1 &&
    (await (await caches.open((await caches.keys())[0])).keys()).length >= 11);
  await page.context().setOffline(true);
  await page.reload();
  await gameStarted(page);
  await page.waitForFunction(() => Module.ccall('tavrin_text_of', 'string', ['string'],
    ['Canvas/Modes/PlayButton/Label']) === 'Play', null, { timeout: 20000 });
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
