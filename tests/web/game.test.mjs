// The browser edition in headless Chromium: the page and its start, a whole game by real clicks
// and keys, the settings kept in IndexedDB across a reload, and the page without WebGL.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before, test} from "node:test";
import {GamePage, hardOnCrossing, launchBrowser, root, screenPoints, serveSite} from "./harness.mjs";
import {brightness, difference} from "./pictures.mjs";

const points = screenPoints();
const settingsFile = "/home/web_user/Documents/Velmora/settings.txt";
// The build's feedback page (CMake's VELMORA_FEEDBACK_PAGE, as the desktop tests take it).
const feedbackPage = fs.readFileSync(path.join(root, "build-web", "generated", "platform", "BuildConfig.h"), "utf8")
                         .match(/feedbackPage = "([^"]+)"/)[1];

let server;
let browser;

before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// A page of its own profile (its own IndexedDB), closed after the test.
async function openGame(t) {
  const context = await browser.createBrowserContext();
  t.after(() => context.close());
  return GamePage.open(context, server.address);
}

// Each line in the order given, others between them allowed.
function assertInOrder(lines, expected) {
  let at = 0;
  for (const line of expected) {
    const found = lines.indexOf(line, at);
    assert.ok(found >= 0, `"${line}" is not logged after line ${at}`);
    at = found + 1;
  }
}

function assertNothingWentWrong(game) {
  assert.deepEqual(game.errors(), [], "console errors");
  assert.deepEqual(game.exceptions, [], "uncaught exceptions");
  assert.deepEqual(game.failedRequests, [], "failed requests");
}

// The text of a file in the page's IndexedDB folder, or null.
function storedFile(game, file) {
  return game.page.evaluate(path => new Promise(resolve => {
    const opening = indexedDB.open("/home/web_user/Documents");
    opening.onerror = () => resolve(null);
    opening.onsuccess = () => {
      const database = opening.result;
      if (!database.objectStoreNames.contains("FILE_DATA"))
        return resolve(null);
      const reading = database.transaction("FILE_DATA").objectStore("FILE_DATA").get(path);
      reading.onsuccess = () => resolve(reading.result ? new TextDecoder().decode(reading.result.contents) : null);
      reading.onerror = () => resolve(null);
    };
  }), file);
}

async function waitForStoredLine(game, file, index, value, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const text = await storedFile(game, file);
    if (text && text.split("\n").at(index) === value)
      return;
    if (Date.now() > deadline)
      throw new Error(`line ${index + 1} of ${file} in IndexedDB is not "${value}": ${JSON.stringify(text)}`);
    await new Promise(resolve => setTimeout(resolve, 50));
  }
}

test("the page starts the game up to the settled main menu, with no error", {timeout: 60000}, async t => {
  const game = await openGame(t);
  await game.waitForScene("Main Menu", 1);
  assertInOrder(game.lines(), [
    "Velmora Log File  Version 1.0.1",
    "No settings file yet, the defaults are used.",
    "GLFW loaded correctly",
    "GLFW window created correctly",
    "glad loaded correctly",
    "SDL_INIT_AUDIO Successful",
    "Finished loading Scene \"Loading\"",
    "Finished loading Scene \"Main Menu\"",
    "Finished transitioning out for Scene \"Loading\"",
    "Finished transitioning in for Scene \"Main Menu\"",
  ]);
  // The system report comes from the browser, the program folder is the page's.
  const report = game.lines().slice(2, 6);
  assert.match(report[0], /^OS: Web browser, Mozilla\/5\.0 .*Chrome\/\d+/);
  assert.match(report[1], /^Processor: WebAssembly, \d+ logical processors$/);
  assert.match(report[2], /^Ram: \d+ MB Total, \d+ MB Free$/);
  assert.ok(game.lines().includes("Found file path of program.  Absolute path to folder is being used."));
  assert.ok(game.lines().includes("Version: OpenGL ES 3.0 (WebGL 2.0 (OpenGL ES 3.0 Chromium))"));
  const page = await game.page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const menu = new MouseEvent("contextmenu", {bubbles: true, cancelable: true, button: 2});
    return {
      focused: document.activeElement === canvas,
      contextMenuShown: canvas.dispatchEvent(menu),
      canvas: [canvas.width, canvas.height],
      window: [innerWidth, innerHeight],
      icon: document.querySelector("link[rel~='icon']").href.slice(0, 22),
    };
  });
  assert.deepEqual(page, {focused: true, contextMenuShown: false, canvas: [1280, 720], window: [1280, 720],
                          icon: "data:image/png;base64,"});
  assertNothingWentWrong(game);
});

