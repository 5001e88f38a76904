// The browser build in headless Chromium on a phone-sized page: the title,
// taps, the runner in the page, the save in IndexedDB across reloads, the
// time away, a second tab, and the picture beside the desktop window's.
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, copyFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { canvasPicture, launchBrowser, meanDifference, phone, root, runScript, serveSite, watchErrors } from "./site.mjs";

let site;
let browser;

before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await site?.close();
});

// How much of the canvas is not black, from 0 to 1, sampled.
function litShare(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const c = document.createElement("canvas");
    c.width = 90;
    c.height = 195;
    const g = c.getContext("2d");
    g.drawImage(canvas, 0, 0, c.width, c.height);
    const data = g.getImageData(0, 0, c.width, c.height).data;
    let lit = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] > 30) ++lit;
    return lit / (data.length / 4);
  });
}

test("the title draws on a phone's screen, and a tap starts the sound and leads on to the intro", async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(site.url + "index.html");
  await page.waitForFunction(() => Grove.ready && document.getElementById("screen").width !== 300);
  // The canvas fills the screen at the device's pixel ratio.
  const size = await page.evaluate(() => [document.getElementById("screen").width, document.getElementById("screen").height]);
  assert.deepEqual(size, [390 * 3, 844 * 3]);
  await page.waitForTimeout(2500); // the title's fade, after which it takes taps
  assert.ok((await litShare(page)) > 0.5, "the title shows");
  const title = await canvasPicture(page);
  assert.equal(await page.evaluate(() => Grove.soundStarted()), false, "no sound before the first tap");
  await page.touchscreen.tap(195, 600);
  await page.waitForTimeout(1500);
  assert.equal(await page.evaluate(() => Grove.soundStarted()), true, "the sound starts at the first tap");
  const intro = await canvasPicture(page);
  const change = await meanDifference(page, title, intro);
  assert.ok(change.mean > 10, `the tap changed the screen (mean difference ${change.mean.toFixed(1)})`);
  // The page itself never zooms or scrolls.
  assert.deepEqual(await page.evaluate(() => [window.scrollY, visualViewport.scale]), [0, 1]);
  assert.deepEqual(errors, []);
  await context.close();
});

test("the runner in the page takes the title's tap as the headless runner does", async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = watchErrors(page);
  const { status, output } = await runScript(page, site.url, "title_tap.script");
  assert.equal(status, 0, output);
  assert.deepEqual(errors, []);
  await context.close();
});

test("the tutorial's first step goes by taps in the page", async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = watchErrors(page);
  const { status, output } = await runScript(page, site.url, "tutorial_first_steps.script", "scene=2&seed=2");
  assert.equal(status, 0, output);
  const state = JSON.parse(output.trim().split("\n").pop());
  assert.equal(state.tutorial.step, 3);
  assert.ok(Number(state.souls) >= 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a save survives a reload and the time away is paid when the clock has moved", async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = watchErrors(page);
  const first = await runScript(page, site.url, "save_before_reload.script", "scene=2&clock=2026-01-01T12:00:00");
  assert.equal(first.status, 0, first.output);
  // The save is in IndexedDB, not only in the page's memory.
  const stored = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/data");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction("FILE_DATA").objectStore("FILE_DATA");
      const keys = store.getAllKeys();
      keys.onsuccess = () => resolve(keys.result);
    };
  }));
  assert.ok(stored.includes("/data/save.sav"), `IndexedDB holds ${stored.join(", ")}`);
  const second = await runScript(page, site.url, "save_after_reload.script", "scene=2&clock=2026-01-01T14:00:10");
  assert.equal(second.status, 0, second.output);
  const state = JSON.parse(second.output.trim().split("\n").pop());
  assert.equal(state.offline.offlineTimeText, "2h 00m");
  assert.deepEqual(errors, []);
  await context.close();
});

// The canvas's pixels between two heights in CSS pixels, as a data URL.
function band(page, top, bottom) {
  return page.evaluate(([from, to]) => {
    const screen = document.getElementById("screen");
    const ratio = screen.width / screen.clientWidth;
    const c = document.createElement("canvas");
    c.width = screen.width;
    c.height = Math.round((to - from) * ratio);
    c.getContext("2d").drawImage(screen, 0, -Math.round(from * ratio));
    return c.toDataURL("image/png");
  }, [top, bottom]);
}

