// The browser edition's benchmark (not a test; run by scripts/bench-web.sh): the download's
// size, the time to the first drawn frame and to the settled main menu, and the frame time of
// the settled main menu and of a running round in headless Chromium, beside the desktop
// build's figures for the same screens measured by bench/SceneBenchmark.cpp in the same run.
//
// A frame is the game's animation-frame callback (update and draw) followed by the read of one
// pixel of the canvas, which waits for the frame's drawing: as in the desktop benchmark, the
// GPU work of the frame is done when the time is taken. The read adds the round trip to
// Chromium's GPU process.
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import {GamePage, hardOnCrossing, launchBrowser, root, serveSite, site} from "../../tests/web/harness.mjs";

const runs = Number(process.env.VELMORA_BENCH_RUNS || 3);

const median = values => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
// The running round as the page shows it, for the README.
const screenshot = path.join(root, "build-web", "browser-round.png");
const kib = bytes => `${(bytes / 1024).toFixed(0)} KiB`;

function sizes() {
  const measure = names => names.reduce((sum, name) => {
    const bytes = fs.readFileSync(path.join(site, name));
    return {raw: sum.raw + bytes.length, gzip: sum.gzip + zlib.gzipSync(bytes, {level: 9}).length};
  }, {raw: 0, gzip: 0});
  return {code: measure(["index.html", "page.js", "page.css", "velmora.js", "velmora.wasm"]),
          wasm: measure(["velmora.wasm"]), data: measure(["velmora.data"])};
}

// Runs in the page before its scripts: the time of each console line, and the time each
// animation frame of the game takes with its GPU work finished.
function instrument() {
  window.benchmark = {lines: [], frames: []};
  const log = console.log;
  console.log = (...args) => {
    window.benchmark.lines.push([performance.now(), String(args[0])]);
    log.apply(console, args);
  };
  const contexts = [], pixel = new Uint8Array(4);
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function(type, attributes) {
    const context = getContext.call(this, type, attributes);
    if (context && type === "webgl2" && !contexts.includes(context))
      contexts.push(context);
    return context;
  };
  const animationFrame = window.requestAnimationFrame;
  window.requestAnimationFrame = callback => animationFrame.call(window, time => {
    const start = performance.now();
    callback(time);
    contexts.forEach(context => context.readPixels(0, 0, 1, 1, context.RGBA, context.UNSIGNED_BYTE, pixel));
    window.benchmark.frames.push([start, performance.now() - start]);
  });
}

const instrumented = page => page.evaluateOnNewDocument(instrument);

const lineTime = (lines, text) => lines.find(([, line]) => line === text)?.[0];

// Frame times (ms) of the frames started within the next `seconds`.
async function frameTimes(game, seconds) {
  const from = await game.page.evaluate(() => performance.now());
  await new Promise(resolve => setTimeout(resolve, seconds * 1000));
  return game.page.evaluate(start => window.benchmark.frames.filter(([t]) => t >= start).map(([, d]) => d), from);
}

async function startUp(browser, address) {
  const first = [], menu = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.createBrowserContext();
    const game = await GamePage.open(context, address, null, instrumented);
    await game.waitForScene("Main Menu", 1);
    const lines = await game.page.evaluate(() => window.benchmark.lines);
    first.push(lineTime(lines, "Finished loading Scene \"Loading\""));
    menu.push(lineTime(lines, "Finished transitioning in for Scene \"Main Menu\""));
    await context.close();
  }
  return {first: median(first), menu: median(menu)};
}

async function frames(browser, address) {
  const context = await browser.createBrowserContext();
  const page = await GamePage.open(context, address, hardOnCrossing, instrumented);
  await page.waitForScene("Main Menu", 1);
  await page.moveTo({x: 700, y: -450});
  await page.settledScreenshot();
  const menu = await frameTimes(page, 3);

  await page.enterRoundOnCrossing();
  await page.orderGroup(1);
  await page.orderGroup(2);
  // The ships reach the station and fire for the next seconds.
  await new Promise(resolve => setTimeout(resolve, 2000));
  const round = await frameTimes(page, 5);
  await page.page.screenshot({path: screenshot});
  await context.close();
  return {menu, round};
}

// The desktop build's figures at 1280 × 720 from its scene benchmark, in the same environment.
function desktopFigures() {
  const output = execFileSync("bash", [path.join(root, "scripts", "with-display.sh"),
                                       path.join(root, "build", "velmora_bench_scenes")], {encoding: "utf8"});
  const figure = name => Number(new RegExp(`^${name} at 1280 x 720\\s+(\\d+) us per frame`, "m").exec(output)?.[1]) / 1000;
  return {menu: figure("settled main menu"), round: figure("busiest combat frame")};
}

const server = await serveSite();
const browser = await launchBrowser();
try {
  const size = sizes();
  console.log(`download, code (page, velmora.js, velmora.wasm): ${kib(size.code.raw)}, gzip ${kib(size.code.gzip)}` +
              ` (of it velmora.wasm ${kib(size.wasm.raw)}, gzip ${kib(size.wasm.gzip)})`);
  console.log(`download, data (velmora.data):                    ${kib(size.data.raw)}, gzip ${kib(size.data.gzip)}`);
  const start = await startUp(browser, server.address);
  console.log(`first drawn frame (loading screen), median of ${runs}:  ${start.first.toFixed(0)} ms after navigation`);
  console.log(`settled main menu, median of ${runs}:                  ${start.menu.toFixed(0)} ms after navigation`);
  const browserFrames = await frames(browser, server.address);
  const desktop = desktopFigures();
  const show = (what, times, native) => console.log(
      `${what}: browser median ${median(times).toFixed(1)} ms, 95th percentile ${percentile(times, 0.95).toFixed(1)} ms` +
      ` (${times.length} frames); desktop ${native.toFixed(1)} ms; browser/desktop ${(median(times) / native).toFixed(2)}`);
  show("settled main menu at 1280 x 720", browserFrames.menu, desktop.menu);
  show("running round at 1280 x 720 (desktop: its busiest combat frame)", browserFrames.round, desktop.round);
  console.log(`the running round: ${screenshot}`);
} finally {
  await browser.close();
  server.stop();
}
