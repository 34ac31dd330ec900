// Script commands on the host's user interface: the utility, creation and
// modify panels, the rollup pages and their custom controls (controls are
// addressed by rollup title and control id or label), keyboard creation, the
// command modes. (The cursor is printed by cursor-print.)
#include <cmath>
#include <cstdio>

#include "winlayer/win.h"
#include "zhost/core/text_format.h"
#include "zhost/script/command_helpers.h"
#include "zhost/script/control_lookup.h"
#include "zhost/ui/custom_controls.h"
#include "zhost/ui/host_interface.h"

namespace zhost {

namespace {

// Lets scripts drive the host's panels, rollup controls and command modes by name. Each command is
// a function that checks its argument count, finds its panel or control through Host(), acts on it
// and reports through ctx; the table near the end ties the functions to their command names.
// Controls are found by ControlArg, with SpinnerArg on top of it for spinners. A spinner drag
// spans several commands: spinner-drag begins or continues it, and spinner-release or
// spinner-cancel ends it.
HostInterface& Host() { return TheHostInterface(); }

// Turns a host Status into the command's answer, handing its message to ctx when it is not ok.
bool Checked(ScriptContext& ctx, const Status& s) { return s.ok() ? true : ctx.Fail(s.message()); }

void PrintLines(ScriptContext& ctx, const std::vector<std::string>& lines) {
    // An empty list still prints one line, so a script can check for it.
    if (lines.empty()) ctx.Print("(none)");
    for (const std::string& l : lines) ctx.Print(l);
}

// A control of a rollup page (by the page's title), by its id or label;
// a label picks the first control of the kind after it.
HWND ControlArg(ScriptContext& ctx, const std::string& title, const std::string& key,
                const ControlKind& kind = nullptr) {
    HWND page = Host().Panel().FindPage(title);
    if (!page) {
        ctx.Fail("no rollup page titled \"" + title + "\"");
        return nullptr;
    }
    std::string why;
    // A number is looked up as an id with no kind given, so the control found may be of another
    // kind. Callers that need a certain kind have to test the handle again.
    HWND control = FindControlByKey(page, key, IsWholeNumber(key) ? nullptr : kind, why);
    // why completes the sentence begun here, so FindControlByKey has to word it to follow "has".
    if (!control) ctx.Fail("the rollup \"" + title + "\" has " + why);
    return control;
}

HWND SpinnerArg(ScriptContext& ctx, const ScriptArgs& args) {
    HWND h = ControlArg(ctx, args[0], args[1], [](HWND c) { return IsSpinner(c); });
    // Catches an id that belongs to some other control. A null h has already been reported by
    // ControlArg, hence the test of h first.
    if (h && !IsSpinner(h)) {
        ctx.Fail("control " + args[1] + " of \"" + args[0] + "\" is no spinner");
        return nullptr;
    }
    return h;
}

bool UtilityList(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "utility-list")) return false;
    PrintLines(ctx, Host().Utilities().Classes());
    return true;
}

bool UtilityOpen(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 1, "utility-open <class>")) return false;
    // The class name is not checked here; an unknown one has to come back as a Status that is not
    // ok.
    return Checked(ctx, Host().Utilities().Open(args[0]));
}

bool UtilityClose(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "utility-close")) return false;
    // Acts only while the utility panel is the one shown, so that the command does not shut the
    // create or modify panel. With another panel up it changes nothing and still succeeds.
    if (Host().CurrentPanel() == PanelKind::Utility) Host().ShowPanel(PanelKind::None);
    return true;
}

bool UtilityCurrent(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "utility-current")) return false;
    // The name is asked for only while a utility is open.
    ctx.Print(Host().Utilities().IsOpen() ? Host().Utilities().OpenName() : "(none)");
    return true;
}

bool CreateList(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "create-list")) return false;
    PrintLines(ctx, Host().Creation().Classes());
    return true;
}

bool CreatePick(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 1, "create-pick <class>")) return false;
    return Checked(ctx, Host().Creation().Pick(args[0]));
}

bool CreateLeave(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "create-leave")) return false;
    // As with utility-close, another panel stays as it is and the command succeeds.
    if (Host().CurrentPanel() == PanelKind::Create) Host().ShowPanel(PanelKind::None);
    return true;
}

