/*
 * Turns page events into window messages and control calls, and hands finished actions to record
 * as script lines. Handle finds the part, settles what an open dialog changes, and passes the
 * event to Press, Move, Release, Wheel or Key. Press chooses the target and sets held, heldWindow
 * and heldPart; those, not the part under the pointer, steer the moves and the release until
 * ReleaseHeld clears them. Typing runs apart from this: a press on an edit field sets typingField,
 * and Key gathers text for it until Enter.
 */
#include "zhost/serve/input_router.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "winlayer/automation.h"
#include "winlayer/mouse_input.h"
#include "winlayer/tree_automation.h"
#include "winlayer/win.h"
#include "zhost/script/command_helpers.h"
#include "zhost/script/script_lexer.h"
#include "zhost/ui/custom_controls.h"
#include "zhost/ui/host_interface.h"

namespace zhost {

namespace {

std::string TextOf(HWND w) {
    int n = GetWindowTextLengthA(w);
    std::string s(size_t(n > 0 ? n : 0) + 1, '\0');
    GetWindowTextA(w, s.data(), int(s.size()));
    // Cuts at the first NUL, since the length Windows reports may exceed the text it then copies.
    s.resize(std::string(s.c_str()).size());
    return s;
}

std::string ClassOf(HWND w) {
    char cls[64] = "";
    GetClassNameA(w, cls, sizeof cls);
    return cls;
}

// The rollup page or top-level window a control belongs to, by the title
// scripts name it with.
std::string OwnerTitle(HWND control) {
    const auto& pages = TheHostInterface().Panel().Pages();
    // The pages are tried before the style at each step, so a control on a rollup page gets that
    // page's title; otherwise the climb ends at the first window without WS_CHILD.
    for (HWND w = control; w; w = GetParent(w)) {
        for (const RollupPage& p : pages)
            if (p.hwnd == w) return p.title;
        if (!(GetWindowLongPtrA(w, GWL_STYLE) & WS_CHILD)) return TextOf(w);
    }
    return "";
}

// Builds command, quoted owner title, control id and rest, in that order. rest goes in as it
// stands, so callers quote free text themselves.
std::string ControlLine(const char* command, HWND control, const std::string& rest = "") {
    return std::string(command) + " " + QuoteScriptWord(OwnerTitle(control)) + " " +
           std::to_string(GetDlgCtrlID(control)) + (rest.empty() ? "" : " " + rest);
}

bool IsEditField(HWND w) {
    std::string c = ClassOf(w);
    return c == "Edit" || c == "CustEdit";
}

// Works in screen coordinates, so rectangles at every depth compare directly. A hidden child is
// skipped with all it contains; a disabled one is still found, which lets Press answer that it is
// disabled.
HWND DeepestAt(HWND w, POINT screen) {
    std::vector<HWND> children;
    for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    // Later children are drawn over earlier ones.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        RECT r{};
        if (!IsWindowVisible(*it) || !GetWindowRect(*it, &r)) continue;
        if (screen.x >= r.left && screen.x < r.right && screen.y >= r.top && screen.y < r.bottom)
            return DeepestAt(*it, screen);
    }
    return w;
}

bool Expanded(HWND tree, HTREEITEM item) {
    TVITEMA it{};
    it.mask = TVIF_STATE;
    it.hItem = item;
    it.stateMask = TVIS_EXPANDED;
    return TreeView_GetItem(tree, &it) && (it.state & TVIS_EXPANDED);
}

}  // namespace

HWND WindowAtPicturePoint(HWND root, int titleBar, int x, int y, POINT& client) {
    RECT r{};
    if (!GetWindowRect(root, &r)) return nullptr;
    // The picture starts titleBar pixels above the window's rectangle. With titleBar 20 and the
    // window at (100, 50), picture point (5, 30) is screen point (105, 60); picture y 10 gives 40,
    // above the window, and is refused below.
    POINT screen{r.left + x, r.top + y - titleBar};
    if (screen.x < r.left || screen.x >= r.right || screen.y < r.top || screen.y >= r.bottom) return nullptr;
    HWND w = DeepestAt(root, screen);
    client = screen;
    ScreenToClient(w, &client);
    return w;
}

