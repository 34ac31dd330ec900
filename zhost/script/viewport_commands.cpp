// Script commands on viewports: size, view, background, grid, rendering to
// PNG, the mouse (click, drag, move, right-click, abort), projection and
// the window-to-world map, picking, hit testing and snapping.
#include <cmath>
#include <cstdio>

#include "winlayer/mouse_input.h"
#include "winlayer/win.h"
#include "zhost/core/text_format.h"
#include "zhost/script/command_helpers.h"
#include "zhost/ui/host_interface.h"
#include "zhost/viewport/image_files.h"
#include "zhost/viewport/scene_draw.h"
#include "zhost/viewport/snap_settings.h"
#include "zhost/viewport/text_font.h"

namespace zhost {

namespace {

// Carries out the viewport script commands as one function each, entered by name in the table at
// the end. A handler checks its argument count, turns the viewport key into a Viewport, parses its
// numbers and only then acts, answering through ctx.Print or reporting through ctx.Fail and
// returning false. Size, view, background and grid are kept by the viewport itself, while the snap
// settings are one object shared by the whole host. The mouse commands send window messages
// instead of calling the viewport, and the host's mouse object remembers between commands whether
// the button is down, so a press, moves and a release can be separate commands.
Viewport* ViewportArg(ScriptContext& ctx, const std::string& key) {
    Viewport* vp = TheHostInterface().Viewports().Find(key);
    if (!vp) ctx.Fail("no viewport \"" + key + "\" (a name, an index or active)");
    return vp;
}

// Reads args[at] and args[at + 1] without checking that they exist, so the caller must have
// checked the count first. The second is not parsed when the first fails, so neither output may be
// used after a false result.
bool IntArgs(ScriptContext& ctx, const ScriptArgs& args, size_t at, int& a, int& b) {
    return ParseInt(ctx, args[at], a) && ParseInt(ctx, args[at + 1], b);
}

// Fixed at three decimals, so 12.5 and 7 give "12.500 7.000". A result too long for the buffer is
// cut short by snprintf, never written past its end.
std::string Pixel(float x, float y) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f %.3f", double(x), double(y));
    return buf;
}

// Writes out only when the word is one of the two, so callers can pass a live setting straight in
// and a mistyped word leaves it as it was. The comma expressions store the value and return true
// in one statement.
bool OnOff(ScriptContext& ctx, const std::string& word, bool& out) {
    if (word == "on") return out = true, true;
    if (word == "off") return out = false, true;
    return ctx.Fail("expected on or off, not \"" + word + "\"");
}

bool Size(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 3, "viewport-size <viewport> [<width> <height>]")) return false;
    Viewport* vp = ViewportArg(ctx, args[0]);
    if (!vp) return false;
    if (args.size() == 1) {
        ctx.Print(std::to_string(vp->Width()) + " " + std::to_string(vp->Height()));
        return true;
    }
    // The count check above lets two arguments through, a width without a height, and they are
    // refused here.
    if (args.size() != 3) return ctx.Fail("usage: viewport-size <viewport> [<width> <height>]");
    int w, h;
    // Both numbers are parsed and checked before SetSize, so a bad height cannot leave a
    // half-changed size behind.
    if (!IntArgs(ctx, args, 1, w, h)) return false;
    if (w < 1 || h < 1 || w > 8192 || h > 8192) return ctx.Fail("a viewport is 1 to 8192 pixels each way");
    vp->SetSize(w, h);
    // A resized window repaints, so what draws in it sees the new size.
    vp->Redraw();
    return true;
}

bool Active(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 1, "viewport-active [<viewport>]")) return false;
    ViewportSet& set = TheHostInterface().Viewports();
    if (args.empty()) {
        ctx.Print(set.Active().Name());
        return true;
    }
    Viewport* vp = ViewportArg(ctx, args[0]);
    if (!vp) return false;
    // The set is told the view's number, not the pointer, so any form of key that Find accepts
    // works here.
    set.SetActive(vp->GetViewNumber());
    return true;
}