bool CreateAt(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 3, 3, "create-at <x> <y> <z>")) return false;
    Point3 p;
    if (!PointArgs(ctx, args, 0, p)) return false;
    // Tested after the numbers are read, so a bad coordinate is reported ahead of a class that was
    // not picked.
    if (!Host().Creation().InProgress()) return ctx.Fail("no object is being created (pick a class first)");
    // The point becomes a matrix that only moves: the object is placed at x, y, z without rotation
    // or scaling.
    Host().CreateWithoutMouse(TransMatrix(p));
    return true;
}

bool CreateCurrent(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "create-current")) return false;
    std::string name = Host().Creation().PickedName();
    // An empty name stands for no class picked and is printed as "(none)", so the output always
    // has a line.
    ctx.Print(name.empty() ? "(none)" : name);
    return true;
}

bool ModifyOpen(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "modify-open")) return false;
    Host().Modify().Open();
    return true;
}

bool ModifyClose(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "modify-close")) return false;
    // Leaves a utility or creation panel alone, as the other two closing commands do for panels
    // that are not theirs.
    if (Host().CurrentPanel() == PanelKind::Modify) Host().ShowPanel(PanelKind::None);
    return true;
}

bool ModifyCurrent(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "modify-current")) return false;
    HostNode* n = Host().Modify().EditedNode();
    // The modify panel may have no node to edit; the null is turned into "(none)" before GetName
    // could be called on it.
    ctx.Print(n ? n->GetName() : "(none)");
    return true;
}

bool Rollups(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "rollups")) return false;
    std::vector<std::string> titles;
    // The titles are printed as FindPage takes them, in the order of the panel's pages, so a line
    // can serve as the rollup argument of other commands.
    for (const RollupPage& p : Host().Panel().Pages()) titles.push_back(p.title);
    PrintLines(ctx, titles);
    return true;
}

// DragPanelPage ends its drag at y = 10 - dy. A dy of 30000 gives -29990 and one of -30000 gives
// 30010, both within the signed 16-bit range of -32768 to 32767. A larger limit must keep room for
// that offset of 10.
constexpr int PANEL_SCROLL_LIMIT = 30000;

bool PanelScroll(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 2, "panel-scroll [<rollup> <pixels>]")) return false;
    if (args.empty()) {
        ctx.Print(std::to_string(Host().Panel().ScrollOffset()));
        return true;
    }
    // ArgCount accepts 0 to 2 arguments, so a rollup without its pixels gets this far and is
    // refused here.
    if (args.size() != 2) return ctx.Fail("usage: panel-scroll [<rollup> <pixels>]");
    HWND page = Host().Panel().FindPage(args[0]);
    if (!page) return ctx.Fail("no rollup page titled \"" + args[0] + "\"");
    int dy;
    if (!ParseInt(ctx, args[1], dy)) return false;
    // The drag's end point travels as a 16-bit mouse position.
    if (dy < -PANEL_SCROLL_LIMIT || dy > PANEL_SCROLL_LIMIT)
        return ctx.Fail("the pixels to scroll must lie between -" + std::to_string(PANEL_SCROLL_LIMIT) + " and " +
                        std::to_string(PANEL_SCROLL_LIMIT));
    DragPanelPage(page, dy);
    return true;
}

bool SpinnerDrag(ScriptContext& ctx, const ScriptArgs& args) {
    if (args.size() < 3) return ctx.Fail("usage: spinner-drag <rollup> <control> <value> [<value>...]");
    HWND h = SpinnerArg(ctx, args);
    if (!h) return false;
    // A drag left open by an earlier spinner-drag is continued, not begun anew, so a script can
    // run other commands between two steps of one drag. Only a spinner that is not being dragged
    // can fail here as disabled.
    if (!SpinnerDragging(h) && !SpinnerBeginDrag(h)) return ctx.Fail("the spinner is disabled");
    // The values are read and applied one by one. With 1 2 x the spinner has been dragged to 1 and
    // then 2 when x stops the command, and the drag is still open.
    for (size_t i = 2; i < args.size(); ++i) {
        float v;
        if (!ParseFloat(ctx, args[i], v)) return false;
        if (!SpinnerDragTo(h, v)) return ctx.Fail("the spinner went away during the drag");
    }
    return true;
}