// Does no bounds check, unlike WindowAtPicturePoint: a held window goes on getting positions,
// negative ones too, after the pointer has left it. A view's coordinates are passed through
// unchanged.
POINT InputRouter::ClientPoint(const ShownPart& part, HWND window, int x, int y) const {
    if (part.kind == PartKind::View) return POINT{x, y};
    RECT r{};
    GetWindowRect(part.window, &r);
    POINT p{r.left + x, r.top + y - part.titleBar};
    ScreenToClient(window, &p);
    return p;
}

// Leaves pressX, pressY, moved, the last view position and the tree's title, id and path alone,
// because Release reads them after calling this.
void InputRouter::ReleaseHeld() {
    held = Held::None;
    heldWindow = nullptr;
    heldPart.clear();
    fromTree = false;
}

bool InputRouter::ViewPoint(const ShownPart& view, const PageEvent& e, int& x, int& y) const {
    if (e.part == view.name) {
        x = e.x;
        y = e.y;
        return true;
    }
    // The event came from another part, such as the panel during a tree's drag, so the position is
    // looked up by the view's index. On false x and y stay untouched, and Release then keeps the
    // last known position.
    if (view.viewIndex < 0 || size_t(view.viewIndex) >= e.views.size()) return false;
    x = e.views[size_t(view.viewIndex)].first;
    y = e.views[size_t(view.viewIndex)].second;
    return true;
}

// Compares the pressed item with the state remembered from before and records only what differs.
// It then remembers the new state, so the calls after the press and after the release do not
// record one change twice. heldWindow must be the tree when this runs.
void InputRouter::RecordTreeChange() {
    HWND tree = heldWindow;
    if (!pressedItem || !IsWindow(tree) || ClassOf(tree) != WC_TREEVIEW) return;
    std::string path = TreeItemPath(tree, pressedItem);
    if (path.empty()) return;
    std::string where =
        QuoteScriptWord(OwnerTitle(tree)) + " " + std::to_string(GetDlgCtrlID(tree)) + " " + QuoteScriptWord(path);
    bool expanded = Expanded(tree, pressedItem);
    if (expanded != pressedExpanded) record((expanded ? "tree-expand " : "tree-collapse ") + where);
    bool selected = TreeView_GetSelection(tree) == pressedItem;
    // Only gaining the selection is recorded; an item that was already selected gives no line.
    if (selected && !pressedSelected) record("tree-select " + where);
    pressedExpanded = expanded;
    pressedSelected = selected;
}

void InputRouter::TakeHandedDrag() {
    HostInterface& host = TheHostInterface();
    if (held != Held::Window || ClassOf(heldWindow) != WC_TREEVIEW || !host.Mouse().ButtonIsDown()) return;
    // The drop's line selects and drags the item itself.
    pressedItem = nullptr;
    std::string view = "view" + std::to_string(host.Viewports().ActiveIndex());
    if (!parts.Find(view)) return;
    // Title and id have to be read here, before heldWindow is changed from the tree to the view.
    // treePath is still the one Press stored.
    treeTitle = OwnerTitle(heldWindow);
    treeId = GetDlgCtrlID(heldWindow);
    held = Held::View;
    heldWindow = host.Viewports().Active().GetHWnd();
    heldPart = view;
    fromTree = true;
    // The plug-in pressed the view at (0, 0).
    pressX = pressY = lastViewX = lastViewY = 0;
    moved = true;
}

