// Helpers of the browser tests: a "zhost --serve" session started on a free
// port, headless Chromium on its page, and a person's clicks on the host's
// pictures. The environment names the programs and folders (CMake sets
// them): ZT_ZHOST, ZT_PLUGINS, ZT_EXAMPLES, ZT_OUT, and ZT_CHROMIUM or a
// chromium on PATH.
"use strict";
const { spawn, execFileSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");

function findChromium() {
  if (process.env.ZT_CHROMIUM) return process.env.ZT_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch { /* not this one */ }
  }
  return null;
}

// Starts the host with a start script (or none, for an empty scene) in a
// scratch folder holding the given files, with any further arguments;
// resolves with the page's address once it is printed.
function startHost(script, folder, files, extra = []) {
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  for (const f of files) fs.copyFileSync(f, path.join(folder, path.basename(f)));
  const host = spawn(process.env.ZT_ZHOST,
    ["--plugins", process.env.ZT_PLUGINS, ...(script ? ["--script", script] : []), ...extra, "--serve", "--port", "0"],
    { cwd: folder, env: process.env, stdio: ["ignore", "pipe", "pipe"] });
  let printed = "", errors = "";
  host.stderr.on("data", d => { errors += d; });
  const address = new Promise((resolve, reject) => {
    host.stdout.on("data", d => {
      printed += d;
      const m = printed.match(/the page is at (http:\/\/\S+)/);
      if (m) resolve(m[1]);
    });
    host.on("exit", code => reject(new Error(`zhost ended (${code}) before serving:\n${printed}\n${errors}`)));
  });
  const ended = new Promise(resolve => host.on("exit", (code, signal) => resolve({ code, signal })));
  return { host, address, ended, output: () => printed, errors: () => errors };
}

async function launch(chromium) {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}

// Polls the page's state until the test holds; fails naming what it waited for.
async function waitFor(page, what, test, timeout = 15000) {
  const start = Date.now();
  for (;;) {
    const state = await page.evaluate(() => window.ztState || null);
    if (state && test(state)) return state;
    if (Date.now() - start > timeout) {
      const said = state ? `; the page's last notice: "${state.notice}", script: ${state.script.slice(-5).join(" | ")}` : "";
      throw new Error("timed out waiting for " + what + said);
    }
    await page.waitForTimeout(20);
  }
}

function part(state, name) {
  return state.parts.find(p => p.name === name);
}

function control(state, partName, id) {
  const p = part(state, partName);
  return p && p.controls.find(c => c.id === id);
}

// A point of a part's picture, on the page: the views scale to the room,
// so a pixel of the picture is found through the picture's shown size.
async function pagePoint(page, partName, x, y) {
  const box = await page.locator("#part-" + partName).boundingBox();
  const size = await page.evaluate(name => {
    const img = document.getElementById("part-" + name);
    return { w: Number(img.dataset.w), h: Number(img.dataset.h) };
  }, partName);
  return { x: box.x + (x + 0.5) * box.width / size.w, y: box.y + (y + 0.5) * box.height / size.h };
}

async function clickPart(page, partName, x, y) {
  const p = await pagePoint(page, partName, x, y);
  await page.mouse.click(p.x, p.y);
}

async function clickControl(page, state, partName, id) {
  const c = control(state, partName, id);
  if (!c) throw new Error(`no control ${id} in ${partName}`);
  await clickPart(page, partName, c.x + Math.floor(c.width / 2), c.y + Math.floor(c.height / 2));
}

// Resolves once every part's newest picture has loaded in the page.
async function settled(page) {
  await page.waitForFunction(() => {
    const s = window.ztState;
    return s && s.parts.every(p => window.ztShown[p.name] === p.version);
  });
}

module.exports = { findChromium, startHost, launch, waitFor, part, control, pagePoint, clickPart, clickControl,
  settled };
