// The common-controls library's start-up. The controls themselves (tree
// view, image lists) register their classes with the layer; starting the
// library only records that it was asked for.
#pragma once

#include "winlayer/win_types.h"

struct INITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
};

inline constexpr DWORD ICC_LISTVIEW_CLASSES = 0x00000001;
inline constexpr DWORD ICC_TREEVIEW_CLASSES = 0x00000002;
inline constexpr DWORD ICC_BAR_CLASSES = 0x00000004;
inline constexpr DWORD ICC_WIN95_CLASSES = 0x000000FF;

void InitCommonControls();
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);
// How many times the library was started (for tests).
int CommonControlsStarted();