bool View(ScriptContext& ctx, const ScriptArgs& args) {
    const char* usage =
        "viewport-view <viewport> perspective <eye x y z> <target x y z> [<fov degrees>] | camera <node>";
    // args[0] and args[1] are both read below whatever the form, hence the minimum of two before
    // anything else. The exact count is checked along with the form's keyword, and a command that
    // matches neither form falls through to the usage failure at the end.
    if (args.size() < 2) return ctx.Fail(std::string("usage: ") + usage);
    Viewport* vp = ViewportArg(ctx, args[0]);
    if (!vp) return false;
    if (args[1] == "camera" && args.size() == 3) {
        SceneNode* node = NodeArg(ctx, args[2]);
        if (!node) return false;
        vp->SetCameraView(node);
        return true;
    }
    // Eight arguments are the viewport, the keyword and two points of three numbers; a ninth is
    // the field of view.
    if (args[1] == "perspective" && (args.size() == 8 || args.size() == 9)) {
        Point3 eye, target;
        // The eye takes arguments 2 to 4 and the target 5 to 7.
        if (!PointArgs(ctx, args, 2, eye) || !PointArgs(ctx, args, 5, target)) return false;
        float fov = 45.0f;
        if (args.size() == 9 && !ParseFloat(ctx, args[8], fov)) return false;
        // Written as a negated range so that a value that is not a number is refused too; it would
        // slip through a test for being too small or too large.
        if (!(fov > 0.0f && fov < 180.0f)) return ctx.Fail("the field of view lies between 0 and 180 degrees");
        // Two equal points give no direction to look in, so this must be ruled out before
        // LookAtTransform is called.
        if (Length(eye - target) <= 0.0f) return ctx.Fail("the eye and the target are the same point");
        // The script gives degrees and SetPerspective is handed radians: the default 45 becomes
        // about 0.785.
        vp->SetPerspective(LookAtTransform(eye, target), fov * PI / 180.0f);
        return true;
    }
    return ctx.Fail(std::string("usage: ") + usage);
}

bool Background(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 3, "viewport-background <viewport> [<file>|none [<aspect 0|1|2>]]")) return false;
    Viewport* vp = ViewportArg(ctx, args[0]);
    if (!vp) return false;
    // A reference to the viewport's own settings, not a copy, so each assignment below takes
    // effect at once.
    BackgroundImage& b = vp->Background();
    if (args.size() == 1) {
        // An empty file name means no background and is printed as the word that would set it,
        // followed by the aspect, as in "none 0".
        ctx.Print((b.fileName.empty() ? std::string("none") : b.fileName) + " " + std::to_string(b.aspect));
        return true;
    }
    if (args.size() == 3) {
        int aspect;
        if (!ParseInt(ctx, args[2], aspect)) return false;
        if (aspect < 0 || aspect > 2) return ctx.Fail("the aspect setting is 0 (view), 1 (image) or 2 (renderer)");
        b.aspect = aspect;
    }
    // Clears only the file name. The aspect stays as it was, or as the third argument has just set
    // it, and applies to the next image.
    if (args[1] == "none") {
        b.fileName.clear();
        return true;
    }
    b.fileName = ctx.ResolvePath(args[1]);
    // The picture is asked for right away, so that a file that yields none fails this command and
    // not some later redraw. The reason is read from the background's status after that call.
    if (!vp->BackgroundPicture()) return ctx.Fail(b.loadStatus.message());
    return true;
}

bool Grid(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 2, 3, "viewport-grid <viewport> on|off [<spacing>]")) return false;
    Viewport* vp = ViewportArg(ctx, args[0]);
    // The viewport is tested first because OnOff writes directly into its grid settings.
    if (!vp || !OnOff(ctx, args[1], vp->Grid().show)) return false;
    if (args.size() == 3) {
        float s;
        if (!ParseFloat(ctx, args[2], s)) return false;
        // The spacing stays in a local until it has passed this test, so the grid never receives
        // zero, a negative value or a value that is not a number.
        if (!(s > 0.0f)) return ctx.Fail("the grid spacing must be positive");
        vp->Grid().spacing = s;
    }
    return true;
}

bool Render(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 2, 2, "render <viewport> <file.png>")) return false;
    Viewport* vp = ViewportArg(ctx, args[0]);
    if (!vp) return false;
    // Drawn anew first, so the file shows the scene as it is now and not the picture left by the
    // last repaint.
    vp->Redraw();
    // A font problem ends the command before the PNG is written, so a picture drawn without its
    // proper text is not saved as if it were good.
    if (std::string problem = ViewFontProblem(); !problem.empty()) return ctx.Fail(problem);
    Status s = WritePngFile(ctx.ResolvePath(args[1]), vp->Picture());
    return s.ok() ? true : ctx.Fail(s.message());
}