test("a touch drag and the wheel scroll the panel under them", async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = watchErrors(page);
  const prepared = await runScript(page, site.url, "bench_battle.script", "scene=2&seed=1");
  assert.equal(prepared.status, 0, prepared.output);
  await page.goto(site.url + "index.html?scene=2");
  await page.waitForFunction(() => Grove.ready && document.getElementById("screen").width !== 300);
  await page.waitForTimeout(500);
  await page.touchscreen.tap(146, 739); // the Equipment tab
  await page.waitForTimeout(300);
  const panel = [470, 700];
  const before = await band(page, ...panel);
  await page.waitForTimeout(300);
  const still = await meanDifference(page, before, await band(page, ...panel));
  assert.ok(still.mean < 1, `the panel stands still untouched (${still.mean.toFixed(2)})`);
  const cdp = await context.newCDPSession(page);
  const touch = (type, y) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x: 195, y }] });
  await touch("touchStart", 660);
  for (let y = 640; y >= 500; y -= 20) await touch("touchMove", y);
  await touch("touchEnd");
  await page.waitForTimeout(300);
  const dragged = await band(page, ...panel);
  const moved = await meanDifference(page, before, dragged);
  assert.ok(moved.mean > 5, `the drag scrolled the panel (${moved.mean.toFixed(2)})`);
  // Turning the wheel away from the user shows what lies above: back to the top.
  await page.mouse.move(195, 600);
  for (let notch = 0; notch < 4; ++notch) {
    await page.mouse.wheel(0, -300);
    await page.waitForTimeout(100);
  }
  await page.waitForTimeout(200);
  const back = await meanDifference(page, before, await band(page, ...panel));
  assert.ok(back.mean < 1, `the wheel scrolled it back to the top (${back.mean.toFixed(2)})`);
  assert.deepEqual(errors, []);
  await context.close();
});

// The picture the canvas holds after a run of frames that each drew only
// the areas that changed, and the same picture drawn whole at once, as
// data URLs with what the canvas had drawn. Waits for `partialRun` frames in
// a row drawn in part (pictures still on their way make whole frames).
function heldAndWhole(page, partialRun) {
  return page.evaluate((run) => new Promise((resolve, reject) => {
    const canvas = document.getElementById("screen");
    let last = Grove.drawn();
    let inPart = 0;
    const gaveUp = setTimeout(() => reject(new Error(`no ${run} frames in a row drawn in part`)), 30000);
    Module.postMainLoop = () => {
      const now = Grove.drawn();
      inPart = now.whole === last.whole ? inPart + (now.frames - last.frames) : 0;
      last = now;
      if (inPart < run) return;
      Module.postMainLoop = null;
      clearTimeout(gaveUp);
      const held = canvas.toDataURL("image/png");
      Grove.redrawWhole();
      resolve({ held, whole: canvas.toDataURL("image/png"), drawn: now });
    };
  }), partialRun);
}