std::string InputRouter::Handle(const PageEvent& e) {
    if (e.kind == PageEventKind::Key) return Key(e);
    const ShownPart* part = parts.Find(e.part);
    const ShownPart* dialog = parts.NewestDialog();
    // A dialog that opened during a press takes the mouse from the window
    // pressed, as a modal loop does: the rest of the press is dropped.
    if (held != Held::None && dialog && heldPart != dialog->name) {
        // Escape ends a spinner drag the same way, with false and no recorded line; a completed
        // drag passes true in Release.
        if (held == Held::Spinner) SpinnerEndDrag(heldWindow, false);
        // In a script the press that asked is a click, after the answer.
        if (held == Held::View)
            if (const ShownPart* view = parts.Find(heldPart))
                record("click " + QuoteScriptWord(view->title) + " " + std::to_string(pressX) + " " +
                       std::to_string(pressY));
        ReleaseHeld();
    }
    // A release still goes to the window that took the press, wherever it
    // lands.
    if (held != Held::None && (e.kind == PageEventKind::Release || e.kind == PageEventKind::Move)) {
        // Looked up by name on each event, since the parts may have been listed anew since the
        // press.
        const ShownPart* from = parts.Find(heldPart);
        if (!from || !IsWindow(heldWindow)) {
            ReleaseHeld();
            return "the window under the press went away";
        }
        return e.kind == PageEventKind::Move ? Move(*from, e) : Release(*from, e);
    }
    if (!part) return "no part \"" + e.part + "\" is shown";
    // A dialog waits for an answer: the rest of the page waits with it.
    if (dialog && part != dialog) return e.kind == PageEventKind::Move ? "" : "a dialog is open";
    switch (e.kind) {
        case PageEventKind::Press:
            return Press(*part, e, false);
        case PageEventKind::DoubleClick:
            return Press(*part, e, true);
        case PageEventKind::Move:
            return Move(*part, e);
        case PageEventKind::Release:
            return "";  // a release without its press
        case PageEventKind::Wheel:
            return Wheel(*part, e);
        default:
            return "not an input event";
    }
}

