// The main job's camera match done in the browser as a person does it: the
// photograph opened from the page's file list as the view's background,
// then for each point its row clicked in the "CamPoint Info" list, "Assign
// Position" pressed, its corner clicked in the view and the button pressed
// again; then "Modify Camera". The solved camera and its error show on the
// page. Screenshots of each state land in ZT_OUT.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const { chromium } = require("playwright-core");
const zp = require("./zhost_page.js");

const examples = process.env.ZT_EXAMPLES;
const out = process.env.ZT_OUT;
const corners = require(path.join(examples, "chessboard", "left07-corners.json")).corners;

const LIST = 1034, ASSIGN = 1018, MODIFY_CAMERA = 1023, ERROR_FIELD = 1020, PIXEL_X = 3028;

// Rolls the list with the wheel until the row shows; answers the state then.
async function showRow(page, state, row) {
  for (let turns = 0; turns < 40; ++turns) {
    const list = zp.control(state, "panel", LIST);
    const visible = Math.floor(list.height / list.rowHeight);
    if (row >= list.top && row < list.top + visible) return state;
    const at = await zp.pagePoint(page, "panel", list.x + 20, list.y + 10);
    await page.mouse.move(at.x, at.y);
    await page.mouse.wheel(0, row < list.top ? -100 : 100);
    const before = list.top;
    state = await zp.waitFor(page, "the list to roll", s => zp.control(s, "panel", LIST).top !== before);
  }
  throw new Error("the list never showed row " + row);
}

test("the camera match by clicks on the page", { timeout: 240000 }, async () => {
  const session = zp.startHost(path.join(__dirname, "camera_match_setup.zs"), path.join(out, "web-camera-match"),
    [path.join(examples, "chessboard", "left07.jpg")]);
  const browser = await zp.launch(chromium);
  try {
    const page = await browser.newPage({ viewport: { width: 1900, height: 1100 } });
    await page.goto(await session.address);
    let state = await zp.waitFor(page, "the views and the panel", s => zp.control(s, "panel", LIST));
    assert.strictEqual(zp.control(state, "panel", LIST).rows, 54);

    // The photograph, chosen from the page's list of files.
    const option = await page.locator("#files option", { hasText: "left07.jpg" }).first().getAttribute("value");
    await page.selectOption("#files", option);
    await page.click("#background");
    state = await zp.waitFor(page, "the background line", s => s.script.some(l => l.startsWith("viewport-background")));
    await zp.settled(page);
    await page.screenshot({ path: path.join(out, "web-camera-match-1-photograph.png"), fullPage: true });

    for (let i = 0; i < corners.length; ++i) {
      state = await showRow(page, state, i);
      const list = zp.control(state, "panel", LIST);
      await zp.clickPart(page, "panel", list.x + 20, list.y + (i - list.top) * list.rowHeight + list.rowHeight / 2);
      state = await zp.waitFor(page, "row " + i + " selected", s => zp.control(s, "panel", LIST).selection === i);
      await zp.clickControl(page, state, "panel", ASSIGN);
      const [x, y] = corners[i].pixel;
      await zp.clickPart(page, "view0", Math.round(x), Math.round(y));
      await zp.clickControl(page, state, "panel", ASSIGN);
      if (i === 26) {
        await zp.waitFor(page, "half the points", s => s.script.filter(l => l.startsWith("click ")).length === 27);
        await zp.settled(page);
        await page.screenshot({ path: path.join(out, "web-camera-match-2-half.png"), fullPage: true });
      }
    }
    state = await zp.waitFor(page, "every point clicked", s => s.script.filter(l => l.startsWith("click ")).length === 54);
    await zp.clickControl(page, state, "panel", MODIFY_CAMERA);
    state = await zp.waitFor(page, "the solved camera", s => s.selection.some(l => l.includes("3.48")));
    await zp.settled(page);
    await page.screenshot({ path: path.join(out, "web-camera-match-3-solved.png"), fullPage: true });

    // The solved camera as the main job prints it, and its error in the
    // utility's field, both on the page.
    const camera = state.selection.find(l => l.startsWith("Camera01"));
    assert.match(camera, /position 3\.48\d\d -4\.51\d\d -13\.1[01]\d\d/);
    assert.match(camera, /fov 67\.8\d\d\d/);
    assert.strictEqual(zp.control(state, "panel", ERROR_FIELD).text, "0.68");
    assert.match(await page.locator("#selection").innerText(), /Camera01: position 3\.48/);
    // The session's script: what the clicks amount to.
    assert.ok(state.script.includes('button-press "CamPoint Info" 1018'));
    assert.ok(state.script.includes("click Perspective " + corners[0].pixel.map(Math.round).join(" ")));
    assert.ok(state.script.includes("button-click Lensfit 1023"));

    // The selected point's pixel spinner dragged: its marker moves in the
    // view while the button is still held.
    await zp.settled(page);
    state = await page.evaluate(() => window.ztState);
    const viewBefore = zp.part(state, "view0").version;
    const spinner = zp.control(state, "panel", PIXEL_X);
    const grip = await zp.pagePoint(page, "panel", spinner.x + 5, spinner.y + 8);
    await page.mouse.move(grip.x, grip.y);
    await page.mouse.down();
    await page.mouse.move(grip.x, grip.y - 20, { steps: 5 });
    await zp.waitFor(page, "the marker to follow the drag", s => zp.part(s, "view0").version > viewBefore);
    await zp.settled(page);
    await page.screenshot({ path: path.join(out, "web-camera-match-4-dragging.png"), fullPage: true });
    await page.mouse.up();
    await zp.waitFor(page, "the drag's end", s => s.script.some(l => l.startsWith('spinner-release "CamPoint Info" 3028')));

    await page.click("#quit");
    const ended = await session.ended;
    assert.strictEqual(ended.code, 0, session.errors());
  } finally {
    await browser.close();
    session.host.kill("SIGTERM");
  }
});
