// Another page on this machine (a server on another port of 127.0.0.1, the
// same site to the browser, which so sends it the page's cookie) tries to
// save a scene and to quit the host with no-cors POSTs, and with a form.
// Nothing happens: the host stays, no file is written, and the page's own
// requests still work. The page's address loses its token once loaded.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { chromium } = require("playwright-core");
const zp = require("./zhost_page.js");

const out = process.env.ZT_OUT;

// The other site: one page whose script posts to the host as soon as it
// loads, and tells when its requests are done.
function otherSite(target) {
  const page = `<!DOCTYPE html><html><body><p id="done">working</p>
<form id="form" method="POST" action="${target}/quit" enctype="text/plain" target="sink">
<input name="x" value="y"></form><iframe name="sink"></iframe>
<script>
const save = JSON.stringify({ kind: "save-scene", name: "stolen.ztx" });
Promise.allSettled([
  fetch("${target}/input", { method: "POST", mode: "no-cors", credentials: "include", body: save }),
  fetch("${target}/input", { method: "POST", mode: "no-cors", credentials: "include", body: save,
    headers: { "Content-Type": "text/plain" } }),
  fetch("${target}/quit", { method: "POST", mode: "no-cors", credentials: "include" }),
  fetch("${target}/quit", { method: "POST", credentials: "include", headers: { "X-Zhost-Token": "guess" } }),
]).then(results => {
  document.getElementById("form").submit();
  document.getElementById("done").textContent = "done " + results.map(r => r.status).join(",");
});
</script></body></html>`;
  const server = http.createServer((req, res) => {
    res.writeHead(200, { "Content-Type": "text/html" });
    res.end(page);
  });
  return new Promise(resolve => server.listen(0, "127.0.0.1", () => resolve(server)));
}

test("another local page's POSTs neither save nor quit", { timeout: 120000 }, async () => {
  const folder = path.join(out, "web-other-site");
  const session = zp.startHost(path.join(__dirname, "other_site_setup.zs"), folder, []);
  const browser = await zp.launch(chromium);
  let site = null;
  try {
    const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
    const page = await context.newPage();
    const address = await session.address;
    const response = await page.goto(address);
    assert.strictEqual(response.headers()["referrer-policy"], "no-referrer");
    await zp.waitFor(page, "the page's state", s => s.parts.length > 0);
    const target = new URL(address).origin;
    assert.strictEqual(page.url(), target + "/", "the token stays in the address bar");

    site = await otherSite(target);
    const other = await context.newPage();
    await other.goto(`http://127.0.0.1:${site.address().port}/`);
    await other.waitForFunction(() => document.getElementById("done").textContent.startsWith("done"));
    // The form's navigation lands in its frame.
    await other.waitForTimeout(500);
    await other.screenshot({ path: path.join(out, "web-other-site-1-tried.png") });

    assert.strictEqual(session.host.exitCode, null, "the other page quit the host");
    assert.ok(!fs.existsSync(path.join(folder, "stolen.ztx")), "the other page saved a scene");
    let state = await page.evaluate(() => window.ztState);
    assert.ok(!state.script.some(l => l.startsWith("save")), state.script.join(" | "));

    // The page itself still saves and quits.
    await page.fill("#savename", "mine.ztx");
    await page.click("#save");
    state = await zp.waitFor(page, "the page's own save", s => s.script.some(l => l.includes("mine.ztx")));
    assert.ok(fs.existsSync(path.join(folder, "mine.ztx")));
    await page.screenshot({ path: path.join(out, "web-other-site-2-saved.png") });
    await page.click("#quit");
    const ended = await session.ended;
    assert.strictEqual(ended.code, 0);
  } finally {
    if (site) site.close();
    await browser.close();
    session.host.kill("SIGTERM");
    await session.ended;
  }
});
