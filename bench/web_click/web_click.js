// Time from a click on the page to the updated picture shown, and the
// page's memory, with the 54 points of the main job shown. Run by hand
// from a build (never in CI), every process on one core:
//   ZT_ZHOST=$PWD/build/bin/zhost ZT_PLUGINS=$PWD/build/plugins ZT_EXAMPLES=$PWD/examples \
//     ZT_OUT=$PWD/build/out OMP_NUM_THREADS=1 VIPS_CONCURRENCY=1 taskset -c 5 node bench/web_click/web_click.js
// Each click selects another row of the "CamPoint Info" list: the host
// redraws the panel and the view (the current point's marker) and the page
// draws the new pictures. It prints the time from the bench's click to the
// pictures seen (median, p95, worst), and the page's own split of it: from
// the press to the screen, the host's time (handling the input, drawing,
// the state), the page's (the state, the pixels) and the wait for the
// frame. Then the host is left alone for 10 s: its processor time then.
"use strict";
const path = require("node:path");
const fs = require("node:fs");
const web = path.join(__dirname, "..", "..", "tests", "web");
const { chromium } = require(path.join(web, "node_modules", "playwright-core"));
const zp = require(path.join(web, "zhost_page.js"));

(async () => {
  process.env.ZT_WEB_TESTS = web;
  const session = zp.startHost(path.join(__dirname, "setup.zs"), path.join(process.env.ZT_OUT, "web-click-bench"), []);
  const browser = await zp.launch(chromium);
  const page = await browser.newPage({ viewport: { width: 1900, height: 1100 } });
  await page.goto(await session.address);
  let state = await zp.waitFor(page, "the list", s => zp.control(s, "panel", 1034), 60000);
  await zp.settled(page);
  // The page notes when each press reached it.
  await page.evaluate(() => {
    window.ztPresses = [];
    document.addEventListener("pointerdown", () => window.ztPresses.push(performance.now()), true);
  });
  const times = [], splits = [];
  for (let i = 0; i < 40; ++i) {
    const row = i % 6;
    const list = zp.control(state, "panel", 1034);
    const before = zp.part(state, "panel").version;
    const at = await zp.pagePoint(page, "panel", list.x + 20, list.y + row * list.rowHeight + 6);
    const start = Date.now();
    await page.mouse.click(at.x, at.y);
    await page.waitForFunction(v => window.ztShown.panel > v && window.ztShown.view0 === window.ztState.parts[0].version, before);
    times.push(Date.now() - start);
    // The split of the press's time: from the press to the message that
    // brought the last of the two pictures, the host's part of it, the
    // page's drawing and the frame that showed it.
    await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
    splits.push(await page.evaluate(() => {
      if (!window.ztFrames) return null;  // a page without the frames' record
      const press = window.ztPresses[window.ztPresses.length - 1];
      const after = window.ztFrames.filter(f => f.arrived > press);
      const seen = new Set();
      const done = after.find(f => { f.parts.forEach(p => seen.add(p)); return seen.has("panel") && seen.has("view0"); });
      const t = done.timing;
      // The press's own request: the first sent after it.
      const posts = performance.getEntriesByType("resource").filter(e => e.name.endsWith("/input") && e.startTime >= press);
      const post = posts.length ? posts[0] : null;
      const host = (t.input + t.draw + t.state) / 1000;
      return { total: done.shown - press, host, input: t.input / 1000, draw: t.draw / 1000, state: t.state / 1000,
        transport: done.arrived - press - host, apply: done.applied - done.arrived, paint: done.painted - done.applied,
        frame: done.shown - done.painted, messages: after.indexOf(done) + 1, bytes: done.bytes,
        sent: post ? post.startTime - press : 0, answered: post ? post.responseEnd - press : 0 };
    }));
    state = await page.evaluate(() => window.ztState);
    if (i === 0) await page.screenshot({ path: path.join(process.env.ZT_OUT, "web-click-bench.png") });
  }
  times.sort((a, b) => a - b);
  const median = v => { const s = [...v].sort((a, b) => a - b); return s[s.length >> 1]; };
  const p95 = v => { const s = [...v].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.ceil(s.length * 0.95) - 1)]; };
  const worst = v => Math.max(...v);
  const keys = ["total", "sent", "answered", "transport", "host", "input", "draw", "state", "apply", "paint", "frame", "messages", "bytes"];
  console.log("press to screen, in the page (ms; messages and bytes of the last one): median / p95 / worst");
  for (const k of keys) {
    if (splits.some(s => !s)) break;
    const v = splits.map(s => s[k]);
    const f = x => (k === "bytes" || k === "messages" ? String(Math.round(x)) : x.toFixed(1));
    console.log(`  ${k.padEnd(10)} ${f(median(v))} / ${f(p95(v))} / ${f(worst(v))}`);
  }
  const heap = await page.evaluate(() => performance.memory ? performance.memory.usedJSHeapSize : 0);
  const status = fs.readFileSync(`/proc/${session.host.pid}/status`, "utf8");
  const hostPeak = (status.match(/VmHWM:\s+(\d+)/) || [])[1];
  console.log(`clicks: ${times.length}, from the bench's click to the pictures seen: median ${median(times)} ms, ` +
    `p95 ${p95(times)} ms, worst ${worst(times)} ms`);
  // The host's processor time (user and system ticks) over 10 s with the
  // page open and nothing done.
  const ticks = () => {
    const fields = fs.readFileSync(`/proc/${session.host.pid}/stat`, "utf8").split(") ")[1].split(" ");
    return Number(fields[11]) + Number(fields[12]);
  };
  const idleStart = ticks();
  await new Promise(r => setTimeout(r, 10000));
  const idleTicks = ticks() - idleStart;
  console.log(`host idle: ${idleTicks} ticks of 1/100 s in 10 s (${idleTicks / 10} % of a core)`);
  console.log(`page JS heap: ${(heap / 1048576).toFixed(1)} MiB; host peak resident: ${(hostPeak / 1024).toFixed(1)} MiB`);
  await browser.close();
  session.host.kill("SIGTERM");
})();
