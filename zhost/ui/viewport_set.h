// The host's viewports: four views ("Perspective", "Top", "Front",
// "Left"), one of them active, each with a window of its own whose mouse
// messages (WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, WM_RBUTTONDOWN with
// the position in lParam) go to the command modes. A press in a viewport
// makes it the active one. The views tile the host's main window two by
// two from its top-left corner, in their order: Perspective and Top in the
// upper row, Front and Left below; each view's place follows the sizes of
// the views left of and above it. While a mouse sequence is on, the view it
// began in holds the mouse: presses, moves and releases over another view
// reach it, in its own pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zhost/viewport/viewport.h"

namespace zhost {

class ViewportMouse;

class ViewportSet {
public:
    ViewportSet();
    ~ViewportSet();
    // Makes the windows (once the window layer runs); mouse receives their
    // mouse messages.
    void CreateWindows(ViewportMouse* mouse);
    void DestroyWindows();

    int Count() const { return int(views.size()); }
    Viewport& At(int i) { return *views[size_t(i)]; }
    Viewport* Find(const std::string& nameOrIndex);
    Viewport* FindByWindow(HWND hwnd);
    // The window's top-left corner in the main window; (0, 0) for a window
    // that is no view's.
    IPoint2 WindowOffset(HWND hwnd) const;
    Viewport& Active() { return *views[size_t(active)]; }
    int ActiveIndex() const { return active; }
    void SetActive(int i);

    void RedrawAll();
    int Redraws() const { return redrawRequests; }

private:
    std::vector<std::unique_ptr<Viewport>> views;
    int active = 0;
    int redrawRequests = 0;
};

}  // namespace zhost