bool Project(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 4, 4, "project <viewport> <x> <y> <z>")) return false;
    Viewport* vp = ViewportArg(ctx, args[0]);
    Point3 w;
    if (!vp || !PointArgs(ctx, args, 1, w)) return false;
    float px, py;
    // A point with no window position is an answer, not a failure: the command prints "behind" and
    // succeeds, so a script can test for it. px and py hold nothing usable in that case and are
    // read only after a true result.
    if (!vp->Projection().WorldToWindow(w, px, py)) {
        ctx.Print("behind");
        return true;
    }
    ctx.Print(Pixel(px, py));
    return true;
}

bool ScreenToWorld(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 3, 3, "screen-to-world <viewport> <px> <py>")) return false;
    Viewport* vp = ViewportArg(ctx, args[0]);
    float x, y;
    // Positions are parsed as floats, so a script can ask about a place between two pixels; pick
    // and snap-point take whole pixels.
    if (!vp || !ParseFloat(ctx, args[1], x) || !ParseFloat(ctx, args[2], y)) return false;
    // A miss comes back as a point that is not finite, and testing x alone is enough to tell it
    // from a hit.
    Point3 w = vp->MapScreenToWorld(x, y);
    // Above the horizon, or along the plane, the ray meets no point of it.
    ctx.Print(std::isfinite(w.x) ? FormatPoint(w) : "none");
    return true;
}

bool WorldWidth(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 4, 4, "world-width <viewport> <x> <y> <z>")) return false;
    Viewport* vp = ViewportArg(ctx, args[0]);
    Point3 w;
    if (!vp || !PointArgs(ctx, args, 1, w)) return false;
    ctx.Print(FormatFloat(vp->GetViewportWorldWidth(w)));
    return true;
}

bool Pick(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 3, 3, "pick <viewport> <px> <py>")) return false;
    Viewport* vp = ViewportArg(ctx, args[0]);
    int x, y;
    if (!vp || !IntArgs(ctx, args, 1, x, y)) return false;
    // Picking goes through the host interface by window handle. Null means that nothing was found
    // there, which prints "(none)" and still counts as success.
    HostNode* node = TheHostInterface().PickNode(vp->GetHWnd(), IPoint2(x, y));
    ctx.Print(node ? node->GetName() : "(none)");
    return true;
}

bool HitTest(ScriptContext& ctx, const ScriptArgs& args) {
    const char* usage = "hit-test <viewport> point <px> <py> [<epsilon>] | box <x0> <y0> <x1> <y1> [crossing]";
    if (args.size() < 4) return ctx.Fail(std::string("usage: ") + usage);
    Viewport* vp = ViewportArg(ctx, args[0]);
    if (!vp) return false;
    // Holds the single point of the point form in p[0], or the two opposite corners of a box.
    IPoint2 p[2];
    std::vector<NodeHit> hits;
    // Fewer than four arguments were turned away above, so this form has exactly four, or five
    // with the tolerance. Without one the tolerance is 4.
    if (args[1] == "point" && args.size() <= 5) {
        int eps = 4;
        if (!IntArgs(ctx, args, 2, p[0].x, p[0].y)) return false;
        if (args.size() == 5 && !ParseInt(ctx, args[4], eps)) return false;
        hits = HitTestNodes(*vp, REGION_POINT, 1, eps, p);
    } else if (args[1] == "box" && (args.size() == 6 || (args.size() == 7 && args[6] == "crossing"))) {
        if (!IntArgs(ctx, args, 2, p[0].x, p[0].y) || !IntArgs(ctx, args, 4, p[1].x, p[1].y)) return false;
        // The trailing word "crossing" is what makes seven arguments, so the count alone decides
        // the crossing flag. A box has no tolerance and passes 0.
        hits = HitTestNodes(*vp, REGION_RECTANGLE, args.size() == 7 ? 1 : 0, 0, p);
    } else {
        return ctx.Fail(std::string("usage: ") + usage);
    }
    std::string names;
    // The separator goes before every name but the first, so the line has no space at either end.
    for (const NodeHit& h : hits) names += (names.empty() ? "" : " ") + h.node->Name();
    ctx.Print(names.empty() ? "(none)" : names);
    return true;
}

