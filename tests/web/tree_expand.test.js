// Opening a folder of the browser's tree on the page is recorded as the
// script's tree-expand, so that the session's script replays to the files
// below it (the browser may list a folder only when it is opened).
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

test("a folder opened on the page is recorded and replays", { timeout: 120000 }, async () => {
  const folder = path.join(out, "web-tree-expand");
  fs.mkdirSync(out, { recursive: true });
  const setupLines = "reset\n" +
    `host-folder 9 ${out}/web-tree-expand-settings\n` +
    `file-write ${out}/web-tree-expand-settings/dropkit.ini "[UI]\\nUse Thumbnails=1\\n` +
    `[Object Directories]\\nCount=1\\nDIR_0=Z:${process.env.ZT_EXAMPLES}/chessboard\\n"\n` +
    "create-pick Drag\n";
  const setup = path.join(out, "web-tree-expand-setup.zs");
  fs.writeFileSync(setup, setupLines);
  const session = zp.startHost(setup, folder, []);
  const browser = await zp.launch(chromium);
  let recorded;
  try {
    const page = await browser.newPage({ viewport: { width: 1900, height: 1100 } });
    await page.goto(await session.address);
    let state = await zp.waitFor(page, "the tree's folder row",
      s => (zp.control(s, "panel", TREE) || { items: [] }).items.some(i => i.path === "chessboard"));
    await zp.settled(page);
    const row = zp.control(state, "panel", TREE).items.find(i => i.path === "chessboard");
    // The item's button, left of its picture.
    const at = await zp.pagePoint(page, "panel", row.x - 46, row.y + Math.floor(row.height / 2));
    await page.mouse.click(at.x, at.y);
    state = await zp.waitFor(page, "the opened folder's files",
      s => zp.control(s, "panel", TREE).items.some(i => i.path === "chessboard/left07.jpg"));
    await zp.settled(page);
    await page.screenshot({ path: path.join(out, "web-tree-expand.png"), fullPage: true });
    recorded = state.script;
    assert.ok(recorded.includes(`tree-expand "Object List" ${TREE} chessboard`), recorded.join("\n"));
  } finally {
    await browser.close();
    session.host.kill("SIGTERM");
    await session.ended;
  }
  // The recorded lines after the start script reach the file.
  const replay = path.join(out, "web-tree-expand-replay.zs");
  fs.writeFileSync(replay, setupLines + recorded.filter(l => l.startsWith("tree-")).join("\n") +
    `\ntree-select "Object List" ${TREE} chessboard/left07.jpg\n`);
  execFileSync(process.env.ZT_ZHOST, ["--plugins", process.env.ZT_PLUGINS, "--script", replay]);
});
