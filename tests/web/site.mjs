// What the browser tests share: the built site served on 127.0.0.1 with the
// test scripts beside the page, and Debian's Chromium, headless, driven over
// the DevTools protocol by playwright-core.
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, readFileSync, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = dirname(fileURLToPath(import.meta.url));
export const root = join(here, "..", "..");

const types = {
  ".html": "text/html", ".js": "text/javascript", ".mjs": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".json": "application/json", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".ttf": "font/ttf", ".script": "text/plain", ".data": "application/octet-stream",
};

// A copy of the site (GROVEWARDEN_WEB_SITE, else build/web) with the test
// scripts beside its page, served until `close`.
export async function serveSite() {
  const built = process.env.GROVEWARDEN_WEB_SITE || join(root, "build", "web");
  if (!existsSync(join(built, "grovewarden.wasm")))
    throw new Error(`no site built at ${built}: run tools/web.sh first`);
  const folder = mkdtempSync(join(tmpdir(), "grovewarden-site-"));
  cpSync(built, folder, { recursive: true });
  for (const name of readdirSync(join(here, "scripts")))
    cpSync(join(here, "scripts", name), join(folder, name));
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    let file = join(folder, path);
    if (!file.startsWith(folder)) file = join(folder, "missing");
    if (existsSync(file) && statSync(file).isDirectory()) file = join(file, "index.html");
    if (!existsSync(file)) {
      response.writeHead(404);
      response.end("not found");
      return;
    }
    response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream" });
    response.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return { url, folder, close: () => new Promise((resolve) => server.close(resolve)) };
}

// Chromium from CHROMIUM, else the first on PATH. playwright-core starts it
// headless with --no-sandbox itself; the other flags keep it off the network.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no Chromium found: install Debian's chromium (tools/install-deps.sh --web) or set CHROMIUM");
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}

// A phone: 390 x 844 CSS pixels at three pixels each, with touch.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Collects what the page says is wrong: console errors and uncaught exceptions.
export function watchErrors(page) {
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(error.message));
  return errors;
}

// Runs a runner script in the page (index.html?script=NAME&...) and waits
// for its exit status; returns it with the lines it printed.
export async function runScript(page, url, name, query = "") {
  await page.goto(`${url}index.html?script=${name}${query ? "&" + query : ""}`);
  await page.waitForFunction(() => document.getElementById("runner-done").textContent !== "", null, { timeout: 120000 });
  return page.evaluate(() => ({
    status: Number(document.getElementById("runner-done").textContent),
    output: document.getElementById("runner-output").textContent,
  }));
}

// The canvas's pixels as a data URL.
export function canvasPicture(page) {
  return page.evaluate(() => document.getElementById("screen").toDataURL("image/png"));
}

// The mean difference of two pictures (data URLs) of the same size, over
// every channel of every pixel, on the 0 to 255 scale, and how many pixels
// differ by more than 8 in a channel; computed in the page.
export function meanDifference(page, a, b) {
  return page.evaluate(async ([first, second]) => {
    const load = (src) => new Promise((resolve, reject) => {
      const image = new Image();
      image.onload = () => resolve(image);
      image.onerror = reject;
      image.src = src;
    });
    const [x, y] = await Promise.all([load(first), load(second)]);
    const width = Math.min(x.naturalWidth, y.naturalWidth);
    const height = Math.min(x.naturalHeight, y.naturalHeight);
    const pixels = (image) => {
      const c = document.createElement("canvas");
      c.width = width;
      c.height = height;
      const g = c.getContext("2d");
      g.drawImage(image, 0, 0, width, height);
      return g.getImageData(0, 0, width, height).data;
    };
    const p = pixels(x);
    const q = pixels(y);
    let sum = 0;
    let count = 0;
    let differing = 0;
    for (let i = 0; i < p.length; i += 4) {
      let most = 0;
      for (let k = 0; k < 3; ++k) {
        const d = Math.abs(p[i + k] - q[i + k]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > 8) ++differing;
      count += 3;
    }
    return { mean: sum / count, differing, width: x.naturalWidth, height: x.naturalHeight, otherWidth: y.naturalWidth, otherHeight: y.naturalHeight };
  }, [a, b]);
}