bool Snap(ScriptContext& ctx, const ScriptArgs& args) {
    const char* usage = "snap on|off | grid <spacing>|off | objects on|off | strength <pixels>";
    // These settings belong to no viewport, so the command takes none and a change counts for all
    // of them.
    SnapSettings& s = TheSnapSettings();
    // A single word can only be the main switch. The grid and object switches below are separate
    // flags and keep their values when it changes.
    if (args.size() == 1) return OnOff(ctx, args[0], s.enabled);
    if (args.size() != 2) return ctx.Fail(std::string("usage: ") + usage);
    if (args[0] == "grid") {
        // Turns the grid flag off but keeps the stored spacing. Turning it on again from here
        // takes a number, since "grid on" is not one of the forms.
        if (args[1] == "off") return s.gridSnap = false, true;
        float spacing;
        if (!ParseFloat(ctx, args[1], spacing)) return false;
        if (!(spacing > 0.0f)) return ctx.Fail("the grid spacing must be positive");
        // Flag and spacing are set together after the number has passed its test, so a bad spacing
        // changes neither.
        s.gridSnap = true;
        s.gridSpacing = spacing;
        return true;
    }
    if (args[0] == "objects") return OnOff(ctx, args[1], s.objectSnap);
    if (args[0] == "strength") {
        int v;
        if (!ParseInt(ctx, args[1], v)) return false;
        if (v < 0) return ctx.Fail("the snap strength is a number of pixels");
        s.strength = v;
        return true;
    }
    return ctx.Fail(std::string("usage: ") + usage);
}

bool SnapPointCmd(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 3, 3, "snap-point <viewport> <px> <py>")) return false;
    Viewport* vp = ViewportArg(ctx, args[0]);
    int x, y;
    if (!vp || !IntArgs(ctx, args, 1, x, y)) return false;
    IPoint2 out;
    // SnapPoint gives back two results: the world point, and through out the window position after
    // snapping. Both are printed, and when there is no world point the line reads like "none at 12
    // 34".
    Point3 w = vp->SnapPoint(IPoint2(x, y), out, nullptr, SNAP_ON_PLANE);
    ctx.Print((std::isfinite(w.x) ? FormatPoint(w) : "none") + " at " + std::to_string(out.x) + " " +
              std::to_string(out.y));
    return true;
}

// The mouse: each event is a window message to the viewport's window, as
// the system would send it; a press asks the window WM_MOUSEACTIVATE
// first, as it asks every window pressed.
bool SendMouse(ScriptContext& ctx, const ScriptArgs& args, UINT msg, const char* usage) {
    if (args.size() < 3 || args.size() > 4) return ctx.Fail(std::string("usage: ") + usage);
    Viewport* vp = ViewportArg(ctx, args[0]);
    int x, y;
    // These become the two 16-bit halves that MAKELPARAM packs, which is why they are read with
    // MousePixel and not with ParseInt.
    if (!vp || !MousePixel(ctx, args[1], x) || !MousePixel(ctx, args[2], y)) return false;
    // Builds the message's key state as Windows defines it, with bits for the modifiers and
    // buttons held during the event. One modifier at most can be given.
    WPARAM keys = 0;
    if (args.size() == 4) {
        if (args[3] == "shift")
            keys |= MK_SHIFT;
        else if (args[3] == "ctrl")
            keys |= MK_CONTROL;
        else
            return ctx.Fail(std::string("usage: ") + usage);
    }
    // A move reports the left button as held only while the host's mouse has it down. This is what
    // turns mouse-down, mouse-move and mouse-up, given as separate commands, into a drag instead
    // of a hover.
    if (msg == WM_MOUSEMOVE && TheHostInterface().Mouse().ButtonIsDown()) keys |= MK_LBUTTON;
    if (msg == WM_LBUTTONDOWN) keys |= MK_LBUTTON;
    // Both presses take the path that asks for activation first; moves and releases are sent
    // directly. SendMessageA returns only after the window has handled the message, so its effects
    // are in place when the next command runs.
    if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN)
        PressMouseButton(vp->GetHWnd(), msg, keys, MAKELPARAM(x, y));
    else
        SendMessageA(vp->GetHWnd(), msg, keys, MAKELPARAM(x, y));
    return true;
}

