// What every control's drawing needs of its window, copied under the lock,
// and the colours the built-in controls share, so that each control's file
// draws it alike.
#pragma once

#include "winlayer/canvas.h"
#include "winlayer/win_types.h"

#include <string>
#include <vector>

namespace winlayer {

inline const COLORREF kFace = RGB(240, 240, 240);
inline const COLORREF kText = RGB(0, 0, 0);
inline const COLORREF kGreyText = RGB(160, 160, 160);
inline const COLORREF kBorder = RGB(122, 122, 122);
inline const COLORREF kSelection = RGB(0, 120, 215);

struct ControlLook {
    HWND hwnd = nullptr;
    std::string className;
    std::string text;
    DWORD style = 0;
    RECT rect{};
    int textSize = 10;  // pixels, from the dialog's font
    bool Enabled() const;
};

// Takes the lock; false for an unknown window.
bool TakeControlLook(HWND hwnd, ControlLook& out);

struct State;
struct Window;
// Under the lock: the text pixel size of the window's dialog font.
int TextSizeLocked(State& s, const Window& w);

// The dotted box of a class that has no renderer.
void DrawUnknownControl(const ControlLook& w, Canvas& c, const RECT& b);

}  // namespace winlayer
