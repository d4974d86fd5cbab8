// The browser tests' harness: serves build-web/site/ on 127.0.0.1 (scripts/serve-web.py, on a
// free port unless VELMORA_WEB_TEST_PORT names one), starts Debian's Chromium headless with
// SwiftShader's WebGL 2 through puppeteer-core, and reads the game's log from the page's
// console, where the game copies every line. Pointer and key input goes through Chromium's
// own input events, so the page receives real clicks.
import {spawn} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import readline from "node:readline";
import puppeteer from "puppeteer-core";

export const root = path.resolve(import.meta.dirname, "../..");
export const site = path.join(root, "build-web", "site");
const chromium = process.env.VELMORA_CHROMIUM || "/usr/bin/chromium";

// Chromium's flags: a new headless browser that draws WebGL 2 in software (SwiftShader through
// ANGLE) and reaches for nothing on the network: no host name resolves (the site is served at
// 127.0.0.1), so a page the game opens elsewhere is never fetched. Chromium refuses to start
// as root with its sandbox; an ordinary user keeps it.
export function chromiumFlags(extra = []) {
  const flags = ["--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run", "--no-default-browser-check", "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                 ...extra];
  if (process.getuid?.() === 0)
    flags.push("--no-sandbox");
  return flags;
}

// Serves the site; resolves to {address, stop}.
export function serveSite(folder = site) {
  if (!fs.existsSync(path.join(folder, "velmora.wasm")))
    throw new Error(`No browser build in ${folder}: run bash scripts/build-web.sh`);
  const port = process.env.VELMORA_WEB_TEST_PORT || "0";
  const server = spawn("python3", [path.join(root, "scripts", "serve-web.py"), folder, port],
                       {stdio: ["ignore", "pipe", "inherit"]});
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.on("exit", code => reject(new Error(`the server ended with ${code}`)));
    readline.createInterface({input: server.stdout}).once("line", address => {
      resolve({address, stop: () => server.kill()});
    });
  });
}

export async function launchBrowser(extraFlags = []) {
  return puppeteer.launch({executablePath: chromium, headless: true, args: chromiumFlags(extraFlags),
                           defaultViewport: {width: 1280, height: 720, deviceScaleFactor: 1}});
}

// One page of the game with everything it says: the console lines (the game's log among them),
// its uncaught exceptions, and the requests that failed or were answered with an error.
export class GamePage {
  constructor(page) {
    this.page = page;
    this.console = [];
    this.exceptions = [];
    this.failedRequests = [];
    page.on("console", message => this.console.push({type: message.type(), text: message.text()}));
    page.on("pageerror", error => this.exceptions.push(error.message));
    page.on("requestfailed", request => this.failedRequests.push(`${request.url()} ${request.failure()?.errorText}`));
    page.on("response", response => {
      if (response.status() >= 400)
        this.failedRequests.push(`${response.url()} ${response.status()}`);
    });
  }

  // A page of the game; with `userFiles` ({relative path: text}) the per-user folder holds
  // those files before the game starts, written into IndexedDB as the game's file system
  // keeps them (emscripten's IDBFS: one record per folder and file, keyed by its path).
  // `prepare(page)` runs before the page is loaded.
  static async open(browser, address, userFiles = null, prepare = null) {
    if (userFiles) {
      // From another page of the same site, whose own requests are not the game's.
      const other = await browser.newPage();
      await other.goto(new URL("page.css", address).href);
      await other.evaluate(storeUserFiles, userFolder, userFiles);
      await other.close();
    }
    const game = new GamePage(await browser.newPage());
    if (prepare)
      await prepare(game.page);
    await game.page.goto(address, {waitUntil: "load"});
    return game;
  }

  lines() { return this.console.map(entry => entry.text); }
  errors() { return this.console.filter(entry => entry.type === "error").map(entry => entry.text); }
  count(text) { return this.lines().filter(line => line === text).length; }

  // Waits until `text` has been logged `times` times in all.
  async waitForCount(text, times, timeoutMs = 30000) {
    const deadline = Date.now() + timeoutMs;
    while (this.count(text) < times) {
      if (Date.now() > deadline)
        throw new Error(`"${text}" was logged ${this.count(text)} times, not ${times}, within ${timeoutMs} ms`);
      await new Promise(resolve => setTimeout(resolve, 20));
    }
  }

  async waitForLine(text, timeoutMs) { await this.waitForCount(text, Math.max(1, this.count(text)), timeoutMs); }

  waitForScene(scene, times, timeoutMs) {
    return this.waitForCount(`Finished transitioning in for Scene "${scene}"`, times, timeoutMs);
  }

  // Page coordinates of a point in the game's reference pixels (origin at the centre, y up),
  // through the 16:9 picture the game letterboxes into the window-filling canvas.
  pagePoint({x, y}) {
    const {width, height} = this.page.viewport();
    let w = width, h = height, left = 0, top = 0;
    if (width / height > 16 / 9) {
      w = height * 16 / 9;
      left = (width - w) / 2;
    } else {
      h = width / (16 / 9);
      top = (height - h) / 2;
    }
    return {x: left + (x + 960) / 1920 * w, y: top + (540 - y) / 1080 * h};
  }

  async moveTo(point) {
    const p = this.pagePoint(point);
    await this.page.mouse.move(p.x, p.y, {steps: 2});
  }