test("a frame drawn in changed areas alone shows what the whole frame shows", async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = watchErrors(page);
  const prepared = await runScript(page, site.url, "glow_battle.script", "scene=2&seed=1");
  assert.equal(prepared.status, 0, prepared.output);
  await page.goto(site.url + "index.html?scene=2");
  await page.waitForFunction(() => Grove.ready && document.getElementById("screen").width !== 300);
  const start = await page.evaluate(() => Grove.drawn());
  // The battle plays on with the tree's halo pulsing, and a panel is opened
  // and scrolled under its clip.
  await page.waitForTimeout(1500);
  await page.touchscreen.tap(146, 739); // the Equipment tab
  await page.waitForTimeout(300);
  const cdp = await context.newCDPSession(page);
  const touch = (type, y) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x: 195, y }] });
  await touch("touchStart", 660);
  for (let y = 640; y >= 540; y -= 20) await touch("touchMove", y);
  await touch("touchEnd");
  const { held, whole, drawn } = await heldAndWhole(page, 90);
  const frames = drawn.frames - start.frames;
  const share = (drawn.pixels - start.pixels) / (frames * drawn.canvasPixels);
  console.log(`${frames} frames, ${drawn.whole - start.whole} drawn whole, ${(100 * share).toFixed(1)}% of the canvas drawn a frame`);
  assert.ok(share < 0.5, `most frames drew part of the canvas (${(100 * share).toFixed(1)}% a frame)`);
  const compared = await meanDifference(page, held, whole);
  console.log(`mean difference from the picture drawn whole: ${compared.mean.toFixed(4)} of 255, ${compared.differing} pixels differ by more than 8`);
  assert.deepEqual([compared.width, compared.height], [390 * 3, 844 * 3]);
  // Measured: no difference at all. Bounds that fall short by a few pixels
  // leave some tens of pixels behind.
  assert.equal(compared.differing, 0, `${compared.differing} pixels differ by more than 8`);
  assert.ok(compared.mean < 0.001, `mean difference ${compared.mean.toFixed(4)}`);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a hidden page saves and quits, and showing it again pays the time away", async () => {
  const context = await browser.newContext({ ...phone, timezoneId: "UTC" });
  const page = await context.newPage();
  const errors = watchErrors(page);
  const prepared = await runScript(page, site.url, "save_before_reload.script", "scene=2&clock=2026-01-01T12:00:00");
  assert.equal(prepared.status, 0, prepared.output);
  // The page's wall clock, a few seconds after that save, moved by the test.
  await page.addInitScript((start) => {
    const real = Date.now.bind(Date);
    let offset = start - real();
    Date.now = () => real() + offset;
    window.moveClock = (seconds) => {
      offset += seconds * 1000;
    };
  }, Date.parse("2026-01-01T12:00:10Z"));
  await page.goto(site.url + "index.html?scene=2");
  await page.waitForFunction(() => Grove.ready);
  await page.waitForFunction(() => Grove.state()?.scene === 2 && Grove.state().gameTime > 0.5);
  assert.equal((await page.evaluate(() => Grove.state())).offline.shown, false);
  const setVisibility = (state) => page.evaluate((value) => {
    Object.defineProperty(document, "visibilityState", { value, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, state);
  await setVisibility("hidden");
  // The quit saved the game, and no game runs while the page is hidden.
  await page.waitForFunction(() => !Grove.syncing());
  const files = await page.evaluate(() => FS.readdir("/data"));
  assert.ok(files.includes("save.sav"), `the data folder holds ${files.join(", ")}`);
  assert.equal(await page.evaluate(() => Grove.state()), null);
  await page.evaluate(() => moveClock(2 * 3600));
  await setVisibility("visible");
  await page.waitForFunction(() => Grove.state()?.offline?.shown === true);
  const state = await page.evaluate(() => Grove.state());
  assert.equal(state.scene, 2);
  assert.equal(state.offline.offlineTimeText, "2h 00m");
  assert.equal(state.rituals[0].currentRitualLevel, "10");
  assert.ok((await litShare(page)) > 0.3, "the game shows again");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a second tab is told the game is open elsewhere and does not start", async () => {
  const context = await browser.newContext(phone);
  const first = await context.newPage();
  await first.goto(site.url + "index.html");
  await first.waitForFunction(() => Grove.ready);
  const second = await context.newPage();
  await second.goto(site.url + "index.html");
  await second.waitForSelector("#notice:not([hidden])");
  assert.match(await second.textContent("#notice"), /open in another tab/);
  assert.equal(await second.evaluate(() => Grove.ready), false);
  await context.close();
});

// The same script's picture from the desktop window and from the page, both
// 540 x 960 logical pixels: their mean difference per channel stays under
// this (of 255). Fonts are rasterised by different engines and sprites
// scaled by different filters, so the pictures are close, not equal.
const kMostMeanDifference = 6;

test("the page's picture of a script matches the desktop window's", async () => {
  const desktop = process.env.GROVEWARDEN_DESKTOP || join(root, "build", "test", "grovewarden");
  assert.ok(existsSync(desktop), `no desktop build at ${desktop} (GROVEWARDEN_DESKTOP)`);
  const work = mkdtempSync(join(tmpdir(), "grovewarden-desktop-"));
  const script = join(root, "tests", "web", "scripts", "screenshot_settings.script");
  const shot = join(work, "desktop.png");
  execFileSync("xvfb-run", ["-a", desktop, "--data-dir", join(work, "data"), "--scene", "2", "--screenshot", shot,
    "--after", "0.05", "--script", script], { stdio: "pipe", timeout: 120000 });
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = watchErrors(page);
  const { status, output } = await runScript(page, site.url, "screenshot_settings.script", "scene=2");
  assert.equal(status, 0, output);
  await page.waitForTimeout(300); // pictures that arrive after the script's last frame
  const web = await canvasPicture(page);
  const compared = await meanDifference(page, web, "data:image/png;base64," + readFileSync(shot).toString("base64"));
  if (process.env.GROVEWARDEN_WEB_PICTURES) {
    copyFileSync(shot, join(process.env.GROVEWARDEN_WEB_PICTURES, "desktop.png"));
    await page.screenshot({ path: join(process.env.GROVEWARDEN_WEB_PICTURES, "web.png") });
  }
  console.log(`mean difference from the desktop's picture: ${compared.mean.toFixed(2)} of 255`);
  assert.deepEqual([compared.width, compared.height], [540, 960]);
  assert.deepEqual([compared.otherWidth, compared.otherHeight], [540, 960]);
  assert.ok(compared.mean < kMostMeanDifference, `mean difference ${compared.mean.toFixed(2)}`);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a save damaged in the browser's storage is kept aside and the player told", async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = watchErrors(page);
  const first = await runScript(page, site.url, "save_before_reload.script", "scene=2");
  assert.equal(first.status, 0, first.output);
  await page.evaluate(() => new Promise((resolve) => {
    FS.writeFile("/data/save.sav", '{"formatVersion": 2, "cut sh');
    FS.syncfs(false, resolve);
  }));
  const second = await runScript(page, site.url, "damaged_save.script", "scene=2&clock=2026-01-01T12:05:00");
  assert.equal(second.status, 0, second.output);
  const state = JSON.parse(second.output.trim().split("\n").pop());
  assert.equal(state.save.keptAside.length, 1);
  assert.match(state.save.keptAside[0], /^save\.sav\.damaged-/);
  assert.match(state.save.notice, /backup|kept/i);
  assert.deepEqual(errors, []);
  await context.close();
});

test("Export save downloads the save, and Import save takes an uploaded one", async () => {
  const context = await browser.newContext({ ...phone, acceptDownloads: true });
  const page = await context.newPage();
  const errors = watchErrors(page);
  const download = page.waitForEvent("download");
  const exported = await runScript(page, site.url, "export_save.script", "scene=2");
  assert.equal(exported.status, 0, exported.output);
  const file = join(mkdtempSync(join(tmpdir(), "grovewarden-export-")), "save.sav");
  await (await download).saveAs(file);
  assert.equal(JSON.parse(readFileSync(file, "utf8")).formatVersion, 4);
  // A new player in another browser profile imports it.
  const other = await browser.newContext(phone);
  const importing = await other.newPage();
  const chooser = importing.waitForEvent("filechooser");
  const asked = await runScript(importing, site.url, "import_save_ask.script", "scene=2");
  assert.equal(asked.status, 0, asked.output);
  await (await chooser).setFiles(file);
  await importing.waitForSelector("#notice:not([hidden])");
  await importing.waitForFunction(() => !Grove.syncing());
  const imported = await runScript(importing, site.url, "import_save_again.script", "scene=2");
  assert.equal(imported.status, 0, imported.output);
  assert.deepEqual(errors, []);
  await other.close();
  await context.close();
});

test("the site installs as an app and plays offline", async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(site.url + "index.html");
  const manifest = await (await page.request.get(site.url + "manifest.webmanifest")).json();
  assert.equal(manifest.display, "standalone");
  assert.equal(manifest.orientation, "portrait");
  assert.ok(manifest.icons.some((icon) => icon.sizes === "512x512"));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => caches.open("grovewarden-v1").then((c) => c.keys()).then((k) => k.length >= 10));
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => Grove.ready);
  await page.waitForTimeout(1500);
  assert.ok((await litShare(page)) > 0.5, "the title shows offline");
  assert.deepEqual(errors, []);
  await context.close();
});
