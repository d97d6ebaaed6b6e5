// Driving the web build in Debian's Chromium: the browser, the two devices the tests play on,
// a page that fails on any console error, and taps on the game's objects by their paths.
import { chromium } from 'playwright-core';

export const DEVICES = {
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  desktop: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
};

export function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'],
  });
}

// A context of the device with a page whose console errors and uncaught exceptions are collected
// in `errors`.
export async function openPage(browser, device) {
  const context = await browser.newContext(DEVICES[device]);
  const page = await context.newPage();
  page.touch = Boolean(DEVICES[device].hasTouch);
  page.errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') page.errors.push(message.text());
  });
  page.on('pageerror', (error) => page.errors.push(String(error)));
  return page;
}

// Waits until the scripted run's title says how it ended; returns that title.
export async function scriptResult(page, timeout = 180000) {
  await page.waitForFunction(() => document.title.startsWith('tavrin: script'), null, { timeout });
  return page.title();
}

// Waits until the game runs its frames (the page's loading card is gone).
export async function gameStarted(page) {
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true,
    null, { timeout: 120000 });
}

// The point of the page, in CSS pixels, where the object at `path` can be tapped; waits until it
// can (an object sliding in is not yet hit).
export async function pointOf(page, path, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const answer = await page.evaluate((p) => {
      const reply = Module.ccall('tavrin_click_point', 'string', ['string'], [p]);
      if (reply.startsWith('error')) return reply;
      const [x, y, w, h] = reply.split(' ').map(Number);
      const rect = Module.canvas.getBoundingClientRect();
      const scale = Math.min(rect.width / w, rect.height / h);
      return {
        x: rect.left + (rect.width - w * scale) / 2 + x * scale,
        y: rect.top + (rect.height - h * scale) / 2 + (h - y) * scale,
      };
    }, path);
    if (typeof answer === 'object') return answer;
    if (Date.now() > end) throw new Error(`${path}: ${answer}`);
    await page.waitForTimeout(100);
  }
}

// A tap on the object as the device makes it: a finger on a touch screen, else the mouse.
export async function tap(page, path) {
  const { x, y } = await pointOf(page, path);
  if (page.touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// Taps the object until the one it leads to can be tapped: a tap that lands while its panel is
// still popping in does nothing, and a loaded machine makes that moment hard to wait for.
export async function tapThrough(page, path, next, tries = 3) {
  for (let attempt = 1; ; ++attempt) {
    await tap(page, path);
    try {
      return await pointOf(page, next, 8000);
    } catch (error) {
      if (attempt === tries) throw error;
    }
  }
}
