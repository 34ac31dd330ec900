"use strict";
/* exported postToHost, followHost */
// The page's way to the host. The token comes with the page (the server
// writes it into the document it hands only to the token's holder); the
// address bar keeps it no longer than the page's first moment, so it is in
// no history entry, bookmark or shared link afterwards.
const hostToken = (document.querySelector('meta[name="zt-token"]') || {}).content || "";
if (new URLSearchParams(location.search).has("token")) history.replaceState(null, "", location.pathname);

// A request that changes something: the token goes in a header, which no
// other site's page can add without asking first (and the server refuses
// to be asked).
function postToHost(path, body) {
  return fetch(path, {
    method: "POST",
    body,
    headers: { "Content-Type": "application/json", "X-Zhost-Token": hostToken },
  });
}

// Bytes as they arrive, taken out again in pieces of known length without
// joining every chunk into one buffer each time.
class ByteQueue {
  constructor() { this.chunks = []; this.length = 0; }
  push(chunk) { this.chunks.push(chunk); this.length += chunk.length; }
  // The first n bytes, left in place.
  peek(n) {
    if (this.chunks.length && this.chunks[0].length >= n) return this.chunks[0].subarray(0, n);
    const out = new Uint8Array(n);
    let at = 0;
    for (const c of this.chunks) {
      if (at >= n) break;
      const part = c.subarray(0, Math.min(c.length, n - at));
      out.set(part, at);
      at += part.length;
    }
    this.chunks = [out, ...this.rest(n)];
    return out;
  }
  rest(n) {
    let skip = n;
    const rest = [];
    for (const c of this.chunks) {
      if (skip >= c.length) { skip -= c.length; continue; }
      rest.push(c.subarray(skip));
      skip = 0;
    }
    return rest;
  }
  drop(n) { this.chunks = this.rest(n); this.length -= n; }
}

// Draws a message's rectangles of raw pixels into the parts' canvases
// ("part-<name>"); a canvas takes its picture's size first (which clears
// it: the host then sends the whole picture).
function paintPictures(pictures, pixels, shown) {
  let at = 0;
  for (const p of pictures) {
    const canvas = document.getElementById("part-" + p.part);
    const context = canvas && canvas.getContext("2d");
    if (canvas && (canvas.width !== p.width || canvas.height !== p.height)) {
      canvas.width = p.width;
      canvas.height = p.height;
    }
    for (const [x, y, w, h] of p.rects) {
      const n = w * h * 4;
      if (context) context.putImageData(new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset + at, n), w, h), x, y);
      at += n;
    }
    if (canvas) shown[p.part] = p.version;
  }
}

// Follows the host on one connection: each message brings the state (given
// to onState, which makes the parts' canvases) and the changed pixels,
// drawn at once. Connects again a second after the connection is lost,
// until stopped.
function followHost(onState, shown, onLive, onLost) {
  let stopped = false, reader = null;
  const decoder = new TextDecoder();
  const frames = [];
  window.ztFrames = frames;
  const follow = async () => {
    const response = await fetch("/frames", { cache: "no-store" });
    if (!response.ok || !response.body) throw new Error("the host refused the pictures");
    if (stopped) return;
    onLive();
    reader = response.body.getReader();
    const queue = new ByteQueue();
    for (;;) {
      const { value, done } = await reader.read();
      if (done || stopped) return;
      queue.push(value);
      while (queue.length >= 4) {
        const length = new DataView(queue.peek(4).slice().buffer).getUint32(0, true);
        if (queue.length < 4 + length) break;
        if (length === 0) { queue.drop(4); continue; }
        const head = JSON.parse(decoder.decode(queue.peek(4 + length).subarray(4)));
        const size = head.pictures.reduce((n, p) => n + p.rects.reduce((m, r) => m + r[2] * r[3] * 4, 0), 0);
        if (queue.length < 4 + length + size) break;
        const arrived = performance.now();
        const pixels = queue.peek(4 + length + size).subarray(4 + length);
        onState(head.state);
        const applied = performance.now();
        paintPictures(head.pictures, pixels, shown);
        queue.drop(4 + length + size);
        // For the click benchmark: when the last messages came, were drawn
        // and reached the screen.
        const frame = { arrived, applied, painted: performance.now(), bytes: 4 + length + size,
          parts: head.pictures.map(p => p.part), timing: head.state.timing };
        requestAnimationFrame(() => { frame.shown = performance.now(); });
        frames.push(frame);
        if (frames.length > 16) frames.shift();
      }
    }
  };
  const again = () => follow().catch(() => {}).then(() => {
    if (stopped) return;
    onLost();
    setTimeout(again, 1000);
  });
  again();
  return {
    stop() {
      stopped = true;
      if (reader) reader.cancel().catch(() => {});
    },
  };
}