// The column of the ships' starting line, in page pixels of the 1280 × 720 page.
const startingLine = {x: 270, y: 80, width: 80, height: 600};

test("real clicks and keys play into a round and back to New Game by defeat", {timeout: 120000}, async t => {
  const context = await browser.createBrowserContext();
  t.after(() => context.close());
  const game = await GamePage.open(context, server.address, hardOnCrossing);
  await game.waitForScene("Main Menu", 1);
  await game.enterRoundOnCrossing();

  // Each group lined up by a right drag and sent at its turret, then all ships selected by key
  // and by a left drag: the round starts once every ship has both orders, and the ships leave
  // their starting line.
  const waiting = Buffer.from(await game.page.screenshot());
  await game.orderGroup(1);
  await game.orderGroup(2);
  await game.key("3");
  await game.drag({x: -600, y: 400}, {x: 300, y: -450});
  await game.waitForPicture(picture => brightness(picture, startingLine) < brightness(waiting, startingLine) * 0.7);

  await game.clickToScene(points.topHudMenu, "In Game Menu");
  await game.clickToScene(points.inGameSurrender, "Surrender");
  await game.clickToScene(points.surrenderConfirm, "Defeat");
  await game.clickToScene(points.defeatNext, "New Game");
  assertNothingWentWrong(game);
});

test("a volume set on the settings screen is there again after a reload", {timeout: 120000}, async t => {
  const game = await openGame(t);
  const musicSliderAt = value => ({x: points.settingsPanel.x + 81 + Math.round(value * 307),
                                   y: points.settingsPanel.y - 183});
  // The music slider's row (track and percentage) and the sound slider's below it, in page pixels.
  const row = y => ({x: 492, y: Math.round(game.pagePoint({x: 0, y}).y) - 14, width: 300, height: 26});
  const musicRow = row(points.settingsPanel.y - 183), soundRow = row(points.settingsPanel.y - 273);

  await game.waitForScene("Main Menu", 1);
  await game.clickToScene(points.mainMenuSettings, "Settings");
  await game.click(musicSliderAt(0.35));
  await game.moveTo({x: 700, y: -450});
  const before = await game.settledScreenshot();
  await game.clickToScene(points.settingsBack, "Main Menu");
  await game.waitForLine("Settings file saved correctly.");
  await waitForStoredLine(game, settingsFile, 1, "0.35");

  const menus = game.count("Finished transitioning in for Scene \"Main Menu\"");
  await game.page.reload({waitUntil: "load"});
  await game.waitForScene("Main Menu", menus + 1);
  assert.equal(game.count("Settings file loaded."), 1);
  await game.clickToScene(points.mainMenuSettings, "Settings");
  await game.moveTo({x: 700, y: -450});
  const after = await game.settledScreenshot();

  assert.ok(difference(before, after, musicRow) < 0.02, "the music slider shows 35 % as before the reload");
  assert.ok(difference(after, after, musicRow, soundRow) > 0.05, "and not the 100 % of the sound slider");
  assertNothingWentWrong(game);
});

test("Fullscreen asks the browser from the click, and leaving full screen sets the mode back", {timeout: 60000},
     async t => {
  const game = await openGame(t);
  await game.waitForScene("Main Menu", 1);
  await game.clickToScene(points.mainMenuSettings, "Settings");
  await game.click(points.settingsDisplayMode);
  await game.waitForLine("Toggled windowed mode to fullscreen.");
  assert.equal(await game.page.evaluate(() => document.fullscreenElement === document.documentElement), true);
  // What Escape does: the browser leaves full screen by itself.
  await game.page.evaluate(() => document.exitFullscreen());
  await game.waitForLine("Toggled windowed mode to windowed.");
  await game.clickToScene(points.settingsBack, "Main Menu");
  await waitForStoredLine(game, settingsFile, 5, "0");
  assertNothingWentWrong(game);
});

