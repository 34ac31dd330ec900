/*
 * Keeps a column of child dialogs in one window and draws a title bar above each. Adding, deleting
 * and drag-scrolling pages all end in Layout, which limits the scroll offset and moves the page
 * windows. The bars are drawn from where those windows stand, so the renderer keeps no positions
 * of its own. The window is made when first needed, and its panel then becomes the one the
 * renderer draws.
 */
#include "zhost/ui/command_panel.h"

#include <algorithm>

#include "host/interface.h"
#include "winlayer/render.h"

namespace zhost {

namespace {

constexpr const char* PANEL_CLASS = "ZCommandPanel";
constexpr int PANEL_WIDTH = 180;
constexpr int PANEL_HEIGHT = 640;
constexpr int PAGE_GAP = 4;
constexpr int TITLE_HEIGHT = 14;  // the bar above each page with its title

void (*closeUtility)() = nullptr;
// The renderer is set for the window class and is handed no panel, so the one to draw is kept
// here; the destructor clears it before the pages go.
const CommandPanel* drawnPanel = nullptr;

// Each page's title bar, drawn above the page as the panel's own part.
void RenderPanel(HWND hwnd, winlayer::Canvas& c, const RECT& b) {
    c.FillRect(b, RGB(200, 200, 200));
    if (!drawnPanel) return;
    for (const RollupPage& p : drawnPanel->Pages()) {
        RECT r{};
        GetWindowRect(p.hwnd, &r);
        POINT top{r.left, r.top};
        ScreenToClient(hwnd, &top);
        // With b.top at 0, a page whose top is at 14 gets its bar from 0 to 13, in the strip
        // Layout left free above it.
        RECT bar{b.left + 2, b.top + top.y - TITLE_HEIGHT, b.right - 2, b.top + top.y - 1};
        c.FillRect(bar, RGB(180, 180, 180));
        c.Bevel(bar, true);
        c.Text(bar, (p.flags & ROLLUP_START_CLOSED ? "+ " : "- ") + p.title, RGB(0, 0, 0), winlayer::TextAlign::Center,
               true, false, 10);
    }
}

LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PANEL_CLOSE_UTILITY) {
        if (closeUtility) closeUtility();
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

int WindowHeight(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r.bottom - r.top;
}

}  // namespace

void SetPanelCloseUtilityHandler(void (*handler)()) { closeUtility = handler; }

CommandPanel::~CommandPanel() {
    if (drawnPanel == this) drawnPanel = nullptr;
    // Pages go while their parent still exists: destroying the panel window first would destroy
    // them too and leave dead handles in the list.
    DestroyAll();
    if (window) DestroyWindow(window);
}

HWND CommandPanel::Window() {
    if (!window) {
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc{};
            wc.lpfnWndProc = PanelProc;
            wc.lpszClassName = PANEL_CLASS;
            // Stays false when registration fails, so a later call that has to make the window
            // tries again.
            registered = RegisterClassA(&wc) != 0;
        }
        window = CreateWindowExA(0, PANEL_CLASS, "Command Panel", WS_VISIBLE, 0, 0, PANEL_WIDTH, PANEL_HEIGHT, nullptr,
                                 nullptr, nullptr, nullptr);
        SetClassRenderer(PANEL_CLASS, RenderPanel);
        drawnPanel = this;
    }
    return window;
}

HWND CommandPanel::AddPage(HINSTANCE hInst, const char* dlgTemplate, DLGPROC dlgProc, const char* title, LPARAM param,
                           DWORD flags) {
    // The title is taken before the page's dialog procedure runs: callers
    // may pass a text buffer that the procedure's own loads overwrite.
    std::string name = title ? title : "";
    // While the dialog procedure handles its initialisation the page is not yet in the list, so
    // FindPage does not see it.
    HWND page = CreateDialogParamA(hInst, dlgTemplate, Window(), dlgProc, param);
    if (!page) return nullptr;
    // A null title keeps the caption from the template, but the page is listed under an empty
    // name.
    if (title) SetWindowTextA(page, name.c_str());
    pages.push_back(RollupPage{page, name, flags});
    ShowWindow(page, SW_SHOW);
    Layout();
    return page;
}

void CommandPanel::DeletePage(HWND hwnd) {
    auto it = std::find_if(pages.begin(), pages.end(), [&](const RollupPage& p) { return p.hwnd == hwnd; });
    if (it == pages.end()) return;
    // The entry goes before the window, so code that runs during the destruction no longer finds
    // the page, and a nested DeletePage for it returns early.
    pages.erase(it);
    registered.erase(hwnd);
    DestroyWindow(hwnd);
    dragging = false;
    Layout();
}

HWND CommandPanel::FindPage(const std::string& title) const {
    for (const RollupPage& p : pages)
        if (p.title == title) return p.hwnd;
    return nullptr;
}

void CommandPanel::DestroyAll() {
    while (!pages.empty()) DeletePage(pages.back().hwnd);
}

int CommandPanel::ContentHeight() const {
    int h = 0;
    for (const RollupPage& p : pages) h += TITLE_HEIGHT + WindowHeight(p.hwnd) + PAGE_GAP;
    return h;
}

void CommandPanel::Layout() {
    // Two pages 400 high need 2 * (14 + 400 + 4) = 836, so room is 196. At that offset the second
    // page lies at 236 and ends at 636, with its gap reaching the panel's 640.
    int room = std::max(0, ContentHeight() - PANEL_HEIGHT);
    scroll = std::clamp(scroll, 0, room);
    int y = -scroll;
    for (const RollupPage& p : pages) {
        RECT r{};
        GetWindowRect(p.hwnd, &r);
        y += TITLE_HEIGHT;
        MoveWindow(p.hwnd, 4, y, r.right - r.left, r.bottom - r.top, FALSE);
        y += (r.bottom - r.top) + PAGE_GAP;
    }
}

void CommandPanel::MouseMessage(HWND page, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Screen coordinates are needed because the page itself moves as it scrolls; measured in the
    // page, the mouse position would shift with every Layout.
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(page, &p);
    switch (msg) {
        case WM_LBUTTONDOWN:
            dragging = true;
            dragStartY = p.y;
            dragStartScroll = scroll;
            break;
        case WM_MOUSEMOVE:
            if (dragging && (wParam & MK_LBUTTON)) {
                // Counted from the press, not from the last move: dragging up by 30 from offset 0
                // gives 30, and Layout then limits it.
                scroll = dragStartScroll - (p.y - dragStartY);
                Layout();
            }
            break;
        case WM_LBUTTONUP:
            dragging = false;
            break;
        default:
            break;
    }
}

}  // namespace zhost
