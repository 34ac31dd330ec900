// The command panel: the window that holds the rollup pages of whatever is
// being edited (a utility, an object being created or modified). Each page
// is a modeless dialog from a plug-in's template, a child of the panel,
// stacked in the order the pages were added. The panel scrolls when the
// mouse is dragged over a page (PanelMouseMessage).
//
// Threads: the user-interface thread only.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "winlayer/win.h"

namespace zhost {

struct RollupPage {
    HWND hwnd = nullptr;
    std::string title;
    DWORD flags = 0;
};

class CommandPanel {
public:
    ~CommandPanel();
    // The panel's own window, made on first use.
    HWND Window();

    HWND AddPage(HINSTANCE hInst, const char* dlgTemplate, DLGPROC dlgProc, const char* title, LPARAM param,
                 DWORD flags);
    void DeletePage(HWND hwnd);
    const std::vector<RollupPage>& Pages() const { return pages; }
    // The page whose title is title, or null.
    HWND FindPage(const std::string& title) const;
    void DestroyAll();

    void RegisterDialog(HWND hwnd) { registered.insert(hwnd); }
    int UnregisterDialog(HWND hwnd) { return int(registered.erase(hwnd)); }
    bool IsRegistered(HWND hwnd) const { return registered.count(hwnd) != 0; }
    int RegisteredCount() const { return int(registered.size()); }

    // Drag-scrolling: a press over a page starts it, moves with the left
    // button scroll the pages, the release ends it.
    void MouseMessage(HWND page, UINT msg, WPARAM wParam, LPARAM lParam);
    int ScrollOffset() const { return scroll; }

private:
    void Layout();
    int ContentHeight() const;

    HWND window = nullptr;
    std::vector<RollupPage> pages;
    std::set<HWND> registered;
    int scroll = 0;
    bool dragging = false;
    int dragStartY = 0;
    int dragStartScroll = 0;
};

// Posted to the panel window to close the open utility outside the
// dialog procedure that asked for it.
constexpr UINT WM_PANEL_CLOSE_UTILITY = WM_APP + 0x101;

}  // namespace zhost