std::string InputRouter::Press(const ShownPart& part, const PageEvent& e, bool twice) {
    WPARAM keys = MK_LBUTTON | (e.shift ? MK_SHIFT : 0) | (e.ctrl ? MK_CONTROL : 0);
    pressX = e.x;
    pressY = e.y;
    moved = false;
    heldPart = part.name;
    if (part.kind == PartKind::View) {
        if (e.x < 0 || e.y < 0 || e.x >= part.width || e.y >= part.height) return "outside the view";
        // The hold is set before the message goes out: if a dialog opens while the press is being
        // handled, Handle must find this press held to drop it and record its click.
        held = Held::View;
        heldWindow = part.window;
        lastViewX = e.x;
        lastViewY = e.y;
        // As the script's click sends it: the view hears of the press first.
        if (!PressMouseButton(part.window, twice ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, keys, MAKELPARAM(e.x, e.y)))
            ReleaseHeld();
        return "";
    }
    POINT client{};
    HWND target = WindowAtPicturePoint(part.window, part.titleBar, e.x, e.y, client);
    if (!target) return "outside the window";
    if (!IsWindowEnabled(target)) return "the control is disabled";
    heldWindow = target;
    if (IsCustButton(target)) {
        // Nothing is sent to the button yet; Release presses it if the pointer is still over it.
        held = Held::Button;
        return "";
    }
    if (IsSpinner(target)) {
        if (!SpinnerBeginDrag(target)) return "the spinner is disabled";
        // Move counts from this value and pressY, not from the previous move, so rounding does not
        // build up over a drag.
        spinnerStart = std::strtof(SpinnerText(target).c_str(), nullptr);
        held = Held::Spinner;
        return "";
    }
    if (IsEditField(target)) {
        // The field gets the focus but no mouse message. Clearing typed makes the next key start a
        // new text, and the hold is dropped because the release has nothing to do here.
        SetFocus(target);
        typingField = target;
        typed.clear();
        ReleaseHeld();
        return "";
    }
    held = Held::Window;
    pressedItem = nullptr;
    if (ClassOf(target) == WC_TREEVIEW) {
        TVHITTESTINFO hit{};
        hit.pt = client;
        SendMessageA(target, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        // Only a press on the item itself gives a path for a later drop. A press on its expand
        // button is still tracked below, for expanding and collapsing.
        treePath = hit.hItem && (hit.flags & TVHT_ONITEM) ? TreeItemPath(target, hit.hItem) : "";
        if (hit.hItem && (hit.flags & (TVHT_ONITEM | TVHT_ONITEMBUTTON))) {
            pressedItem = hit.hItem;
            // Must be read before the press is sent, as the press itself may expand or select the
            // item.
            pressedExpanded = Expanded(target, hit.hItem);
            pressedSelected = TreeView_GetSelection(target) == hit.hItem;
        }
    }
    // When this returns false the hold is given up, and the coming release then sends and records
    // nothing.
    if (!PressMouseButton(target, twice ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, keys, MAKELPARAM(client.x, client.y)))
        ReleaseHeld();
    // A button's press expands at once.
    if (held == Held::Window) RecordTreeChange();
    return "";
}

std::string InputRouter::Move(const ShownPart& part, const PageEvent& e) {
    WPARAM keys = (e.shift ? MK_SHIFT : 0) | (e.ctrl ? MK_CONTROL : 0);
    // Once set, moved stays set for the whole press, so a drag that comes back to its starting
    // pixel is not taken for a click.
    if (e.x != pressX || e.y != pressY) moved = moved || held != Held::None;
    switch (held) {
        case Held::None:
            // Hovering matters to the views' command modes only.
            if (part.kind == PartKind::View) SendMessageA(part.window, WM_MOUSEMOVE, keys, MAKELPARAM(e.x, e.y));
            return "";
        case Held::View: {
            int x = 0, y = 0;
            if (!ViewPoint(part, e, x, y)) return "";
            lastViewX = x;
            lastViewY = y;
            SendMessageA(heldWindow, WM_MOUSEMOVE, keys | MK_LBUTTON, MAKELPARAM(x, y));
            return "";
        }
        case Held::Spinner: {
            // Up increases: a step a pixel, whole numbers for whole-number
            // spinners.
            float step = SpinnerTakesWholeNumbers(heldWindow) ? 1.0f : 0.1f;
            // Picture y grows downward, so an upward drag gives a positive difference. Pressed at
            // y 200 and moved to 185, a spinner that started at 3 goes to 4.5, or to 18 if it
            // takes whole numbers.
            SpinnerDragTo(heldWindow, spinnerStart + float(pressY - e.y) * step);
            return "";
        }
        case Held::Window: {
            POINT p = ClientPoint(part, heldWindow, e.x, e.y);
            SendMessageA(heldWindow, WM_MOUSEMOVE, keys | MK_LBUTTON, MAKELPARAM(p.x, p.y));
            // The move just sent may have made the tree hand its drag over. The same event is then
            // played again to the view, found anew because part may no longer be valid.
            TakeHandedDrag();
            if (held == Held::View)
                if (const ShownPart* view = parts.Find(heldPart)) return Move(*view, e);
            return "";
        }
        case Held::Button:
            return "";
    }
    return "";
}

std::string InputRouter::Release(const ShownPart& part, const PageEvent& e) {
    WPARAM keys = (e.shift ? MK_SHIFT : 0) | (e.ctrl ? MK_CONTROL : 0);
    // The hold is copied and cleared before anything is sent, so an event handled during the sends
    // below finds nothing held.
    HWND w = heldWindow;
    Held what = held;
    bool tree = fromTree;
    ReleaseHeld();
    switch (what) {
        case Held::None:
            return "";
        case Held::View: {
            // Starts from the last known position, which stands when the event does not tell where
            // the pointer is over the view.
            int x = lastViewX, y = lastViewY;
            ViewPoint(part, e, x, y);
            std::string view = QuoteScriptWord(part.title);
            std::string mods = e.shift ? " shift" : e.ctrl ? " ctrl" : "";
            std::string line;
            // A drop from a tree comes first, whatever the movement. A press and release at (10,
            // 10) is a click, but with a trip to (30, 10) between them it is a drag from 10 10 to
            // 10 10.
            if (tree)
                line = "tree-drop " + QuoteScriptWord(treeTitle) + " " + std::to_string(treeId) + " " +
                       QuoteScriptWord(treePath) + " " + view + " " + std::to_string(x) + " " + std::to_string(y);
            else if (!moved && x == pressX && y == pressY)
                line = "click " + view + " " + std::to_string(x) + " " + std::to_string(y) + mods;
            else
                line = "drag " + view + " " + std::to_string(pressX) + " " + std::to_string(pressY) + " " +
                       std::to_string(x) + " " + std::to_string(y);
            SendMessageA(w, WM_LBUTTONUP, keys, MAKELPARAM(x, y));
            record(line);
            return "";
        }
        case Held::Button: {
            // Pressed only when released over the same button.
            POINT client{};
            if (part.kind == PartKind::View || WindowAtPicturePoint(part.window, part.titleBar, e.x, e.y, client) != w)
                return "";
            // Built before the press, because the button's action may destroy the window that the
            // title and id come from.
            std::string line = ControlLine("button-press", w);
            if (!PressCustButton(w)) return "the button is disabled";
            record(line);
            return "";
        }
        case Held::Spinner: {
            // Value, title and id are read while the spinner is surely there; SpinnerEndDrag may
            // run code that closes its window.
            std::string value = SpinnerText(w);
            std::string title = OwnerTitle(w);
            int id = GetDlgCtrlID(w);
            SpinnerEndDrag(w, true);
            // A press without movement changes no value and leaves no line.
            if (moved) {
                record("spinner-drag " + QuoteScriptWord(title) + " " + std::to_string(id) + " " + value);
                record("spinner-release " + QuoteScriptWord(title) + " " + std::to_string(id));
            }
            return "";
        }
        case Held::Window: {
            POINT p = ClientPoint(part, w, e.x, e.y);
            std::string cls = ClassOf(w);
            std::string line;
            if (cls == "Button") line = ControlLine("button-click", w);
            SendMessageA(w, WM_LBUTTONUP, keys, MAKELPARAM(p.x, p.y));
            if (cls == WC_TREEVIEW) {
                // RecordTreeChange reads heldWindow, which ReleaseHeld has cleared, so the tree is
                // put there for the call and the former value restored.
                HWND before = heldWindow;
                heldWindow = w;
                RecordTreeChange();
                heldWindow = before;
                pressedItem = nullptr;
            }
            // A click can close its own dialog. The line made before the send is still recorded,
            // but the window must not be asked for anything more.
            if (!IsWindow(w)) {
                if (!line.empty()) record(line);
                return "";
            }
            // The selection is read after the button has gone up, when the list has handled the
            // click. An empty answer or -1 gives no line.
            if (cls == "ListBox") {
                std::vector<std::string> sel;
                if (ControlProperty(w, "selection", sel).ok && !sel.empty() && sel[0] != "-1")
                    line = ControlLine("list-select", w, sel[0]);
            }
            if (!line.empty()) record(line);
            return "";
        }
    }
    return "";
}

std::string InputRouter::Wheel(const ShownPart& part, const PageEvent& e) {
    if (e.delta == 0) return "";
    if (part.kind == PartKind::View) {
        // As the script's wheel command sends it, so the recorded line
        // replays the same turn.
        if (e.x < 0 || e.y < 0 || e.x >= part.width || e.y >= part.height) return "outside the view";
        WPARAM keys = (held == Held::View ? MK_LBUTTON : 0) | (e.shift ? MK_SHIFT : 0) | (e.ctrl ? MK_CONTROL : 0);
        // The clamped count goes into both the line and the message, so the two agree: a delta of
        // 250 is sent and recorded as 100.
        int notches = std::clamp(e.delta, -100, 100);
        std::string line = "wheel " + QuoteScriptWord(part.title) + " " + std::to_string(e.x) + " " +
                           std::to_string(e.y) + " " + std::to_string(notches);
        TurnMouseWheel(part.window, notches, keys, POINT{e.x, e.y});
        record(line);
        return "";
    }
    POINT client{};
    HWND w = WindowAtPicturePoint(part.window, part.titleBar, e.x, e.y, client);
    // A list under the wheel rolls its rows itself.
    if (w && ClassOf(w) == "ListBox") {
        // The list gets the delta unclamped, and no line is recorded.
        TurnMouseWheel(w, e.delta, 0, client);
        return "";
    }
    if (part.kind != PartKind::Panel) return "";
    // The rollup page under the wheel scrolls the panel, as a drag over it.
    HWND page = nullptr;
    // Climbs to the direct child of the panel's window. Over the panel's own background w is that
    // window itself, so page stays null and nothing scrolls.
    for (HWND a = w; a && a != part.window; a = GetParent(a))
        if (GetParent(a) == part.window) page = a;
    if (!page) return "";
    // The sign turns because a drag moves the page with the pointer: a delta of -2 gives a drag of
    // 80 pixels down, a delta of 2 one of 80 up.
    int dy = -e.delta * 40;
    std::string line = "panel-scroll " + QuoteScriptWord(OwnerTitle(page)) + " " + std::to_string(dy);
    DragPanelPage(page, dy);
    record(line);
    return "";
}

std::string InputRouter::Key(const PageEvent& e) {
    // Handled before the focus check, so Escape ends a press even when no field is being typed
    // into. ReleaseHeld comes last, since the calls before it need held and heldWindow.
    if (e.key == "Escape") {
        if (held == Held::Spinner) SpinnerEndDrag(heldWindow, false);
        if (held == Held::View) TheHostInterface().Mouse().Abort(heldWindow);
        if (held == Held::View) record("mouse-abort");
        ReleaseHeld();
        return "";
    }
    HWND field = typingField;
    // The focus may have moved since the field was pressed; typing then stops until another press
    // on a field.
    if (!field || !IsWindow(field) || GetFocus() != field) {
        typingField = nullptr;
        return "no field has the focus";
    }
    if (const ShownPart* dialog = parts.NewestDialog()) {
        // Finds the top-level window around the field, so that with a dialog open only that
        // dialog's own fields take keys.
        HWND top = field;
        while (GetParent(top) && (GetWindowLongPtrA(top, GWL_STYLE) & WS_CHILD)) top = GetParent(top);
        if (top != dialog->window) return "a dialog is open";
    }
    if (e.key == "Tab") return "";
    if (e.key == "Backspace") {
        if (!typed.empty()) typed.pop_back();
    } else if (e.key != "Enter") {
        typed += e.key;
    }
    if (e.key != "Enter") {
        // Shown as typed; taken at Enter, as the field takes it.
        SetWindowTextA(field, typed.c_str());
        return "";
    }
    std::string text = typed;
    // Cleared before the text is applied, so the next key starts a new entry even if this one is
    // refused.
    typed.clear();
    // An edit belonging to a spinner goes through the spinner, and the line names the spinner's
    // id, not the edit's. Refused text is reported to the page and not recorded.
    if (HWND spinner = SpinnerOfEdit(field)) {
        std::string line = ControlLine("spinner-type", spinner, QuoteScriptWord(text));
        if (!SpinnerType(spinner, text)) return "the spinner refused \"" + text + "\"";
        record(line);
        return "";
    }
    std::string line = ControlLine("edit-type", field, QuoteScriptWord(text));
    WinStatus s = TypeIntoControl(field, text);
    if (!s.ok) return s.message;
    record(line);
    return "";
}

}  // namespace zhost
