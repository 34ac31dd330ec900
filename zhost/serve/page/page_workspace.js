"use strict";
/* global send, command, showNotice, apply, lastState, figures, toggleMaximise, ended:writable, postToHost, applyCursor, following */
/* exported applyWorkspace, showEnded, closeMenus */
// The workspace around the host's pictures: the menus, the command
// panel's tabs, the Select and Move modes, the file commands, the command
// line, the status line and the page's end.
// The menus, the panel's tabs and the status line, from the host's state.
let tab = "create", tabShown = null, hostTab = null, category = null;
function applyWorkspace(ws, state) {
  document.getElementById("scene").textContent = ws.scene ? ws.scene : "(no file)";
  document.getElementById("prompt").textContent = ws.prompt;
  const undo = document.getElementById("menu-undo"), redo = document.getElementById("menu-redo");
  undo.textContent = ws.undo ? "Undo " + ws.undo : "Undo";
  undo.disabled = !ws.undo;
  redo.textContent = ws.redo ? "Redo " + ws.redo : "Redo";
  redo.disabled = !ws.redo;
  document.getElementById("menu-delete").disabled = !state.selection.length;
  const cameras = document.getElementById("menu-cameras");
  const camerasKey = JSON.stringify([ws.cameras, state.active]);
  if (cameras.dataset.key !== camerasKey) {
    cameras.dataset.key = camerasKey;
    cameras.textContent = "";
    const head = document.createElement("div");
    head.className = "group";
    head.textContent = ws.cameras.length ? "The active view looks through" : "No camera to look through";
    cameras.appendChild(head);
    for (const name of ws.cameras) {
      const b = document.createElement("button");
      b.textContent = name;
      b.addEventListener("click", () => { closeMenus(); command("camera", { view: state.active, text: name }); });
      cameras.appendChild(b);
    }
  }
  ws.views.forEach((v, i) => {
    const fig = figures["view" + i];
    if (!fig) return;
    const look = fig.querySelector(".look");
    const key = JSON.stringify([ws.cameras, v.camera]);
    if (look.dataset.key === key) return;
    look.dataset.key = key;
    look.textContent = "";
    const none = document.createElement("option");
    none.value = "";
    none.textContent = v.camera ? v.camera : "Look through\u2026";
    look.appendChild(none);
    for (const name of ws.cameras) {
      if (name === v.camera) continue;
      const o = document.createElement("option");
      o.value = name;
      o.textContent = name;
      look.appendChild(o);
    }
    look.value = "";
  });
  // The host's own panel change (a script line, a plug-in) shows its tab.
  if (ws.panelTab !== hostTab) {
    hostTab = ws.panelTab;
    if (hostTab !== "none") tab = hostTab;
  }
  const bodyKey = JSON.stringify([tab, ws.create, ws.picked, ws.utilities, ws.utility, category, state.selection]);
  if (bodyKey !== tabShown) {
    tabShown = bodyKey;
    showTab(ws, state);
  }
  for (const b of document.querySelectorAll("#modes button")) b.setAttribute("aria-pressed", String(b.dataset.mode === ws.mode));
  applyCursor(ws);
}

function showTab(ws, state) {
  for (const b of document.querySelectorAll("#tabs button")) b.setAttribute("aria-selected", String(b.dataset.tab === tab));
  const body = document.getElementById("tab-body");
  body.textContent = "";
  const buttons = (names, picked, onPick) => {
    const grid = document.createElement("div");
    grid.className = "classes";
    for (const name of names) {
      const b = document.createElement("button");
      b.textContent = name;
      b.classList.toggle("picked", name === picked);
      b.addEventListener("click", () => onPick(name));
      grid.appendChild(b);
    }
    body.appendChild(grid);
  };
  if (tab === "create") {
    if (!ws.create.length) { body.textContent = "No classes to create"; return; }
    const holding = ws.create.find(c => c.classes.includes(ws.picked));
    if (category === null || !ws.create.some(c => c.name === category)) category = (holding || ws.create[0]).name;
    const select = document.createElement("select");
    select.id = "category";
    for (const c of ws.create) {
      const o = document.createElement("option");
      o.value = c.name;
      o.textContent = c.name || "(no category)";
      select.appendChild(o);
    }
    select.value = category;
    select.addEventListener("change", () => { category = select.value; tabShown = null; apply(lastState); });
    body.appendChild(select);
    buttons(ws.create.find(c => c.name === category).classes, ws.picked, name => command("create", { text: name }));
  } else if (tab === "modify") {
    body.textContent = state.selection.length ? "Modify: " + state.selection[0].split(":")[0] : "Select a node to modify it";
  } else {
    if (!ws.utilities.length) { body.textContent = "No utilities"; return; }
    buttons(ws.utilities, ws.utility, name => command("utility", { text: name }));
  }
}

