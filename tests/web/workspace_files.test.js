// The rest of a person's day on the page, from an empty scene without a
// set-up script: a box made with the command line, "Drag" picked from the
// Create tab, the tree's folder opened by a double click, an image dragged
// onto the box (its picture follows the pointer), the drop undone from the
// Edit menu, the scene saved under a refused and then a good name, New,
// and the saved scene opened again from the file list. The session's
// script then replays as written, and Quit leaves a page that says the
// host has ended.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const fs = require("node:fs");
const { spawnSync } = require("node:child_process");
const { chromium } = require("playwright-core");
const zp = require("./zhost_page.js");

const out = process.env.ZT_OUT;
const TREE = 1261;
const ITEM = "chessboard/left07.jpg";

// Runs a line from the command line; resolves once its echo (and, for a
// line that prints, what it printed) shows in the output, or the page
// refused it.
async function typeLine(page, line, prints = false) {
  const before = await page.evaluate(() => window.ztState.output.length);
  await page.fill("#command", line);
  await page.press("#command", "Enter");
  return zp.waitFor(page, "the line " + line, s => {
    const at = s.output.lastIndexOf("> " + line);
    return (at >= before && s.output.length - at > (prints ? 1 : 0)) || s.notice !== "";
  });
}

async function shot(page, name) {
  await zp.settled(page);
  await page.screenshot({ path: path.join(out, `web-workspace-files-${name}.png`) });
}

function treeItem(state, itemPath) {
  return (zp.control(state, "panel", TREE) || { items: [] }).items.find(i => i.path === itemPath);
}

