/*
 * Keeps the list of parts the page can show and turns what the host shows into versioned RGB
 * pictures. Refresh has ListParts match the views, the panel and the visible dialogs against the
 * last list, so that a part seen before keeps its pixels and version, and then draws those that
 * are new or stale. A picture is handed out only when it differs from the kept pixels. ControlsOf
 * asks the windows themselves for their controls and places them by the title bar height of the
 * last drawing.
 */
#include "zhost/serve/part_pictures.h"

#include <cstring>
#include <memory>

#include "winlayer/canvas.h"
#include "winlayer/dialog.h"
#include "winlayer/message_queue.h"
#include "winlayer/render.h"
#include "winlayer/tree_automation.h"
#include "winlayer/window.h"
#include "zhost/ui/host_interface.h"

namespace zhost {

namespace {

std::string TitleOf(HWND w) {
    char text[256] = "";
    GetWindowTextA(w, text, sizeof text);
    return text;
}

// Takes the picture when its pixels differ from those shown, with where
// they do (a new size or the first picture: everywhere).
bool TakePicture(ShownPart& part, const std::vector<uint8_t>& rgb, int width, int height) {
    // Version 0 means never drawn, so a first picture counts as resized and leaves changed empty,
    // which stands for everywhere.
    bool resized = part.version == 0 || width != part.width || height != part.height;
    std::vector<PictureRect> changed;
    if (!resized) {
        changed = ChangedRects(part.rgb, rgb, width, height);
        if (changed.empty()) return false;
    }
    part.width = width;
    part.height = height;
    part.changed = std::move(changed);
    part.rgb = rgb;
    ++part.version;
    return true;
}

// The layer's own picture of a window and what it holds.
bool DrawWindowPart(ShownPart& part) {
    int width = 0, height = 0;
    // A failure here or in the drawing keeps the last picture and version; a part still at version
    // 0 is tried again at the next Refresh, whatever is stale.
    if (!WindowPictureSize(part.window, &width, &height)) return false;
    winlayer::Canvas canvas(width, height, RGB(240, 240, 240));
    if (!DrawWindowToCanvas(part.window, canvas)) return false;
    RECT client{};
    GetClientRect(part.window, &client);
    // All height outside the client area counts as above it: a picture 220 high with a client area
    // of 200 gives 20.
    part.titleBar = height - (client.bottom - client.top);
    return TakePicture(part, canvas.Pixels(), width, height);
}

}  // namespace

// emplace leaves a known handle's number alone, so a dialog that is hidden and shown again keeps
// its name; the counter only goes up.
std::string PartPictures::WindowPartName(HWND window) {
    auto [it, added] = windowNumbers.emplace(window, nextWindowNumber);
    if (added) ++nextWindowNumber;
    return "window" + std::to_string(it->second);
}

bool PartPictures::Draw(ShownPart& part, Stale stale) {
    bool fresh = part.version == 0;
    bool view = part.kind == PartKind::View;
    if (!fresh && !(view ? stale.views || stale.viewsDrawn : stale.windows)) return false;
    if (!view) return DrawWindowPart(part);
    Viewport& vp = TheHostInterface().Viewports().At(part.viewIndex);
    if (fresh || stale.views) vp.Redraw();
    const RgbImage& picture = vp.Picture();
    part.titleBar = 0;
    return TakePicture(part, picture.Bytes(), picture.Width(), picture.Height());
}

// Builds the new list beside the old one and replaces it at the end, so pointers from Find or
// NewestDialog do not outlive this call. Dialogs go last, in ListDialogs' order, which
// NewestDialog relies on.
void PartPictures::ListParts() {
    std::vector<ShownPart> now;
    // A match needs both name and window: the old entry moves over with its pixels and version,
    // and only its title is renewed. The same name on another window starts again at version 0.
    auto keep = [&](ShownPart fresh) {
        for (ShownPart& old : parts)
            if (old.name == fresh.name && old.window == fresh.window) {
                old.title = fresh.title;
                now.push_back(std::move(old));
                return;
            }
        now.push_back(std::move(fresh));
    };
    HostInterface& host = TheHostInterface();
    for (int i = 0; i < host.Viewports().Count(); ++i) {
        ShownPart p;
        p.name = "view" + std::to_string(i);
        p.kind = PartKind::View;
        p.viewIndex = i;
        p.window = host.Viewports().At(i).GetHWnd();
        p.title = host.Viewports().At(i).Name();
        keep(std::move(p));
    }
    {
        ShownPart p;
        p.name = "panel";
        p.kind = PartKind::Panel;
        p.window = host.Panel().Window();
        p.title = "Command Panel";
        keep(std::move(p));
    }
    HWND dialogs[64];
    int count = ListDialogs(dialogs, 64);
    for (int i = 0; i < count && i < 64; ++i) {
        HWND d = dialogs[i];
        if ((GetWindowLongPtrA(d, GWL_STYLE) & WS_CHILD) || !IsWindowVisible(d)) continue;
        ShownPart p;
        p.name = WindowPartName(d);
        p.kind = PartKind::Window;
        p.window = d;
        p.title = TitleOf(d);
        keep(std::move(p));
    }
    // Forgetting dead handles here lets a later window that is given the same handle value get a
    // new number.
    for (auto it = windowNumbers.begin(); it != windowNumbers.end();)
        it = IsWindow(it->first) ? std::next(it) : windowNumbers.erase(it);
    parts = std::move(now);
}

std::map<std::string, PartPicture> PartPictures::Refresh(Stale stale) {
    ListParts();
    std::map<std::string, PartPicture> changed;
    for (ShownPart& p : parts) {
        if (!Draw(p, stale) || p.width <= 0 || p.height <= 0) continue;
        PartPicture& picture = changed[p.name];
        picture.version = p.version;
        picture.width = p.width;
        picture.height = p.height;
        // The publication gets a copy of its own, so the next drawing can replace p.rgb while this
        // one is still being read.
        picture.rgb = std::make_shared<const std::vector<uint8_t>>(p.rgb);
        picture.changed = p.changed;
    }
    return changed;
}

namespace {
// Lists each control before its children and skips a hidden one with everything inside it. origin
// stays the part's own corner at every depth, so nested boxes are not relative to their parent.
void CollectControls(HWND w, const RECT& origin, int titleBar, std::vector<ControlBox>& out) {
    for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (!IsWindowVisible(c)) continue;
        RECT r{};
        GetWindowRect(c, &r);
        ControlBox box;
        box.id = GetDlgCtrlID(c);
        char cls[64] = "";
        GetClassNameA(c, cls, sizeof cls);
        box.className = cls;
        box.text = TitleOf(c);
        box.x = r.left - origin.left;
        // With a title bar of 20, a control at 150 on the screen in a window at 100 gets y 70.
        box.y = r.top - origin.top + titleBar;
        box.width = r.right - r.left;
        box.height = r.bottom - r.top;
        if (box.className == "ListBox") {
            box.topRow = int(SendMessageA(c, LB_GETTOPINDEX, 0, 0));
            box.rowHeight = int(SendMessageA(c, LB_GETITEMHEIGHT, 0, 0));
            box.rows = int(SendMessageA(c, LB_GETCOUNT, 0, 0));
            box.selection = int(SendMessageA(c, LB_GETCURSEL, 0, 0));
        }
        if (box.className == WC_TREEVIEW) {
            auto item = reinterpret_cast<HTREEITEM>(SendMessageA(c, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
            // Ends at the first row that starts below the control's bottom edge or has no
            // rectangle, and after 500 rows in any case.
            for (int n = 0; item && n < 500; ++n) {
                // The item goes in as the rectangle's first bytes.
                RECT ir{};
                std::memcpy(&ir, &item, sizeof item);
                if (!SendMessageA(c, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&ir)) || ir.top >= box.height)
                    break;
                if (ir.bottom > 0)
                    box.items.push_back(ControlBox::Item{TreeItemPath(c, item), box.x + ir.left, box.y + ir.top,
                                                         ir.right - ir.left, ir.bottom - ir.top});
                item = reinterpret_cast<HTREEITEM>(
                    SendMessageA(c, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(item)));
            }
        }
        out.push_back(std::move(box));
        CollectControls(c, origin, titleBar, out);
    }
}
}  // namespace

// titleBar is 0 until the part has been drawn, so positions fit the picture only after that.
std::vector<ControlBox> ControlsOf(const ShownPart& part) {
    std::vector<ControlBox> out;
    if (part.kind == PartKind::View) return out;
    RECT origin{};
    GetWindowRect(part.window, &origin);
    CollectControls(part.window, origin, part.titleBar, out);
    return out;
}

const ShownPart* PartPictures::Find(const std::string& name) const {
    for (const ShownPart& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

bool PartPictures::DialogShown() const { return NewestDialog() != nullptr; }

const ShownPart* PartPictures::NewestDialog() const {
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        if (it->kind == PartKind::Window) return &*it;
    return nullptr;
}

}  // namespace zhost
