// A camera match done on the page from an empty scene, without a set-up
// script, as a person does it at a 1366 x 768 screen: six CamPoints typed
// into the Keyboard Entry rollup of the Create tab, Lensfit opened from the
// Utilities tab, the photograph put behind the view from the file list,
// each point's corner clicked, Create Camera, and the view looking through
// the new camera, which shows the markers on the photograph's corners.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const { chromium } = require("playwright-core");
const zp = require("./zhost_page.js");

const examples = process.env.ZT_EXAMPLES;
const out = process.env.ZT_OUT;
const corners = require(path.join(examples, "chessboard", "left07-corners.json")).corners;
// The board's four corners and two inside: no three of them on a line.
const POINTS = [0, 8, 45, 53, 22, 38].map(i => corners[i]);

const X_EDIT = 3019, Y_EDIT = 3021, KEYBOARD_CREATE = 1002;
const LIST = 1034, ASSIGN = 1018, CREATE_CAMERA = 1024, ERROR_FIELD = 1020;

// Types a value into a spinner's field as a person does: a click into the
// field, the keys, Enter.
async function typeInto(page, state, id, value) {
  await zp.clickControl(page, state, "panel", id);
  await page.keyboard.type(String(value));
  await page.keyboard.press("Enter");
}

async function shot(page, name) {
  await zp.settled(page);
  await page.screenshot({ path: path.join(out, `web-workspace-match-${name}.png`) });
}

test("a camera match from an empty page", { timeout: 120000 }, async () => {
  const session = zp.startHost(null, path.join(out, "web-workspace-match"),
    [path.join(examples, "chessboard", "left07.jpg")]);
  const browser = await zp.launch(chromium);
  try {
    const page = await browser.newPage({ viewport: { width: 1366, height: 768 } });
    page.setDefaultTimeout(15000);
    await page.goto(await session.address);
    let state = await zp.waitFor(page, "the empty page", s => s.workspace && s.parts.length === 5);
    assert.deepStrictEqual(state.selection, []);
    assert.strictEqual(state.script.length, 0);
    await shot(page, "1-empty");

    // Create: the plug-in's category and its class, offered because the
    // plug-in registered them.
    await page.click("#tab-create");
    await page.selectOption("#category", "Lensfit");
    await page.click("#tab-body button:text-is('CamPoint')");
    state = await zp.waitFor(page, "the Keyboard Entry rollup", s => zp.control(s, "panel", KEYBOARD_CREATE));
    assert.match(await page.locator("#prompt").innerText(), /create a CamPoint/);
    for (const p of POINTS) {
      const before = state.script.filter(l => l.startsWith("button-press")).length;
      await typeInto(page, state, X_EDIT, p.column);
      await typeInto(page, state, Y_EDIT, p.row);
      await zp.clickControl(page, state, "panel", KEYBOARD_CREATE);
      state = await zp.waitFor(page, "a point created",
        s => s.script.filter(l => l.startsWith("button-press")).length === before + 1);
    }
    assert.ok(state.script.includes('spinner-type "Keyboard Entry" 3022 5'), state.script.join("\n"));
    await shot(page, "2-points");

    // Utilities: Lensfit, whose list shows the six points.
    await page.click("#tab-utilities");
    await page.click("#tab-body button:text-is('Lensfit')");
    state = await zp.waitFor(page, "the utility's list", s => (zp.control(s, "panel", LIST) || {}).rows === 6);
    const option = await page.locator("#files option", { hasText: "left07.jpg" }).first().getAttribute("value");
    await page.selectOption("#files", option);
    await page.click("#menu-file");
    await page.click("#menu-background");
    state = await zp.waitFor(page, "the photograph", s => s.script.some(l => l.startsWith("viewport-background")));
    // A file of the working folder is named from there, not by an absolute path.
    assert.ok(state.script.includes('viewport-background active "left07.jpg" 2'), state.script.join("\n"));

    for (let i = 0; i < POINTS.length; ++i) {
      const list = zp.control(state, "panel", LIST);
      await zp.clickPart(page, "panel", list.x + 20, list.y + (i - list.top) * list.rowHeight + list.rowHeight / 2);
      state = await zp.waitFor(page, "row " + i + " selected", s => zp.control(s, "panel", LIST).selection === i);
      await zp.clickControl(page, state, "panel", ASSIGN);
      await zp.waitFor(page, "the pick mode", s => s.workspace.prompt.includes("pick"));
      if (i === 0) {
        // The plug-in's own cursor, set as the pointer crosses the view, is
        // the view's cursor on the page.
        const over = await zp.pagePoint(page, "view0", 100, 100);
        await page.mouse.move(over.x, over.y, { steps: 3 });
        await zp.waitFor(page, "the pick cursor", s => (s.workspace.cursorImage || "").startsWith("data:image/png"));
        const cursor = await page.locator("#part-view0").evaluate(img => getComputedStyle(img).cursor);
        assert.match(cursor, /^url\("data:image\/png;base64,[^"]+"\) 16 16, crosshair$/);
      }
      const [x, y] = POINTS[i].pixel;
      await zp.clickPart(page, "view0", Math.round(x), Math.round(y));
      state = await zp.waitFor(page, "point " + i + " assigned", s => s.workspace.undo === "Assign Point" &&
        s.script.filter(l => l.startsWith("click ")).length === i + 1);
      await zp.clickControl(page, state, "panel", ASSIGN);
    }
    // The Edit menu names the step it undoes.
    await page.click("#menu-edit");
    assert.strictEqual(await page.locator("#menu-undo").innerText(), "Undo Assign Point");
    await page.keyboard.press("Escape");
    await shot(page, "3-assigned");

    state = await zp.waitFor(page, "the last pick's end", s => !s.workspace.prompt.includes("pick"));
    await zp.clickControl(page, state, "panel", CREATE_CAMERA);
    state = await zp.waitFor(page, "the new camera", s => s.workspace.cameras.length === 1);
    assert.strictEqual(state.workspace.undo, "Create Camera");
    const error = Number(zp.control(state, "panel", ERROR_FIELD).text);
    assert.ok(error >= 0 && error < 2, "the camera's error: " + error);

    // The perspective view looks through the camera: the markers lie on
    // the photograph's corners.
    const camera = state.workspace.cameras[0];
    await page.selectOption("figure:has(#part-view0) .look", camera);
    state = await zp.waitFor(page, "the camera view", s => s.workspace.views[0].camera === camera);
    assert.ok(state.script.includes(`viewport-view Perspective camera ${camera}`));
    await shot(page, "4-through-camera");
    // Everything fits the screen: the panel at the right, nothing scrolls.
    const fits = await page.evaluate(() => ({
      width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight,
      panel: document.getElementById("command-panel").getBoundingClientRect().right,
    }));
    assert.ok(fits.width <= 1366 && fits.height <= 768, JSON.stringify(fits));
  } finally {
    await browser.close();
    session.host.kill("SIGTERM");
    await session.ended;
  }
});