bool MouseDown(ScriptContext& ctx, const ScriptArgs& a) {
    return SendMouse(ctx, a, WM_LBUTTONDOWN, "mouse-down <viewport> <px> <py> [shift|ctrl]");
}
bool MouseUp(ScriptContext& ctx, const ScriptArgs& a) {
    return SendMouse(ctx, a, WM_LBUTTONUP, "mouse-up <viewport> <px> <py> [shift|ctrl]");
}
bool MouseMove(ScriptContext& ctx, const ScriptArgs& a) {
    return SendMouse(ctx, a, WM_MOUSEMOVE, "mouse-move <viewport> <px> <py> [shift|ctrl]");
}
// The whole click is this one press message; no button-up is sent from here.
bool RightClick(ScriptContext& ctx, const ScriptArgs& a) {
    return SendMouse(ctx, a, WM_RBUTTONDOWN, "right-click <viewport> <px> <py> [shift|ctrl]");
}
bool Click(ScriptContext& ctx, const ScriptArgs& a) {
    const char* usage = "click <viewport> <px> <py> [shift|ctrl]";
    // The release is sent only if the press went through, so bad arguments send neither. The
    // viewport is looked up again for the release, after the window has handled the press.
    return SendMouse(ctx, a, WM_LBUTTONDOWN, usage) && SendMouse(ctx, a, WM_LBUTTONUP, usage);
}

bool Drag(ScriptContext& ctx, const ScriptArgs& args) {
    const char* usage = "drag <viewport> <x0> <y0> <x1> <y1> [<steps>]";
    if (args.size() != 5 && args.size() != 6) return ctx.Fail(std::string("usage: ") + usage);
    Viewport* vp = ViewportArg(ctx, args[0]);
    int x0, y0, x1, y1, steps = 4;
    if (!vp || !MousePixel(ctx, args[1], x0) || !MousePixel(ctx, args[2], y0) || !MousePixel(ctx, args[3], x1) ||
        !MousePixel(ctx, args[4], y1))
        return false;
    // The last argument to parse. Nothing has been sent yet, so a mistake in any of them cannot
    // leave the button pressed.
    if (args.size() == 6 && !ParseInt(ctx, args[5], steps)) return false;
    // The lower bound also protects the division by steps in the loop.
    if (steps < 1 || steps > 1000) return ctx.Fail("a drag takes 1 to 1000 steps");
    HWND h = vp->GetHWnd();
    PressMouseButton(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y0));
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the rounding from adding up. From 10 to 20 in 4 steps
        // x is 12, 15, 17 and 20, and the last step always lands exactly on the end point.
        int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
        SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
    }
    // The release comes at the same pixel as the last move and carries no button bit, since the
    // button is no longer held.
    SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(x1, y1));
    return true;
}

// The wheel: WM_MOUSEWHEEL to the viewport's window, a turn of whole
// notches, positive away from the user (a zoom in).
bool Wheel(ScriptContext& ctx, const ScriptArgs& args) {
    const char* usage = "wheel <viewport> <px> <py> <notches>";
    if (args.size() != 4) return ctx.Fail(std::string("usage: ") + usage);
    Viewport* vp = ViewportArg(ctx, args[0]);
    int x, y, notches;
    if (!vp || !MousePixel(ctx, args[1], x) || !MousePixel(ctx, args[2], y) || !ParseInt(ctx, args[3], notches))
        return false;
    // Zero is refused along with the extremes, as a turn of no notches would be no event.
    if (notches == 0 || notches < -100 || notches > 100)
        return ctx.Fail("a wheel turn is 1 to 100 notches, negative toward the user");
    // The button state goes along, so a window sees a wheel turn in the middle of a drag for what
    // it is.
    WPARAM keys = TheHostInterface().Mouse().ButtonIsDown() ? MK_LBUTTON : 0;
    TurnMouseWheel(vp->GetHWnd(), notches, keys, POINT{x, y});
    return true;
}

bool Abort(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 1, "mouse-abort [<viewport>]")) return false;
    // Without an argument the active viewport is meant. It comes as a reference, so only the
    // lookup by key can give null.
    Viewport* vp = args.empty() ? &TheHostInterface().Viewports().Active() : ViewportArg(ctx, args[0]);
    if (!vp) return false;
    TheHostInterface().Mouse().Abort(vp->GetHWnd());
    return true;
}

