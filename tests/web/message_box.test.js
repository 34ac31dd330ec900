// A message box answered by a click on the page: with the photograph's
// aspect following the view, a click that assigns a point's position asks
// whether to fix it. The box shows as a dialog over the page, the rest of
// the page waits, and a click on "Yes" answers it: the aspect is fixed, so
// the next click asks nothing. Then keys typed into a spinner's field and
// a drag of the spinner.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const { chromium } = require("playwright-core");
const zp = require("./zhost_page.js");

const out = process.env.ZT_OUT;
const ASSIGN = 1018, ITERATIONS_FIELD = 1025, ITERATIONS_SPINNER = 1026;

test("a message box answered by a click; keys and a drag on a spinner", { timeout: 120000 }, async () => {
  const session = zp.startHost(path.join(__dirname, "message_box_setup.zs"), path.join(out, "web-message-box"), []);
  const browser = await zp.launch(chromium);
  try {
    const page = await browser.newPage({ viewport: { width: 1900, height: 1100 } });
    await page.goto(await session.address);
    let state = await zp.waitFor(page, "the utility", s => zp.control(s, "panel", ASSIGN));
    await zp.clickControl(page, state, "panel", ASSIGN);
    await zp.clickPart(page, "view0", 100, 100);
    state = await zp.waitFor(page, "the message box", s => s.dialog);
    const box = state.parts.find(p => p.kind === "window");
    assert.strictEqual(box.title, "Lensfit Warning");
    assert.match(box.controls.map(c => c.text).join("|"), /aspect ratio should be set to that of the renderer/);
    await zp.settled(page);
    await page.screenshot({ path: path.join(out, "web-message-box-1-asked.png"), fullPage: true });

    // The page waits for the box: the panel lies under the dialog's shade.
    const button = zp.control(state, "panel", ASSIGN);
    const at = await zp.pagePoint(page, "panel", button.x + 5, button.y + 5);
    assert.strictEqual(await page.evaluate(p => document.elementFromPoint(p.x, p.y).id, at), "overlay");

    await zp.clickControl(page, state, box.name, 6 /* IDYES */);
    state = await zp.waitFor(page, "the box to close", s => !s.dialog && s.script.includes("msgbox-answer yes"));
    assert.deepStrictEqual(state.script.slice(-3),
      ['button-press "CamPoint Info" 1018', "msgbox-answer yes", "click Perspective 100 100"]);
    await zp.settled(page);
    await page.screenshot({ path: path.join(out, "web-message-box-2-answered.png"), fullPage: true });

    // Fixed: the next click asks nothing.
    await zp.clickPart(page, "view0", 120, 110);
    state = await zp.waitFor(page, "the second click", s => s.script.includes("click Perspective 120 110"));
    assert.strictEqual(state.dialog, false);
    assert.strictEqual(state.script.filter(l => l.startsWith("msgbox-answer")).length, 1);

    // Keys go to the field clicked into: the first replaces its text, Enter
    // gives the spinner the value, and a spinner drags up to raise it.
    await zp.clickControl(page, state, "panel", ITERATIONS_FIELD);
    await page.keyboard.type("25x");
    await page.keyboard.press("Backspace");
    await page.keyboard.type("0");
    await page.keyboard.press("Enter");
    state = await zp.waitFor(page, "the typed value", s => s.script.includes("spinner-type Lensfit 1026 250"));
    assert.strictEqual(zp.control(state, "panel", ITERATIONS_FIELD).text, "250");
    const spinner = zp.control(state, "panel", ITERATIONS_SPINNER);
    const grip = await zp.pagePoint(page, "panel", spinner.x + 5, spinner.y + 8);
    await page.mouse.move(grip.x, grip.y);
    await page.mouse.down();
    await page.mouse.move(grip.x, grip.y - 10, { steps: 5 });
    await page.mouse.up();
    state = await zp.waitFor(page, "the spinner's drag", s => s.script.includes("spinner-release Lensfit 1026"));
    assert.strictEqual(zp.control(state, "panel", ITERATIONS_FIELD).text, "260");
    assert.ok(state.script.includes("spinner-drag Lensfit 1026 260"));
  } finally {
    await browser.close();
    session.host.kill("SIGTERM");
    await session.ended;
  }
});
