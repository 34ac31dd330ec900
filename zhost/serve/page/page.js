"use strict";
/* global postToHost, followHost */
const shown = {};     // part name -> version whose picture has loaded
const figures = {};   // part name -> figure
window.ztShown = shown;

// Input goes out one request after another, in order.
let sending = Promise.resolve();
function send(event) {
  sending = sending.then(() => postToHost("/input", JSON.stringify(event)).catch(() => {}));
  return sending;
}
// Moves are many: only the newest waiting one is sent.
let moveWaiting = null, moveBusy = false;
function sendMove(event) {
  moveWaiting = event;
  if (moveBusy) return;
  moveBusy = true;
  const next = () => {
    if (!moveWaiting) { moveBusy = false; return; }
    const e = moveWaiting; moveWaiting = null;
    send(e).then(next);
  };
  next();
}
window.ztSend = send;

// The pixel of the host's picture under the pointer. The picture's own size
// comes from the state (naturalWidth is 0 while a new version loads).
function pixel(img, e) {
  const r = img.getBoundingClientRect();
  const x = Math.floor((e.clientX - r.left) * img.width / r.width);
  const y = Math.floor((e.clientY - r.top) * img.height / r.height);
  return { x, y };
}

// Where the pointer is over each view's picture, for a drag that the panel
// hands to a view.
function overViews(e) {
  const out = [];
  for (let i = 0; i < 4; ++i) {
    const img = document.getElementById("part-view" + i);
    if (!img) break;
    out.push([pixel(img, e).x, pixel(img, e).y]);
  }
  return out;
}

function makeFigure(part) {
  const fig = document.createElement("figure");
  const cap = document.createElement("figcaption");
  // Drawn by the transport, rectangle by rectangle, as the host sends them.
  const img = document.createElement("canvas");
  img.className = "part";
  img.id = "part-" + part.name;
  img.alt = part.title;
  img.draggable = false;
  fig.appendChild(cap);
  fig.appendChild(img);
  let down = false;
  img.addEventListener("pointerdown", e => {
    if (e.button !== 0) return;
    e.preventDefault();
    img.setPointerCapture(e.pointerId);
    down = true;
    const p = pixel(img, e);
    send({ kind: e.detail >= 2 ? "dblclick" : "press", part: part.name, x: p.x, y: p.y, shift: e.shiftKey, ctrl: e.ctrlKey });
  });
  img.addEventListener("pointermove", e => {
    if (!down && part.kind !== "view") return;
    const p = pixel(img, e);
    const move = { kind: "move", part: part.name, x: p.x, y: p.y, shift: e.shiftKey, ctrl: e.ctrlKey };
    if (down && part.kind !== "view") move.views = overViews(e);
    sendMove(move);
  });
  img.addEventListener("pointerup", e => {
    if (e.button !== 0 || !down) return;
    down = false;
    const p = pixel(img, e);
    moveWaiting = null;
    const release = { kind: "release", part: part.name, x: p.x, y: p.y, shift: e.shiftKey, ctrl: e.ctrlKey };
    if (part.kind !== "view") release.views = overViews(e);
    send(release);
  });
  img.addEventListener("wheel", e => {
    e.preventDefault();
    const p = pixel(img, e);
    send({ kind: "wheel", part: part.name, x: p.x, y: p.y, delta: e.deltaY < 0 ? 1 : -1 });
  }, { passive: false });
  figures[part.name] = fig;
  return fig;
}

function apply(state) {
  window.ztState = state;
  const seen = new Set();
  for (const part of state.parts) {
    seen.add(part.name);
    let fig = figures[part.name];
    if (!fig) {
      fig = makeFigure(part);
      const where = part.kind === "view" ? "views" : part.kind === "panel" ? "panel" : "overlay";
      document.getElementById(where).appendChild(fig);
    }
    // A window's picture has its own title bar.
    fig.firstChild.textContent = part.kind === "window" ? "" : part.title;
    fig.firstChild.hidden = part.kind === "window";
    fig.classList.toggle("active", part.kind === "view" && part.name === "view" + state.active);
  }
  for (const name of Object.keys(figures)) {
    if (seen.has(name)) continue;
    figures[name].remove();
    delete figures[name];
    delete shown[name];
  }
  document.getElementById("overlay").classList.toggle("shown", state.dialog);
  const list = document.getElementById("files");
  const chosen = list.value;
  const names = state.files.map(f => f.name).join("\n");
  if (list.dataset.names !== names) {
    list.dataset.names = names;
    list.textContent = "";
    for (const f of state.files) {
      const o = document.createElement("option");
      o.value = String(f.index);
      o.textContent = f.name + (f.scene ? " (scene)" : "");
      list.appendChild(o);
    }
    list.value = chosen;
  }
  document.getElementById("selection").textContent = state.selection.length ? state.selection.join("\n") : "(nothing)";
  const script = document.getElementById("script");
  script.textContent = state.script.join("\n");
  script.scrollTop = script.scrollHeight;
  const output = document.getElementById("output");
  output.textContent = state.output.join("\n");
  output.scrollTop = output.scrollHeight;
  document.getElementById("notice").textContent = state.notice;
  for (const b of ["background", "open", "save"]) document.getElementById(b).disabled = state.dialog;
}

function chosenFile() {
  const v = document.getElementById("files").value;
  return v === "" ? -1 : Number(v);
}
document.getElementById("background").onclick = () => send({ kind: "background", file: chosenFile() });
document.getElementById("open").onclick = () => send({ kind: "open-scene", file: chosenFile() });
document.getElementById("save").onclick = () =>
  send({ kind: "save-scene", name: document.getElementById("savename").value });
document.getElementById("quit").onclick = () => postToHost("/quit", "")
  .then(() => { document.getElementById("status").textContent = "ended"; });

document.addEventListener("keydown", e => {
  if (e.target instanceof HTMLInputElement || e.target instanceof HTMLSelectElement) return;
  const named = ["Enter", "Backspace", "Escape", "Tab"];
  let key = null;
  if (named.includes(e.key)) key = e.key;
  else if (e.key.length === 1 && e.key >= " " && e.key <= "~" && !e.ctrlKey && !e.metaKey && !e.altKey) key = e.key;
  if (key === null) return;
  e.preventDefault();
  send({ kind: "key", part: "panel", key });
});

followHost(apply, shown, () => { document.getElementById("status").textContent = "live"; },
  () => { document.getElementById("status").textContent = "reconnecting"; });