for (const b of document.querySelectorAll("#modes button")) b.addEventListener("click", () => command("mode", { text: b.dataset.mode }));
for (const b of document.querySelectorAll("#tabs button")) {
  b.addEventListener("click", () => {
    tab = b.dataset.tab;
    tabShown = null;
    command("tab", { text: tab });
    if (lastState) apply(lastState);
  });
}

// Menus open on a click and close on the next, on Escape or on a choice.
function closeMenus() {
  for (const m of document.querySelectorAll(".menu-items")) m.hidden = true;
  for (const t of document.querySelectorAll(".menu-title")) t.setAttribute("aria-expanded", "false");
}
for (const title of document.querySelectorAll(".menu-title")) {
  title.addEventListener("click", e => {
    e.stopPropagation();
    const items = title.nextElementSibling;
    const open = items.hidden;
    closeMenus();
    items.hidden = !open;
    title.setAttribute("aria-expanded", String(open));
    if (open) { const first = items.querySelector("button:not(:disabled)"); if (first) first.focus(); }
  });
}
document.addEventListener("click", e => { if (!e.target.closest(".menu")) closeMenus(); });

function chosenFile() {
  const v = document.getElementById("files").value;
  return v === "" ? -1 : Number(v);
}
for (const item of document.querySelectorAll(".menu-items [data-command]")) {
  item.addEventListener("click", () => {
    closeMenus();
    const c = item.dataset.command;
    command(c, c === "open" || c === "merge" ? { file: chosenFile() } : {});
  });
}
document.getElementById("menu-save-as").onclick = () => {
  closeMenus();
  const field = document.getElementById("savename");
  field.focus();
  field.select();
  showNotice("Type the scene's name in the field under the files, then press Save scene");
};
document.getElementById("menu-background").onclick = () => {
  closeMenus();
  send({ kind: "background", file: chosenFile() });
};
document.getElementById("menu-maximise").onclick = () => {
  closeMenus();
  if (lastState) toggleMaximise("view" + lastState.active);
};
document.getElementById("background").onclick = () => send({ kind: "background", file: chosenFile() });
document.getElementById("open").onclick = () => command("open", { file: chosenFile() });
document.getElementById("merge").onclick = () => command("merge", { file: chosenFile() });
document.getElementById("save").onclick = () =>
  command("save-as", { text: document.getElementById("savename").value });
document.getElementById("savename").addEventListener("keydown", e => {
  if (e.key === "Enter") document.getElementById("save").click();
});

// The command line: a script line for the session, Enter runs it; Up and
// Down walk the lines typed before.
const typedLines = [];
let typedAt = 0;
const commandField = document.getElementById("command");
commandField.addEventListener("keydown", e => {
  if (e.key === "Enter") {
    const text = commandField.value;
    if (text.trim() === "") return;
    typedLines.push(text);
    typedAt = typedLines.length;
    commandField.value = "";
    send({ kind: "line", text });
  } else if (e.key === "ArrowUp" && typedAt > 0) {
    commandField.value = typedLines[--typedAt];
    e.preventDefault();
  } else if (e.key === "ArrowDown" && typedAt < typedLines.length) {
    commandField.value = ++typedAt < typedLines.length ? typedLines[typedAt] : "";
    e.preventDefault();
  }
});

function showEnded() {
  if (ended) return;
  ended = true;
  following.stop();
  document.getElementById("status").textContent = "ended";
  const note = document.createElement("div");
  note.id = "ended";
  note.textContent = "The host has ended. Start zhost --serve again to go on.";
  document.body.appendChild(note);
}
document.getElementById("quit").onclick = () => postToHost("/quit", "")
  .then(() => showEnded(), () => showEnded());

