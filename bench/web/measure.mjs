// Measures the web build in headless Chromium on this machine (a script, not a timed test):
// bytes transferred on a first visit (gzip as a server sends it) and on a visit with the offline
// copy; time from navigation to the first frame and to the main menu; frame times on the level
// screen; memory of the page. Run it through bench/web.sh after scripts/web.sh.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../tests/web/server.mjs';
import { launch } from '../../tests/web/game.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const server = await serve([path.join(root, 'build/web'), here]);
const browser = await launch();
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
const page = await context.newPage();
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

// The first frame is the first animation frame after the game's main started; the main menu is
// there once its play button shows its label.
async function visit(query) {
  await page.goto(server.url + query);
  return page.evaluate(() => new Promise((resolve) => {
    const result = {};
    const poll = () => {
      const now = performance.now();
      if (!result.firstFrame && typeof Module !== 'undefined' && Module.calledRun) {
        requestAnimationFrame(() => { result.firstFrame ??= performance.now(); });
      }
      if (result.firstFrame && Module.ccall('tavrin_text_of', 'string', ['string'],
        ['Canvas/Modes/PlayButton/Label']) === 'Play') {
        result.mainMenu = now;
        resolve(result);
        return;
      }
      setTimeout(poll, 10);
    };
    poll();
  }));
}

const first = await visit('?lang=en');
const firstBytes = server.served.reduce((sum, f) => sum + f.bytes, 0);
await page.waitForFunction(() => navigator.serviceWorker.controller !== null || navigator.serviceWorker.ready);
await page.waitForTimeout(2000);  // the service worker caches the build
server.served.length = 0;
const cached = await visit('?lang=en');
const cachedBytes = server.served.reduce((sum, f) => sum + f.bytes, 0);

// Frame intervals on the level screen, as requestAnimationFrame sees them (the display's 60 Hz
// is the ceiling), at the phone's pixel ratio and at a desktop's.
async function levelFrames(onPage) {
  await onPage.goto(server.url + '?script=level.txt&lang=en');
  await onPage.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun);
  await onPage.waitForTimeout(12000);
  // Each step of the game's loop is timed by the loop's own hooks: the frame's work on the page's
  // thread, apart from what the browser's compositor and GPU process add after it.
  const measured = await onPage.evaluate(() => new Promise((resolve) => {
    const times = [];
    const steps = [];
    let started = 0;
    Module.preMainLoop = () => { started = performance.now(); };
    Module.postMainLoop = () => { steps.push(performance.now() - started); };
    const frame = (now) => {
      times.push(now);
      if (times.length < 301) requestAnimationFrame(frame);
      else resolve({ intervals: times.slice(1).map((t, i) => t - times[i]), steps });
    };
    requestAnimationFrame(frame);
  }));
  return { intervals: measured.intervals.sort((a, b) => a - b), steps: measured.steps.sort((a, b) => a - b) };
}
const frames = await levelFrames(page);
const desktop = await browser.newContext({ viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 });
const desktopFrames = await levelFrames(await desktop.newPage());

const cdp = await context.newCDPSession(page);
await cdp.send('Performance.enable');
const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
const wasmHeap = await page.evaluate(() => Module.HEAPU8.length);

const spread = (f) => `median ${f[f.length >> 1].toFixed(1)} ms, 95th ${f[Math.floor(f.length * 0.95)].toFixed(1)} ms, worst ${f.at(-1).toFixed(1)} ms`;
console.log(`first visit transferred   ${mb(firstBytes)} (goal < 8 MB)`);
console.log(`cached visit transferred  ${mb(cachedBytes)}`);
console.log(`navigation -> first frame ${(first.firstFrame / 1000).toFixed(2)} s (cached ${(cached.firstFrame / 1000).toFixed(2)} s)`);
console.log(`navigation -> main menu   ${(first.mainMenu / 1000).toFixed(2)} s (cached ${(cached.mainMenu / 1000).toFixed(2)} s; goal < 2 s)`);
console.log(`level frame interval, 390x844 x3  ${spread(frames.intervals)} (goal 16.7 ms)`);
console.log(`level step of the game, 390x844 x3 ${spread(frames.steps)}`);
console.log(`level frame interval, 1280x800 x1 ${spread(desktopFrames.intervals)}`);
console.log(`level step of the game, 1280x800 x1 ${spread(desktopFrames.steps)}`);
console.log(`memory                    wasm heap ${mb(wasmHeap)}, JS heap ${mb(metrics.JSHeapUsedSize)} (goal heap < 64 MB)`);
await browser.close();
await server.close();
