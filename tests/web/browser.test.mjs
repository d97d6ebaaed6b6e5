// The web build in a real browser, at a phone's viewport (touch, pixel ratio 3) and a desktop's
// (mouse): scripted runs whose progress survives a reload, a language choice that sticks, taps
// through the modes by touch or mouse, and no error in the console. Screenshots of the main
// menu and a level are written to $TAVRIN_WEB_SHOTS when it is set (the README's pictures).
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './server.mjs';
import {
  DEVICES, gameStarted, launch, openPage, pointOf, scriptResult, tap, tapThrough,
} from './game.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const shots = process.env.TAVRIN_WEB_SHOTS;

// tests/e2e/level_walk.txt taps the answer cells of a 720x1280 canvas, the desktop window's; a
// phone's canvas is taller, so there the same walk answers each cell by its key (1 to 4, left to
// right, top to bottom).
const CELL_KEYS = { '266 958': 1, '454 958': 2, '266 1146': 3, '454 1146': 4 };
function levelWalkByKeys(folder) {
  const walk = fs.readFileSync(path.join(root, 'tests/e2e/level_walk.txt'), 'utf8');
  const byKeys = walk.replace(/^tap (\d+ \d+)$/gm, (line, cell) => {
    assert.ok(CELL_KEYS[cell], `level_walk.txt: ${line} is no answer cell`);
    return `key ${CELL_KEYS[cell]}`;
  });
  fs.writeFileSync(path.join(folder, 'level_walk_keys.txt'), byKeys);
}

let server;
let browser;
before(async () => {
  const made = fs.mkdtempSync(path.join(os.tmpdir(), 'tavrin-web-'));
  levelWalkByKeys(made);
  server = await serve([path.join(root, 'build/web'), path.join(root, 'tests/e2e'),
    path.join(here, 'scripts'), made]);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Plays a script at the page's address; the page must not have logged an error.
async function play(page, query) {
  await page.goto(server.url + '?' + query);
  const title = await scriptResult(page);
  assert.equal(title, 'tavrin: script ok');
  // The last checkpoint is copied to the browser's storage in the background.
  await page.waitForFunction(() => !Module.tavrinStorage.copying);
}

async function textOf(page, objectPath) {
  return page.evaluate((p) => Module.ccall('tavrin_text_of', 'string', ['string'], [p]), objectPath);
}

async function waitForText(page, objectPath, expected, timeout = 10000) {
  const end = Date.now() + timeout;
  let text = '';
  while (Date.now() < end) {
    text = await textOf(page, objectPath);
    if (text === expected) return;
    await page.waitForTimeout(100);
  }
  assert.fail(`${objectPath} shows "${text}", not "${expected}"`);
}

// What the browser tells a page when its tab is hidden or shown again.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', {
      configurable: true, get: () => (h ? 'hidden' : 'visible'),
    });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