test("the feedback screen's Ok opens the feedback page in a new tab", {timeout: 60000}, async t => {
  const game = await openGame(t);
  const feedbackOk = {x: points.feedbackPanel.x + 370 + 100, y: points.feedbackPanel.y - 201 - 30};
  await game.waitForScene("Main Menu", 1);
  await game.clickToScene(points.mainMenuFeedback, "Feedback");
  const opened = game.page.browserContext().waitForTarget(target => target.url() === feedbackPage, {timeout: 10000});
  await game.click(feedbackOk);
  await opened;
  assertNothingWentWrong(game);
});

test("Quit ends the game, keeps its log and starts it again on request", {timeout: 60000}, async t => {
  const game = await openGame(t);
  await game.waitForScene("Main Menu", 1);
  await game.click(points.mainMenuQuit);
  await game.waitForLine("Reached end of program");
  assertInOrder(game.lines(), ["Main game loop stopped", "Textures deleted", "Mix_CloseAudio successful",
                               "glfwTerminate successful", "Reached end of program"]);
  const ended = await game.page.evaluate(() => document.getElementById("message-text").textContent);
  assert.equal(ended, "Velmora has ended.");
  await waitForStoredLine(game, "/home/web_user/Documents/Velmora/Logs/Log Newest.log", -2, "Reached end of program");

  const menus = game.count("Finished transitioning in for Scene \"Main Menu\"");
  await game.page.click("#again");
  await game.waitForScene("Main Menu", menus + 1);
  assert.match(await storedFile(game, "/home/web_user/Documents/Velmora/Logs/Log Old 1.log"), /Reached end of program\n$/);
  assertNothingWentWrong(game);
});

test("without WebGL the page says so and the log has the desktop's error lines", {timeout: 60000}, async () => {
  const noWebGl = await launchBrowser(["--disable-webgl"]);
  try {
    const game = await GamePage.open(noWebGl, server.address);
    await game.waitForLine("Reached end of program");
    const shown = await game.page.evaluate(() => ({
      message: document.getElementById("message").hidden ? "" : document.getElementById("message-text").textContent,
      canvas: !document.getElementById("canvas").hidden,
    }));
    assert.match(shown.message, /cannot be drawn in this browser: it needs WebGL 2/);
    assert.equal(shown.canvas, false);
    assertInOrder(game.lines(), ["GLFW loaded correctly", "ERROR: GLFW window NOT created correctly",
                                 "ERROR: Problem loading OpenGL", "Reached end of program"]);
    assert.deepEqual(game.exceptions, []);
  } finally {
    await noWebGl.close();
  }
});

test("the settled main menu looks as the desktop build's", {timeout: 120000}, async t => {
  // Both have their wall clock held at this moment, from which the game seeds its random draws
  // (backdrop colours and angles, the star maps), and the pointer at the same place off the menu.
  const start = "2027-01-01 12:00:00", pointer = {x: 1700, y: 950};
  const desktopPicture = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "velmora-desktop-")), "menu.png");
  t.after(() => fs.rmSync(path.dirname(desktopPicture), {recursive: true, force: true}));
  execFileSync("bash", [path.join(import.meta.dirname, "desktop-main-menu.sh"), desktopPicture, start,
                        String(pointer.x), String(pointer.y)], {stdio: "inherit"});

  const context = await browser.createBrowserContext();
  t.after(() => context.close());
  const page = await context.newPage();
  await page.setViewport({width: 1920, height: 1080, deviceScaleFactor: 1});
  await page.evaluateOnNewDocument(heldAt => { Date.now = () => heldAt; }, Date.parse(start.replace(" ", "T") + "Z"));
  const game = new GamePage(page);
  await page.goto(server.address, {waitUntil: "load"});
  await game.waitForScene("Main Menu", 1);
  await page.mouse.move(pointer.x, pointer.y);
  const browserPicture = await game.settledScreenshot();

  const change = difference(browserPicture, desktopPicture);

  assert.ok(change < 0.01, `the pictures differ by ${(change * 100).toFixed(2)} % of the colour range`);
  assertNothingWentWrong(game);
});