  async click(point) {
    await this.moveTo(point);
    await this.page.mouse.down();
    await this.page.mouse.up();
  }

  async drag(from, to, button = "left") {
    await this.moveTo(from);
    await this.page.mouse.down({button});
    await this.moveTo({x: (from.x + to.x) / 2, y: (from.y + to.y) / 2});
    await this.moveTo(to);
    await this.page.mouse.up({button});
  }

  async key(name) { await this.page.keyboard.press(name); }

  // Clicks and waits until the scene has come in once more.
  async clickToScene(point, scene, timeoutMs = 30000) {
    const line = `Finished transitioning in for Scene "${scene}"`;
    const before = this.count(line);
    await this.click(point);
    await this.waitForCount(line, before + 1, timeoutMs);
  }

  // Takes pictures of the page until one meets `wanted`.
  async waitForPicture(wanted, timeoutMs = 20000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      if (wanted(Buffer.from(await this.page.screenshot())))
        return;
      if (Date.now() > deadline)
        throw new Error(`the page did not show what was wanted within ${timeoutMs} ms`);
      await new Promise(resolve => setTimeout(resolve, 100));
    }
  }

  // From the main menu through New Game and the first start point's card into a round, on
  // the map and level that `hardOnCrossing` saves.
  async enterRoundOnCrossing() {
    const points = screenPoints();
    await this.clickToScene(points.mainMenuNewGame, "New Game");
    await this.clickToScene(points.newGamePlay, "Navigation");
    await this.moveTo(crossingStart);
    await this.clickToScene(crossingCardPlay, "Combat");
  }

  // A group (1 or 2) selected by its key, lined up by a right drag and sent at its turret, as
  // the desktop end-to-end tests order them. The round starts once both groups are ordered.
  async orderGroup(group) {
    const points = screenPoints();
    await this.key(String(group));
    const line = group === 1 ? [{x: -307, y: 46}, {x: -109, y: 263}] : [{x: -307, y: -118}, {x: -109, y: -335}];
    await this.drag(...line, "right");
    await this.click(group === 1 ? points.upperTurret : points.lowerTurret);
  }

  // A PNG of the page once two in a row are the same: the picture has settled.
  async settledScreenshot(timeoutMs = 20000) {
    const deadline = Date.now() + timeoutMs;
    let last = Buffer.from(await this.page.screenshot());
    for (;;) {
      await new Promise(resolve => setTimeout(resolve, 250));
      const next = Buffer.from(await this.page.screenshot());
      if (next.equals(last))
        return next;
      if (Date.now() > deadline)
        throw new Error(`the page did not settle within ${timeoutMs} ms`);
      last = next;
    }
  }
}

// Saved settings for Hard 1 on Crossing 1, a level without tutorials, whose hints would hold
// the player's orders back.
export const hardOnCrossing = {"settings.txt": "Velmora Settings File  Version 1.0.1\n1\n1\n6\n4\n1\n1\n0\n0\n\n"};
// Crossing 1's upper start point and the Play button of its card, as its map shows them.
const crossingStart = {x: -243, y: 164}, crossingCardPlay = {x: -232, y: 144};

// Where the page keeps the game's per-user folder (platform/web/pre.js mounts its documents
// folder there, and the game adds "Velmora").
export const userFolder = "/home/web_user/Documents";

// Runs in the page: stores the files below userFolder + "/Velmora" in IndexedDB.
function storeUserFiles(folder, files) {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open(folder, 21);
    opening.onupgradeneeded = () => {
      opening.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp", {unique: false});
    };
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const writing = opening.result.transaction("FILE_DATA", "readwrite");
      const store = writing.objectStore("FILE_DATA");
      const now = new Date();
      const folders = new Set([folder + "/Velmora"]);
      for (const name of Object.keys(files))
        for (let at = name.indexOf("/"); at > 0; at = name.indexOf("/", at + 1))
          folders.add(folder + "/Velmora/" + name.slice(0, at));
      for (const path of folders)
        store.put({timestamp: now, mode: 0o40755}, path);
      for (const [name, text] of Object.entries(files))
        store.put({timestamp: now, mode: 0o100644, contents: new TextEncoder().encode(text)}, folder + "/Velmora/" + name);
      writing.oncomplete = () => resolve();
      writing.onerror = () => reject(writing.error);
    };
  });
}

// The screen points of the desktop end-to-end tests (tests/support/ScreenPoints.h), read from
// that header so that both drive the game at the same places.
export function screenPoints() {
  const text = fs.readFileSync(path.join(root, "tests", "support", "ScreenPoints.h"), "utf8");
  const points = {};
  for (const [, name, x, y] of text.matchAll(/constexpr ScreenPoint (\w+)\{(-?\d+), (-?\d+)\};/g))
    points[name] = {x: Number(x), y: Number(y)};
  const inButton = /constexpr ScreenPoint (\w+) = inButton\((\w+), \{(-?\d+), (-?\d+)\}(?:, (\d+))?\);/g;
  for (const [, name, panel, x, y, into] of text.matchAll(inButton))
    points[name] = {x: points[panel].x + Number(x) + Number(into ?? 200), y: points[panel].y + Number(y) - 30};
  return points;
}
