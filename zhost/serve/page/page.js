"use strict";
/* global postToHost, followHost, hostToken, applyWorkspace, showEnded, closeMenus */
/* exported command, showNotice, toggleMaximise, applyCursor, following */
// The host's pictures and the person's input on them; the menus, tabs and
// command line are in page_workspace.js.
const shown = {};     // part name -> version whose picture has loaded
const figures = {};   // part name -> figure
let lastState = null;
let ended = false;
window.ztShown = shown;

// Input goes out one request after another, in order. A refused request
// says why on the page (a save name the host will not take, say).
let sending = Promise.resolve();
function send(event) {
  sending = sending.then(() => postToHost("/input", JSON.stringify(event))
    .then(r => r.ok ? null : r.text().then(t => { showNotice(t.trim() || ("refused (" + r.status + ")")); }))
    .catch(() => {}));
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

function command(name, extra) {
  return send(Object.assign({ kind: "command", command: name }, extra || {}));
}

function showNotice(text) {
  document.getElementById("notice").textContent = text;
  document.getElementById("message").textContent = text;
}

// The pixel of the host's picture under the pointer. The picture's own size
// comes from the state; the page may show it smaller or larger.
function pixel(img, e) {
  const r = img.getBoundingClientRect();
  const x = Math.floor((e.clientX - r.left) * Number(img.dataset.w) / r.width);
  const y = Math.floor((e.clientY - r.top) * Number(img.dataset.h) / r.height);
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

// A tree item dragged out of the panel: its row of the panel's picture
// follows the pointer until the release.
const dragPicture = document.getElementById("dragpicture");
let dragItem = null;
function treeItemAt(part, p) {
  if (part.kind === "view") return null;
  for (const c of part.controls)
    for (const i of c.items || [])
      if (p.x >= i.x - 40 && p.x < i.x + i.width && p.y >= i.y && p.y < i.y + i.height) return i;
  return null;
}
function startDragPicture(img, item) {
  const canvas = dragPicture.firstChild;
  const left = Math.max(0, item.x - 40);
  canvas.width = item.x + item.width - left;
  canvas.height = item.height;
  canvas.getContext("2d").drawImage(img, left, item.y, canvas.width, canvas.height, 0, 0, canvas.width, canvas.height);
  dragPicture.dataset.path = item.path;
}
function moveDragPicture(e) {
  dragPicture.hidden = false;
  dragPicture.style.left = (e.clientX + 6) + "px";
  dragPicture.style.top = (e.clientY + 6) + "px";
}
function endDragPicture() {
  dragItem = null;
  dragPicture.hidden = true;
}

let lastPress = { part: "", time: 0, x: 0, y: 0, twice: false };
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
  if (part.kind === "view") makeViewCaption(cap, part);
  let down = false, pressAt = null;
  if (part.kind === "view") addViewNavigation(img, part);
  img.addEventListener("pointerdown", e => {
    if (e.button !== 0) return;
    e.preventDefault();
    closeMenus();
    // Keys go to the host's field clicked into, not to a button of the page.
    if (document.activeElement instanceof HTMLElement) document.activeElement.blur();
    img.setPointerCapture(e.pointerId);
    down = true;
    const p = pixel(img, e);
    pressAt = { x: e.clientX, y: e.clientY };
    const current = lastState && lastState.parts.find(q => q.name === part.name);
    dragItem = current ? treeItemAt(current, p) : null;
    if (dragItem) startDragPicture(img, dragItem);
    // A second press soon after the first, close to it, is a double click
    // (a pointer event's detail does not count presses).
    const twice = lastPress.part === part.name && e.timeStamp - lastPress.time < 500 &&
      Math.abs(p.x - lastPress.x) + Math.abs(p.y - lastPress.y) <= 4 && !lastPress.twice;
    lastPress = { part: part.name, time: e.timeStamp, x: p.x, y: p.y, twice };
    send({ kind: twice ? "dblclick" : "press", part: part.name, x: p.x, y: p.y, shift: e.shiftKey, ctrl: e.ctrlKey });
  });
  img.addEventListener("pointermove", e => {
    if (!down && part.kind !== "view") return;
    const p = pixel(img, e);
    const move = { kind: "move", part: part.name, x: p.x, y: p.y, shift: e.shiftKey, ctrl: e.ctrlKey };
    if (down && part.kind !== "view") move.views = overViews(e);
    if (down && dragItem && Math.abs(e.clientX - pressAt.x) + Math.abs(e.clientY - pressAt.y) > 4) moveDragPicture(e);
    sendMove(move);
  });
  img.addEventListener("pointerup", e => {
    if (e.button !== 0 || !down) return;
    down = false;
    endDragPicture();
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

// The right button's drag orbits a view, the middle button's (or the
// right with Shift) pans it. The drag's pixels gather while a request is
// out, so none is lost and the host is not flooded.
let viewDrag = null, viewDragBusy = false;
const viewMoves = [];  // gathered drags not sent yet: { kind, view, dx, dy }
function flushViewMoves() {
  if (viewDragBusy || !viewMoves.length) return;
  const n = viewMoves.shift();
  viewDragBusy = true;
  command(n.kind, { view: n.view, x: n.dx, y: n.dy }).then(() => { viewDragBusy = false; flushViewMoves(); });
}
function addViewNavigation(img, part) {
  img.addEventListener("contextmenu", e => e.preventDefault());
  img.addEventListener("pointerdown", e => {
    if (e.button !== 1 && e.button !== 2) return;
    e.preventDefault();
    closeMenus();
    img.setPointerCapture(e.pointerId);
    const p = pixel(img, e);
    viewDrag = { kind: e.button === 1 || e.shiftKey ? "pan" : "orbit", view: Number(part.name.slice(4)), x: p.x, y: p.y };
  });
  img.addEventListener("pointermove", e => {
    if (!viewDrag) return;
    const p = pixel(img, e);
    const dx = p.x - viewDrag.x, dy = p.y - viewDrag.y;
    if (dx === 0 && dy === 0) return;
    viewDrag.x = p.x;
    viewDrag.y = p.y;
    const last = viewMoves[viewMoves.length - 1];
    if (last && last.kind === viewDrag.kind && last.view === viewDrag.view) {
      last.dx += dx;
      last.dy += dy;
    } else {
      viewMoves.push({ kind: viewDrag.kind, view: viewDrag.view, dx, dy });
    }
    flushViewMoves();
  });
  img.addEventListener("pointerup", e => {
    if (e.button === 1 || e.button === 2) viewDrag = null;
  });
}

// A view's caption: its title, what it looks through and a button that
// gives it the whole room.
let maximised = null;
function makeViewCaption(cap, part) {
  const title = document.createElement("span");
  title.className = "title";
  const look = document.createElement("select");
  look.className = "look";
  look.title = "Look through a camera";
  look.addEventListener("change", () => {
    if (look.value !== "") command("camera", { view: Number(part.name.slice(4)), text: look.value });
  });
  const max = document.createElement("button");
  max.className = "maximise";
  max.textContent = "Maximise";
  max.addEventListener("click", () => toggleMaximise(part.name));
  cap.append(title, look, max);
}

function toggleMaximise(name) {
  maximised = maximised === name ? null : name;
  for (const [n, fig] of Object.entries(figures)) fig.classList.toggle("maximised", n === maximised);
  document.getElementById("views").classList.toggle("maximised", maximised !== null);
  for (const b of document.querySelectorAll("figcaption .maximise")) b.textContent = maximised ? "Restore" : "Maximise";
  layoutViews();
}

// The views scale to the room left of the panel.
function layoutViews() {
  if (!lastState) return;
  const views = lastState.parts.filter(p => p.kind === "view");
  if (!views.length) return;
  const box = document.getElementById("views");
  const room = { w: box.clientWidth - 4, h: document.querySelector("main").clientHeight - 12 };
  const chrome = { w: 8, h: 24 };  // borders and a caption a view
  let scale;
  if (maximised) {
    const v = views.find(p => p.name === maximised) || views[0];
    scale = Math.min(2, (room.w - chrome.w) / v.width, (room.h - chrome.h) / v.height);
  } else {
    const w = views[0].width + (views[1] ? views[1].width : 0), h = views[0].height + (views[2] ? views[2].height : 0);
    scale = Math.min(1, (room.w - 2 * chrome.w) / w, (room.h - 2 * chrome.h) / h);
  }
  scale = Math.max(0.2, scale);
  for (const v of views) {
    const img = document.getElementById("part-" + v.name);
    if (!img) continue;
    img.style.width = Math.floor(v.width * scale) + "px";
    img.style.height = Math.floor(v.height * scale) + "px";
  }
}
window.addEventListener("resize", layoutViews);

const CURSORS = { arrow: "default", wait: "wait", ibeam: "text", cross: "crosshair", uparrow: "n-resize",
  sizeall: "move", no: "not-allowed", hand: "pointer", appstarting: "progress" };
let cursorShown = null;
function applyCursor(ws) {
  const key = ws.cursor + "|" + (ws.cursorImage || "");
  if (key === cursorShown) return;
  cursorShown = key;
  let css = CURSORS[ws.cursor] || "default";
  // A plug-in's own cursor, as its picture with its hot spot.
  if (ws.cursorImage) css = `url(${ws.cursorImage}) ${ws.cursorHotX || 0} ${ws.cursorHotY || 0}, crosshair`;
  else if (ws.cursor.includes(":")) css = "crosshair";
  for (const img of document.querySelectorAll("#views .part")) img.style.cursor = css;
}

function apply(state) {
  lastState = state;
  window.ztState = state;
  const seen = new Set();
  let added = false;
  for (const part of state.parts) {
    seen.add(part.name);
    let fig = figures[part.name];
    if (!fig) {
      fig = makeFigure(part);
      const where = part.kind === "view" ? "views" : part.kind === "panel" ? "panel" : "overlay";
      document.getElementById(where).appendChild(fig);
      added = true;
    }
    // A window's picture has its own title bar.
    const cap = fig.firstChild;
    if (part.kind === "view") cap.querySelector(".title").textContent = part.title;
    else cap.textContent = part.kind === "window" ? "" : part.title;
    cap.hidden = part.kind === "window";
    fig.classList.toggle("active", part.kind === "view" && part.name === "view" + state.active);
    const img = fig.lastChild;
    if (img.dataset.w !== String(part.width) || img.dataset.h !== String(part.height)) {
      added = true;
      img.dataset.w = String(part.width);
      img.dataset.h = String(part.height);
      if (part.kind !== "view") {
        img.style.width = part.width + "px";
        img.style.height = part.height + "px";
      }
    }
  }
  for (const name of Object.keys(figures)) {
    if (seen.has(name)) continue;
    figures[name].remove();
    delete figures[name];
    delete shown[name];
  }
  if (added) layoutViews();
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
  const last = state.notice || (state.output.length ? state.output[state.output.length - 1] : "");
  document.getElementById("message").textContent = last;
  for (const b of ["background", "open", "save", "merge"]) document.getElementById(b).disabled = state.dialog;
  if (state.workspace) applyWorkspace(state.workspace, state);
  if (state.ended) showEnded();
}

document.addEventListener("keydown", e => {
  if (e.key === "Escape") closeMenus();
  if (e.target instanceof HTMLInputElement || e.target instanceof HTMLSelectElement) return;
  if (e.target instanceof HTMLButtonElement && (e.key === "Enter" || e.key === " ")) return;
  // Ctrl+Z and Ctrl+Y undo and redo, as the Edit menu does.
  if (e.ctrlKey && !e.altKey && (e.key === "z" || e.key === "y")) {
    e.preventDefault();
    command(e.key === "z" ? "undo" : "redo");
    return;
  }
  if (e.key === "Delete") {
    e.preventDefault();
    command("delete");
    return;
  }
  const named = ["Enter", "Backspace", "Escape", "Tab"];
  let key = null;
  if (named.includes(e.key)) key = e.key;
  else if (e.key.length === 1 && e.key >= " " && e.key <= "~" && !e.ctrlKey && !e.metaKey && !e.altKey) key = e.key;
  if (key === null) return;
  e.preventDefault();
  send({ kind: "key", part: "panel", key });
});

// The update stream; when it breaks and the host no longer answers, the
// host has ended (a stream that broke with the host still there comes back
// by itself).
const following = followHost(state => { if (!ended) apply(state); }, shown,
  () => { if (!ended) document.getElementById("status").textContent = "live"; },
  () => {
    if (ended) return;
    document.getElementById("status").textContent = "reconnecting";
    fetch("/state", { headers: { "X-Zhost-Token": hostToken } })
      .then(r => { if (!r.ok) throw new Error("refused"); }).catch(() => showEnded());
  });