for (const device of Object.keys(DEVICES)) {
  describe(device, { timeout: 600000 }, () => {
    test('the level walk plays to its end and its stars are there after a reload', async () => {
      const page = await openPage(browser, device);
      const walk = device === 'desktop' ? 'level_walk.txt' : 'level_walk_keys.txt';
      await play(page, `script=${walk}&lang=en`);
      await play(page, 'script=stars_kept.txt&lang=en');
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });

    test('French chosen in the options is kept after a reload', async () => {
      const page = await openPage(browser, device);
      await play(page, 'script=choose_french.txt');
      await play(page, 'script=french_kept.txt');
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });

    test('taps reach the main menu, an arithmetic test and a riddle', async () => {
      const page = await openPage(browser, device);
      await page.goto(server.url + '?lang=en&seed=7');
      await gameStarted(page);
      // The daily wheel pops in at a new player's first start: one spin, then back to the menu.
      await tapThrough(page, 'Canvas/WheelPanel/TurnButton', 'Canvas/WheelPanel/ExitButton');
      // Sound waits for the player's first gesture, then starts.
      await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
      await tap(page, 'Canvas/WheelPanel/ExitButton');
      await waitForText(page, 'Canvas/Modes/PlayButton/Label', 'Play');

      // The canvas follows the window at the device's pixel ratio; a wide one letterboxes the
      // portrait layout.
      const viewport = DEVICES[device].viewport;
      const layout = async () => (await pointOf(page, 'Canvas/Modes/PlayButton')) && page.evaluate(() => {
        const [, , w, h] = Module.ccall('tavrin_click_point', 'string', ['string'],
          ['Canvas/Modes/PlayButton']).split(' ').map(Number);
        return { canvas: `${w}x${h}`, pixels: Module.canvas.width / innerWidth };
      });
      assert.deepEqual(await layout(), {
        canvas: `720x${Math.max(1280, Math.round(720 * viewport.height / viewport.width))}`,
        pixels: DEVICES[device].deviceScaleFactor,
      });
      await page.setViewportSize({ width: viewport.height, height: viewport.width });
      await page.waitForTimeout(500);
      assert.deepEqual(await layout(), { canvas: '720x1280', pixels: DEVICES[device].deviceScaleFactor });
      await page.setViewportSize(viewport);
      await page.waitForTimeout(500);
      if (shots) await page.screenshot({ path: path.join(shots, `web-${device}-main-menu.png`), scale: 'css' });

      // An addition test (its screen and help page slide in first): a skipped question counts as
      // a right one.
      // The play button's click is heard: the game's mixer fills the browser's sound buffers.
      await page.evaluate(() => {
        const node = Module.SDL2.audio.scriptProcessorNode;
        const mix = node.onaudioprocess;
        window.loudestSample = 0;
        node.onaudioprocess = (event) => {
          mix(event);
          for (const v of event.outputBuffer.getChannelData(0))
            window.loudestSample = Math.max(window.loudestSample, Math.abs(v));
        };
      });
      await tap(page, 'Canvas/Modes/PlayButton');
      await page.waitForFunction(() => window.loudestSample > 0.01, null, { timeout: 5000 });
      await tap(page, 'Canvas/Categories/List/Category3');
      await tap(page, 'Canvas/Tests/Items/Test0');
      await page.waitForTimeout(3500);
      await tapThrough(page, 'Canvas/Indications/IndicationsPan/GotItButton', 'Canvas/HelpBar/SkipButton');
      await waitForText(page, 'Canvas/ScorePill/Score', '0');
      await tap(page, 'Canvas/HelpBar/SkipButton');
      await waitForText(page, 'Canvas/ScorePill/Score', '12');
      if (shots) await page.screenshot({ path: path.join(shots, `web-${device}-level.png`), scale: 'css' });

      if (page.touch) {
        // A second finger down while the first holds the skip button adds no second skip.
        const cdp = await page.context().newCDPSession(page);
        const skip = await pointOf(page, 'Canvas/HelpBar/SkipButton');
        const first = { x: skip.x, y: skip.y, id: 1 };
        const second = { x: 30, y: 200, id: 2 };
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first] });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first, second] });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [first] });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await waitForText(page, 'Canvas/ScorePill/Score', '24');
        await page.waitForTimeout(1500);
        assert.equal(await textOf(page, 'Canvas/ScorePill/Score'), '24');
      }

      // A hidden tab pauses the game as the desktop's pause does: the clock stops, and the pause
      // panel waits when the tab comes back; resuming starts the clock again.
      await setHidden(page, true);
      const clock = await textOf(page, 'Canvas/TopBar/TimerDisk/Face/Seconds');
      await page.waitForTimeout(2500);
      await setHidden(page, false);
      await page.waitForTimeout(1000);
      assert.equal(await textOf(page, 'Canvas/TopBar/TimerDisk/Face/Seconds'), clock);
      await tap(page, 'Canvas/PausePan/Card/ResumeBtn');
      await page.waitForTimeout(2500);
      assert.notEqual(await textOf(page, 'Canvas/TopBar/TimerDisk/Face/Seconds'), clock);

      // Back to the menu (the running test asks first), then the first riddle.
      await page.keyboard.press('Escape');
      await page.waitForTimeout(800);
      await page.goto(server.url + '?lang=en');
      await gameStarted(page);
      await tap(page, 'Canvas/Modes/RiddlesButton');
      await waitForText(page, 'Canvas/Dial/Wheel/Number', '1');
      await tap(page, 'Canvas/Dial/Wheel/Frame');
      await waitForText(page, 'Canvas/TopBar/Number/Value', '1');
      await tap(page, 'Canvas/Play/Board/Letter0');
      await page.waitForTimeout(500);
      assert.notEqual(await textOf(page, 'Canvas/Play/Slots/Slot0/Letter'), '');
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  });
}