// Shared by release and cancel, which differ only in accept and in the usage to show. It ends the
// drag that spinner-drag left open and fails when there is none.
bool SpinnerEnd(ScriptContext& ctx, const ScriptArgs& args, bool accept, const char* usage) {
    if (!ArgCount(ctx, args, 2, 2, usage)) return false;
    HWND h = SpinnerArg(ctx, args);
    if (!h) return false;
    if (!SpinnerEndDrag(h, accept)) return ctx.Fail("the spinner is not being dragged");
    return true;
}

bool SpinnerRelease(ScriptContext& ctx, const ScriptArgs& a) {
    return SpinnerEnd(ctx, a, true, "spinner-release <rollup> <control>");
}
bool SpinnerCancel(ScriptContext& ctx, const ScriptArgs& a) {
    return SpinnerEnd(ctx, a, false, "spinner-cancel <rollup> <control>");
}

bool SpinnerTypeCmd(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 3, 3, "spinner-type <rollup> <control> <text>")) return false;
    HWND h = SpinnerArg(ctx, args);
    if (!h) return false;
    // The text is tried first; the state of the spinner is looked at only after a refusal, to find
    // the reason.
    if (SpinnerType(h, args[2])) return true;
    // Say why, as the field would show a person by not taking the text.
    std::string refused = "the spinner refused \"" + args[2] + "\": ";
    // Being disabled or dragged is reported ahead of the text, since in those states even a good
    // number would be turned down.
    if (!IsWindowEnabled(h)) return ctx.Fail(refused + "it is disabled");
    if (SpinnerDragging(h)) return ctx.Fail(refused + "it is being dragged");
    float v;
    // Text that reads as infinity or NaN does not count as a number here and gets the last
    // message. 2.5 does count, so a spinner of whole numbers answers that it has a fraction.
    bool number = ParseFloatText(args[2], v) && std::isfinite(v);
    if (number && SpinnerTakesWholeNumbers(h))
        return ctx.Fail(refused + "this spinner takes whole numbers only, and " + args[2] + " has a fraction");
    return ctx.Fail(refused + (SpinnerTakesWholeNumbers(h) ? "it is not a whole number" : "it is not a number"));
    return true;
}

bool SpinnerValue(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 2, 2, "spinner-value <rollup> <control>")) return false;
    HWND h = SpinnerArg(ctx, args);
    if (!h) return false;
    // Prints the text the spinner shows, not a number formatted anew. A disabled spinner adds a
    // mark, as in "12.5 (disabled)", which an exact check has to include.
    ctx.Print(SpinnerText(h) + (IsWindowEnabled(h) ? "" : " (disabled)"));
    return true;
}

bool ButtonPress(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 2, 2, "button-press <rollup> <control>")) return false;
    HWND h = ControlArg(ctx, args[0], args[1], [](HWND c) { return IsCustButton(c); });
    if (!h) return false;
    // An id can name any control, so the kind is tested again; a label was already limited to
    // custom buttons by the lookup above.
    if (!IsCustButton(h)) return ctx.Fail("control " + args[1] + " of \"" + args[0] + "\" is no custom button");
    if (!PressCustButton(h)) return ctx.Fail("the button is disabled");
    return true;
}

bool ButtonState(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 2, 2, "button-state <rollup> <control>")) return false;
    HWND h = ControlArg(ctx, args[0], args[1], [](HWND c) { return IsCustButton(c); });
    if (!h) return false;
    if (!IsCustButton(h)) return ctx.Fail("control " + args[1] + " of \"" + args[0] + "\" is no custom button");
    // At least six hex digits, padded with zeros. The longest text, 0x and eight digits, takes 11
    // bytes with its end mark and fits. A whole line looks like "released enabled 0x00FF00".
    char colour[16];
    std::snprintf(colour, sizeof colour, "0x%06X", unsigned(CustButtonHighlight(h)));
    ctx.Print(std::string(CustButtonChecked(h) ? "pressed" : "released") +
              (IsWindowEnabled(h) ? " enabled " : " disabled ") + colour);
    return true;
}

// m is used without a test, so callers must pass a mode that exists. The id is in hexadecimal, the
// class in decimal.
std::string ModeText(CommandMode* m) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "class %d id 0x%X", m->Class(), unsigned(m->ID()));
    return buf;
}

bool Mode(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "mode")) return false;
    ctx.Print(ModeText(Host().GetCommandMode()));
    return true;
}