test("a drop, undo, save, new and open from an empty page", { timeout: 120000 }, async () => {
  const folder = path.join(out, "web-workspace-files");
  const settings = path.join(out, "web-workspace-files-settings");
  fs.mkdirSync(settings, { recursive: true });
  fs.writeFileSync(path.join(settings, "dropkit.ini"), "[UI]\nUSETHUMBNAILS=0\n[Object Directories]\nCount=1\n" +
    `DIR_0=Z:${process.env.ZT_EXAMPLES}/chessboard\n`);
  const hostArgs = ["--folder", `9=${settings}`];
  const session = zp.startHost(null, folder, [], hostArgs);
  const browser = await zp.launch(chromium);
  try {
    const page = await browser.newPage({ viewport: { width: 1366, height: 768 } });
    page.setDefaultTimeout(15000);
    await page.goto(await session.address);
    await zp.waitFor(page, "the empty page", s => s.workspace && s.parts.length === 5);

    // The command line: any script line, its output shown, the line kept
    // in the session's script; a line that names a file is refused.
    for (const line of ["create Box wall 0 0 0", "set wall length 60", "set wall width 60", "set wall height 20",
      "viewport-view Perspective perspective 0 -200 120 0 0 0 45"])
      await typeLine(page, line);
    let state = await typeLine(page, "node-count", true);
    assert.strictEqual(state.output[state.output.length - 1], "1");
    assert.ok(state.script.includes("set wall height 20"));
    state = await typeLine(page, "file-write /tmp/web-workspace-files.txt hello");
    assert.match(state.notice, /reads or writes a file by name/);
    assert.ok(!state.script.some(l => l.startsWith("file-write")));
    assert.ok(!fs.existsSync("/tmp/web-workspace-files.txt"));

    // "Drag" from the Create tab; its tree's folder opened by a double click.
    await page.click("#tab-create");
    await page.selectOption("#category", "Basic");
    await page.click("#tab-body button:text-is('Drag')");
    state = await zp.waitFor(page, "the tree's folder", s => treeItem(s, "chessboard"));
    // The drop's own mode is current: neither Select nor Move is down.
    assert.strictEqual(state.workspace.mode, "other");
    assert.strictEqual(await page.locator("#modes [aria-pressed=true]").count(), 0);
    const folderRow = treeItem(state, "chessboard");
    const at = await zp.pagePoint(page, "panel", folderRow.x + 10, folderRow.y + Math.floor(folderRow.height / 2));
    await page.mouse.dblclick(at.x, at.y);
    state = await zp.waitFor(page, "the tree's image row", s => treeItem(s, ITEM));
    assert.ok(state.script.includes('tree-expand "Object List" 1261 chessboard'), state.script.join("\n"));

    // The folder's thumbnails are made by a worker; a drag that starts
    // before they came takes no picture (a slow build shows it).
    await typeLine(page, "wait-threads");

    // The drag: the item's picture under the pointer until the release.
    await zp.settled(page);
    state = await page.evaluate(() => window.ztState);
    const item = treeItem(state, ITEM);
    const from = await zp.pagePoint(page, "panel", item.x + 10, item.y + Math.floor(item.height / 2));
    const to = await zp.pagePoint(page, "view0", 320, 265);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(from.x + 12, from.y + 12, { steps: 3 });
    await page.mouse.move(to.x, to.y, { steps: 10 });
    // The picture shows once the host has begun the drag, which a loaded
    // machine may take a moment to tell the page.
    let picture = null;
    for (const start = Date.now(); Date.now() - start < 10000;) {
      picture = await page.locator("#dragpicture").boundingBox();
      if (picture && Math.abs(picture.x - to.x) < 20 && Math.abs(picture.y - to.y) < 20) break;
      await page.waitForTimeout(50);
    }
    await page.screenshot({ path: path.join(out, "web-workspace-files-1-dragging.png") });
    assert.ok(picture && Math.abs(picture.x - to.x) < 20 && Math.abs(picture.y - to.y) < 20,
      "the dragged picture at " + JSON.stringify(picture) + ", the pointer at " + JSON.stringify(to));
    await page.mouse.up();
    assert.ok(!(await page.locator("#dragpicture").isVisible()));
    state = await zp.waitFor(page, "the drop", s => s.script.some(l => l.startsWith("tree-drop")));
    const dropped = state.workspace.undo;
    assert.ok(dropped !== "" && dropped !== "Create", "the drop's step: " + dropped);
    await shot(page, "2-dropped");

    // Undone from the Edit menu, which names the step.
    await page.click("#menu-edit");
    assert.strictEqual(await page.locator("#menu-undo").innerText(), "Undo " + dropped);
    await page.click("#menu-undo");
    state = await zp.waitFor(page, "the undo", s => s.workspace.redo === dropped);
    await shot(page, "3-undone");

    // Saved: a name the host refuses says so on the page; a plain one saves.
    await page.fill("#savename", "my scene.ztx");
    await page.click("#save");
    state = await zp.waitFor(page, "the refusal", s => s.notice.includes("refused"));
    assert.match(await page.locator("#notice").innerText(), /"my scene\.ztx" is refused/);
    await page.fill("#savename", "boxed.ztx");
    await page.click("#save");
    state = await zp.waitFor(page, "the save", s => s.files.some(f => f.name === "boxed.ztx"));
    assert.ok(state.script.includes('save "boxed.ztx"'), state.script.join("\n"));
    assert.strictEqual(state.workspace.scene, "boxed.ztx");

    // New, then the saved scene opened from the list.
    await page.click("#menu-file");
    await page.click(".menu-items button[data-command=new]");
    state = await typeLine(page, "node-count", true);
    assert.strictEqual(state.output[state.output.length - 1], "0");
    const option = await page.locator("#files option", { hasText: "boxed.ztx" }).first().getAttribute("value");
    await page.selectOption("#files", option);
    await page.click("#menu-file");
    await page.click(".menu-items button[data-command=open]");
    state = await zp.waitFor(page, "the open", s => s.script.some(l => l.startsWith("open ")));
    state = await typeLine(page, "node-count", true);
    assert.strictEqual(state.output[state.output.length - 1], "1");
    await shot(page, "4-opened");

    // A click selects the box; in the Move mode a drag moves it.
    await page.click("#mode-select");
    await zp.clickPart(page, "view0", 320, 250);
    state = await zp.waitFor(page, "the box selected", s => s.selection.some(l => l.startsWith("wall:")));
    await page.click("#mode-move");
    await zp.waitFor(page, "the move mode", s => s.workspace.mode === "move" && /move/.test(s.workspace.prompt));
    // Away from the click, so the press is not taken for its second.
    const grab = await zp.pagePoint(page, "view0", 330, 250), drop = await zp.pagePoint(page, "view0", 390, 250);
    await page.mouse.move(grab.x, grab.y);
    await page.mouse.down();
    await page.mouse.move(drop.x, drop.y, { steps: 5 });
    await page.mouse.up();
    state = await zp.waitFor(page, "the move", s => s.workspace.undo === "Move");
    const movedTo = Number(state.selection[0].match(/^wall: position (\S+)/)[1]);
    assert.ok(movedTo > 5, state.selection[0]);
    assert.ok(state.script.includes("drag Perspective 330 250 390 250"), state.script.join("\n"));
    await page.click("#mode-select");

    // Delete from the Edit menu; Ctrl+Z brings the box back.
    await page.click("#menu-edit");
    await page.click("#menu-delete");
    state = await typeLine(page, "node-count", true);
    assert.strictEqual(state.output[state.output.length - 1], "0");
    assert.ok(state.script.includes("delete wall"));
    // The keys go to the page, not to the command line last typed into.
    await page.evaluate(() => document.activeElement && document.activeElement.blur());
    await page.keyboard.press("Control+z");
    await zp.waitFor(page, "the box back", s => s.workspace.redo === "Delete");
    state = await typeLine(page, "node-count", true);
    assert.strictEqual(state.output[state.output.length - 1], "1");

    // A right drag orbits the view, a middle drag pans it.
    for (const [button, line] of [["right", "viewport-orbit Perspective"], ["middle", "viewport-pan Perspective"]]) {
      const version = zp.part(state, "view0").version;
      const c = await zp.pagePoint(page, "view0", 320, 240);
      await page.mouse.move(c.x, c.y);
      await page.mouse.down({ button });
      await page.mouse.move(c.x + 30, c.y + 10, { steps: 4 });
      await page.mouse.up({ button });
      state = await zp.waitFor(page, line, s => s.script.some(l => l.startsWith(line)) &&
        zp.part(s, "view0").version > version);
    }
    await shot(page, "5-orbited");

    // The session's script replays as written, the drop among it.
    const replay = path.join(folder, "replay.zs");
    fs.writeFileSync(replay, state.script.join("\n") + "\n");
    const run = spawnSync(process.env.ZT_ZHOST, ["--plugins", process.env.ZT_PLUGINS, ...hostArgs, "--script", replay],
      { cwd: folder, encoding: "utf8" });
    assert.strictEqual(run.status, 0, state.script.join("\n") + "\n" + run.stdout + run.stderr);

    await page.click("#quit");
    await page.locator("#ended").waitFor();
    assert.match(await page.locator("#ended").innerText(), /host has ended/);
    assert.strictEqual((await session.ended).code, 0);
    await page.screenshot({ path: path.join(out, "web-workspace-files-6-ended.png") });
  } finally {
    await browser.close();
    session.host.kill("SIGTERM");
    await session.ended;
  }
});
