// Thumbnails that the browser's worker makes show on the page with no
// input: the tree's image rows fill in while the page is left alone, until
// the panel shows the same picture a script draws once the worker ended.
// Big pictures ahead of the row shown keep the worker busy past the page's
// first pictures.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const { chromium } = require("playwright-core");
const zp = require("./zhost_page.js");

const out = process.env.ZT_OUT;
const BIG_PICTURES = 40;

function browserScript(data, cache, tail) {
  return "reset\n" +
    `host-folder 9 ${data}/settings-${cache}\n` +
    `file-write ${data}/settings-${cache}/dropkit.ini "[UI]\\nUSETHUMBNAILS=1\\nNEWCACHE=Z:${data}/${cache}\\n` +
    `[Object Directories]\\nCount=2\\nDIR_0=Z:${data}/big\\nDIR_1=Z:${data}/shown\\n"\n` +
    "create-pick Drag\n" +
    "tree-expand \"Object List\" 1261 shown\n" + tail;
}

function zhost(script) {
  return execFileSync(process.env.ZT_ZHOST, ["--plugins", process.env.ZT_PLUGINS, "--script", script]).toString();
}

// The RGBA bytes of a picture (an element's id, or a PNG's bytes in base64
// on a blank page, which the host page's policy does not let load), over
// the box.
async function pixels(page, box, from) {
  return page.evaluate(async ({ box, from }) => {
    let picture = document.getElementById(from.id);
    if (from.png) {
      picture = new Image();
      await new Promise((resolve, reject) => {
        picture.onload = resolve;
        picture.onerror = reject;
        picture.src = "data:image/png;base64," + from.png;
      });
      if (picture.width !== box.width || picture.height !== box.height) return "size";
    }
    const canvas = document.createElement("canvas");
    canvas.width = box.width;
    canvas.height = box.height;
    const g = canvas.getContext("2d");
    g.drawImage(picture, from.png ? 0 : -box.x, from.png ? 0 : -box.y);
    return Array.from(g.getImageData(0, 0, box.width, box.height).data).join(",");
  }, { box, from });
}

test("thumbnails fill in on the page while it is left alone", { timeout: 180000 }, async () => {
  const data = path.join(out, "web-thumbnails-data");
  fs.rmSync(data, { recursive: true, force: true });
  for (const f of ["big", "shown", "page", "reference"]) fs.mkdirSync(path.join(data, f), { recursive: true });
  const make = path.join(data, "make.zs");
  fs.writeFileSync(make, `viewport-size active 2400 2400\nrender active ${data}/big.png\n`);
  zhost(make);
  for (let i = 0; i < BIG_PICTURES; ++i)
    fs.copyFileSync(path.join(data, "big.png"), path.join(data, "big", `big${String(i).padStart(2, "0")}.png`));
  fs.copyFileSync(path.join(process.env.ZT_EXAMPLES, "chessboard", "left07.jpg"), path.join(data, "shown", "left07.jpg"));

  const reference = path.join(data, "reference.zs");
  fs.writeFileSync(reference, browserScript(data, "reference",
    `wait-threads 60000\nwindow-png "Object List" ${data}/reference.png\n`));
  zhost(reference);
  const wanted = fs.readFileSync(path.join(data, "reference.png")).toString("base64");

  const setup = path.join(data, "page.zs");
  fs.writeFileSync(setup, browserScript(data, "page", ""));
  const session = zp.startHost(setup, path.join(out, "web-thumbnails"), []);
  const browser = await zp.launch(chromium);
  try {
    const page = await browser.newPage({ viewport: { width: 1900, height: 1100 } });
    await page.goto(await session.address);
    const state = await zp.waitFor(page, "the browser's page in the panel",
      s => (zp.part(s, "panel") || { controls: [] }).controls.some(c => c.text === "Object List"));
    const box = zp.part(state, "panel").controls.find(c => c.text === "Object List");
    const blank = await browser.newPage();
    const expected = await pixels(blank, box, { png: wanted });
    assert.notStrictEqual(expected, "size", "the reference is the size of the browser's page");
    const start = Date.now();
    let same = false;
    while (!same && Date.now() - start < 60000) {
      await zp.settled(page);
      same = (await pixels(page, box, { id: "part-panel" })) === expected;
      if (!same) await page.waitForTimeout(100);
    }
    await page.screenshot({ path: path.join(out, "web-thumbnails.png"), fullPage: true });
    assert.ok(same, "the panel never showed the finished thumbnails");
    assert.deepStrictEqual(state.script, [], "the page sent no input");
  } finally {
    await browser.close();
    session.host.kill("SIGTERM");
    await session.ended;
  }
});