bool Redraws(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "redraw-count")) return false;
    // The count is kept by the viewport set and not by a single viewport, so the command takes no
    // argument.
    ctx.Print(std::to_string(TheHostInterface().Viewports().Redraws()));
    return true;
}

// Nothing refers to this array by name: constructing its entries at program start is what makes
// the commands known. The usage texts here are written out again in the handlers, so a change of
// syntax has to be made in both places.
const ScriptCommandRegistrar registrars[] = {
    ScriptCommandRegistrar({"viewport-size", "viewport-size <viewport> [<width> <height>]",
                            "prints or sets a viewport's size in pixels", Size}),
    ScriptCommandRegistrar(
        {"viewport-active", "viewport-active [<viewport>]", "prints or sets the active viewport", Active}),
    ScriptCommandRegistrar({"viewport-view",
                            "viewport-view <viewport> perspective <eye x y z> <target x y z> [<fov>] | camera <node>",
                            "sets a viewport's view: a perspective view or the view through a camera", View}),
    ScriptCommandRegistrar({"viewport-background", "viewport-background <viewport> [<file>|none [<aspect>]]",
                            "prints or sets a viewport's background image and aspect setting", Background}),
    ScriptCommandRegistrar(
        {"viewport-grid", "viewport-grid <viewport> on|off [<spacing>]", "shows or hides a viewport's grid", Grid}),
    ScriptCommandRegistrar(
        {"render", "render <viewport> <file.png>", "redraws a viewport and writes it to a PNG file", Render}),
    ScriptCommandRegistrar(
        {"project", "project <viewport> <x> <y> <z>", "prints the window pixel of a world point", Project}),
    ScriptCommandRegistrar({"screen-to-world", "screen-to-world <viewport> <px> <py>",
                            "prints the world point on the construction plane under a window position", ScreenToWorld}),
    ScriptCommandRegistrar({"world-width", "world-width <viewport> <x> <y> <z>",
                            "prints the view's width in world units at a point", WorldWidth}),
    ScriptCommandRegistrar({"pick", "pick <viewport> <px> <py>", "prints the node drawn at a window position", Pick}),
    ScriptCommandRegistrar({"hit-test",
                            "hit-test <viewport> point <px> <py> [<eps>] | box <x0> <y0> <x1> <y1> [crossing]",
                            "prints every node hit by a point or box region", HitTest}),
    ScriptCommandRegistrar({"snap", "snap on|off | grid <spacing>|off | objects on|off | strength <pixels>",
                            "sets the snap settings", Snap}),
    ScriptCommandRegistrar({"snap-point", "snap-point <viewport> <px> <py>",
                            "prints the snapped world point and window position", SnapPointCmd}),
    ScriptCommandRegistrar(
        {"mouse-down", "mouse-down <viewport> <px> <py> [shift|ctrl]", "presses the left button", MouseDown}),
    ScriptCommandRegistrar(
        {"mouse-up", "mouse-up <viewport> <px> <py> [shift|ctrl]", "releases the left button", MouseUp}),
    ScriptCommandRegistrar(
        {"mouse-move", "mouse-move <viewport> <px> <py> [shift|ctrl]", "moves the mouse", MouseMove}),
    ScriptCommandRegistrar(
        {"click", "click <viewport> <px> <py> [shift|ctrl]", "presses and releases the left button", Click}),
    ScriptCommandRegistrar(
        {"right-click", "right-click <viewport> <px> <py> [shift|ctrl]", "clicks the right button", RightClick}),
    ScriptCommandRegistrar({"drag", "drag <viewport> <x0> <y0> <x1> <y1> [<steps>]",
                            "presses, moves in steps and releases the left button", Drag}),
    ScriptCommandRegistrar({"wheel", "wheel <viewport> <px> <py> <notches>",
                            "turns the mouse wheel over a viewport (positive: away from the user)", Wheel}),
    ScriptCommandRegistrar(
        {"mouse-abort", "mouse-abort [<viewport>]", "aborts the mouse sequence (as the Escape key)", Abort}),
    ScriptCommandRegistrar({"redraw-count", "redraw-count", "prints how often the views were redrawn", Redraws}),
};

}  // namespace

}  // namespace zhost
