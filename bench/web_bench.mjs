// The browser build's figures (bench/README.md, "The browser build"): the
// game scene's frame time in headless Chromium with the CPU slowed four
// times, the site's compressed size, and the time from navigation to the
// title's first picture (and to its fade-in).
//   node bench/web_bench.mjs [--seconds N] [--cpu-slowdown R] [--pixel-ratio P]
// Needs the site (tools/web.sh) and tests/web's packages (npm ci there).
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { launchBrowser, phone, runScript, serveSite } from "../tests/web/site.mjs";

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at >= 0 ? Number(process.argv[at + 1]) : fallback;
};
const seconds = option("--seconds", 10);
// The slowdown of the CPU, and the phone's pixels per CSS pixel.
const rate = option("--cpu-slowdown", 4);
const ratio = option("--pixel-ratio", 3);

function percentile(sorted, share) {
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}

function filesIn(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesIn(path) : [path];
  });
}

const site = await serveSite();
const browser = await launchBrowser();
try {
  // The site's size, each file compressed as a server would send it.
  let raw = 0;
  let compressed = 0;
  for (const file of filesIn(site.folder).filter((f) => !f.endsWith(".script"))) {
    const bytes = readFileSync(file);
    raw += bytes.length;
    compressed += gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`site: ${(raw / 1e6).toFixed(2)} MB, ${(compressed / 1e6).toFixed(2)} MB compressed (gzip -9)`);

  // Navigation to the title's first whole picture, on a fresh profile.
  const times = [];
  for (let i = 0; i < 3; ++i) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(site.url + "index.html", { waitUntil: "commit" });
    times.push(await page.evaluate(() => new Promise((resolve) => {
      let first = null;
      const probe = document.createElement("canvas");
      probe.width = 39;
      probe.height = 84;
      const g = probe.getContext("2d");
      const look = () => {
        const screen = document.getElementById("screen");
        if (screen.width > 300 && window.Grove?.ready) {
          g.drawImage(screen, 0, 0, probe.width, probe.height);
          const data = g.getImageData(0, 0, probe.width, probe.height).data;
          let lit = 0;
          for (let k = 0; k < data.length; k += 4) if (data[k] + data[k + 1] + data[k + 2] > 30) ++lit;
          const share = lit / (data.length / 4);
          if (first === null && share > 0.01) first = performance.now();
          if (share > 0.5) return resolve([first, performance.now()]);
        }
        requestAnimationFrame(look);
      };
      look();
    })));
    await context.close();
  }
  const firsts = times.map((t) => t[0]).sort((a, b) => a - b);
  const wholes = times.map((t) => t[1]).sort((a, b) => a - b);
  const shown = (list) => `median ${list[1].toFixed(0)} ms (${list.map((t) => t.toFixed(0)).join(", ")})`;
  console.log(`navigation to the title's first picture: ${shown(firsts)}`);
  console.log(`navigation to the title faded in (half the screen lit): ${shown(wholes)}`);

  // The game scene, a wave under way, at a quarter of this machine's speed.
  const context = await browser.newContext({ ...phone, deviceScaleFactor: ratio });
  const page = await context.newPage();
  const prepared = await runScript(page, site.url, "bench_battle.script", "scene=2&seed=1");
  if (prepared.status !== 0) throw new Error(prepared.output);
  await page.goto(site.url + "index.html?scene=2");
  await page.waitForFunction(() => Grove.ready);
  await page.waitForTimeout(1000);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate });
  const frames = await page.evaluate((span) => new Promise((resolve) => {
    const work = [];
    const starts = [];
    let began = 0;
    Module.preMainLoop = () => {
      began = performance.now();
      starts.push(began);
    };
    Module.postMainLoop = () => work.push(performance.now() - began);
    // The share of the canvas the frames drew (older sites draw it whole).
    const drawn = () => (Grove.drawn ? Grove.drawn() : null);
    const first = drawn();
    setTimeout(() => resolve({ work, starts, first, last: drawn() }), span * 1000);
  }), seconds);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  const work = frames.work.slice().sort((a, b) => a - b);
  const intervals = frames.starts.slice(1).map((t, i) => t - frames.starts[i]).sort((a, b) => a - b);
  const fps = (frames.starts.length - 1) / ((frames.starts.at(-1) - frames.starts[0]) / 1000);
  console.log(`game scene at ${ratio} pixels a CSS pixel, CPU slowed ${rate}x, ${frames.work.length} frames in ${seconds} s:`);
  console.log(`  frame work: median ${percentile(work, 0.5).toFixed(2)} ms, p99 ${percentile(work, 0.99).toFixed(2)} ms`);
  console.log(`  frame interval: median ${percentile(intervals, 0.5).toFixed(2)} ms, p99 ${percentile(intervals, 0.99).toFixed(2)} ms; ${fps.toFixed(1)} frames a second`);
  if (frames.first) {
    const { first, last } = frames;
    const drawnFrames = last.frames - first.frames;
    const share = drawnFrames > 0 ? (last.pixels - first.pixels) / (drawnFrames * last.canvasPixels) : 0;
    console.log(`  canvas redrawn: ${(100 * share).toFixed(1)}% of it a frame drawn (${drawnFrames} frames drawn, ${last.whole - first.whole} of them whole)`);
  }
  await context.close();
} finally {
  await browser.close();
  await site.close();
}