bool Modes(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "modes")) return false;
    // Each mode is printed in the same form as by mode, so lines of the two commands can be
    // compared.
    for (CommandMode* m : Host().Modes().Modes()) ctx.Print(ModeText(m));
    return true;
}

// Building the array registers the commands during static initialisation, in the order listed.
// Each entry gives name, usage, help and function. The usage is also written in the functions'
// ArgCount calls, so both have to change together. The functions stand above so that the table can
// name them.
const ScriptCommandRegistrar registrars[] = {
    ScriptCommandRegistrar({"utility-list", "utility-list", "lists the utility classes", UtilityList}),
    ScriptCommandRegistrar(
        {"utility-open", "utility-open <class>", "opens a utility in the utility panel", UtilityOpen}),
    ScriptCommandRegistrar({"utility-close", "utility-close", "closes the open utility", UtilityClose}),
    ScriptCommandRegistrar({"utility-current", "utility-current", "prints the open utility", UtilityCurrent}),
    ScriptCommandRegistrar(
        {"create-list", "create-list", "lists the creation panel's classes by category", CreateList}),
    ScriptCommandRegistrar({"create-pick", "create-pick <class>", "picks a class in the creation panel", CreatePick}),
    ScriptCommandRegistrar({"create-leave", "create-leave", "leaves the creation panel", CreateLeave}),
    ScriptCommandRegistrar({"create-at", "create-at <x> <y> <z>",
                            "places the object being created at a position (keyboard creation)", CreateAt}),
    ScriptCommandRegistrar({"create-current", "create-current", "prints the class picked for creation", CreateCurrent}),
    ScriptCommandRegistrar({"modify-open", "modify-open", "opens the modify panel on the selection", ModifyOpen}),
    ScriptCommandRegistrar({"modify-close", "modify-close", "closes the modify panel", ModifyClose}),
    ScriptCommandRegistrar(
        {"modify-current", "modify-current", "prints the node the modify panel edits", ModifyCurrent}),
    ScriptCommandRegistrar({"rollups", "rollups", "lists the command panel's rollup pages by title", Rollups}),
    ScriptCommandRegistrar({"panel-scroll", "panel-scroll [<rollup> <pixels>]",
                            "drag-scrolls the command panel over a rollup, or prints its offset", PanelScroll}),
    ScriptCommandRegistrar({"spinner-drag", "spinner-drag <rollup> <control> <value> [<value>...]",
                            "drags a spinner through values (the drag stays open)", SpinnerDrag}),
    ScriptCommandRegistrar(
        {"spinner-release", "spinner-release <rollup> <control>", "ends a spinner drag, accepted", SpinnerRelease}),
    ScriptCommandRegistrar(
        {"spinner-cancel", "spinner-cancel <rollup> <control>", "ends a spinner drag, cancelled", SpinnerCancel}),
    ScriptCommandRegistrar({"spinner-type", "spinner-type <rollup> <control> <text>",
                            "types a value into a spinner's field", SpinnerTypeCmd}),
    ScriptCommandRegistrar(
        {"spinner-value", "spinner-value <rollup> <control>", "prints a spinner's value as shown", SpinnerValue}),
    ScriptCommandRegistrar({"button-press", "button-press <rollup> <control>", "presses a custom button", ButtonPress}),
    ScriptCommandRegistrar({"button-state", "button-state <rollup> <control>",
                            "prints a custom button's pressed and enabled state and highlight colour", ButtonState}),
    ScriptCommandRegistrar({"mode", "mode", "prints the current command mode's class and id", Mode}),
    ScriptCommandRegistrar({"modes", "modes", "prints the command-mode stack, bottom first", Modes}),
};

}  // namespace

// Plays a left-button drag from (10, 10) straight to the page, whatever control lies at that
// point. SendMessage returns after the page has handled each message, so the drag is over when
// this returns. A positive dy moves the mouse up: 40 ends at y = -30. MAKELPARAM keeps 16 bits of
// each coordinate, so callers must keep dy within bounds, as panel-scroll does.
void DragPanelPage(HWND page, int dy) {
    SendMessageA(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageA(page, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 10 - dy));
    // No button flag here, because the left button is no longer down once this message is sent.
    SendMessageA(page, WM_LBUTTONUP, 0, MAKELPARAM(10, 10 - dy));
}

}  // namespace zhost
