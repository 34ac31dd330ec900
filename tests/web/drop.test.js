// A drag of an image from the browser's tree onto a box, on the page: a
// press on the tree's row, moves with the button held out of the panel
// and over the view (the plug-in takes the tree's drag and hands the mouse
// to the view), and the release over the box's front face. The box takes
// the image as its material: the scene saved from the page and opened
// again by a script says so.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const { chromium } = require("playwright-core");
const zp = require("./zhost_page.js");

const out = process.env.ZT_OUT;
const TREE = 1261;
const ITEM = "chessboard/left07.jpg";

test("an image dragged from the tree onto a box", { timeout: 120000 }, async () => {
  const folder = path.join(out, "web-drop");
  const session = zp.startHost(path.join(__dirname, "drop_setup.zs"), folder, []);
  const browser = await zp.launch(chromium);
  try {
    const page = await browser.newPage({ viewport: { width: 1900, height: 1100 } });
    await page.goto(await session.address);
    let state = await zp.waitFor(page, "the tree's image row",
      s => (zp.control(s, "panel", TREE) || { items: [] }).items.some(i => i.path === ITEM));
    await zp.settled(page);
    const item = zp.control(state, "panel", TREE).items.find(i => i.path === ITEM);
    const from = await zp.pagePoint(page, "panel", item.x + 10, item.y + Math.floor(item.height / 2));
    const to = await zp.pagePoint(page, "view0", 320, 265);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(from.x + 12, from.y + 12, { steps: 3 });
    await page.mouse.move(to.x, to.y, { steps: 10 });
    await page.screenshot({ path: path.join(out, "web-drop-1-dragging.png"), fullPage: true });
    await page.mouse.up();
    state = await zp.waitFor(page, "the drop", s => s.script.some(l => l.startsWith("tree-drop")));
    assert.strictEqual(state.script[state.script.length - 1], `tree-drop "Object List" 1261 ${ITEM} Perspective 320 265`);
    await zp.settled(page);
    await page.screenshot({ path: path.join(out, "web-drop-2-dropped.png"), fullPage: true });

    // Saved from the page, opened by a script: the box has the material.
    await page.fill("#savename", "dropped.ztx");
    await page.click("#save");
    await zp.waitFor(page, "the save", s => s.files.some(f => f.name.endsWith("dropped.ztx")));
    const check = path.join(folder, "check.zs");
    fs.writeFileSync(check, `open ${path.join(folder, "dropped.ztx")}\nmaterial-print wall material\n`);
    const printed = execFileSync(process.env.ZT_ZHOST, ["--plugins", process.env.ZT_PLUGINS, "--script", check])
      .toString();
    assert.match(printed, /left07\.jpg/);
  } finally {
    await browser.close();
    session.host.kill("SIGTERM");
    await session.ended;
  }
});
