// Drawing windows to PNG files, so that a person can see what a panel shows.
//
// Built-in controls are drawn as a person would recognise them (buttons,
// check boxes with their state, list boxes with rows and selection, texts,
// edits; disabled ones greyed). A registered class draws through the
// renderer given for it; without one it shows as a labelled box. Hidden
// windows are left out. Text uses the dialog's font size (8 points: 10
// pixels); a top-level window with a caption gets a title bar.
#pragma once

#include "winlayer/canvas.h"
#include "winlayer/win_types.h"

#include <string>

namespace winlayer {
// Draws the window into bounds (its client area in canvas coordinates).
using RenderProc = void (*)(HWND hwnd, Canvas& canvas, const RECT& bounds);
}  // namespace winlayer

// Answers FALSE for an unknown class name.
BOOL SetClassRenderer(const char* className, winlayer::RenderProc render);
// The look of the built-in classes, for renderers that draw like them:
// "Button", "Static", "Edit", "ListBox", or anything else as a labelled box.
void DrawStandardControl(HWND hwnd, const char* asClass, winlayer::Canvas& canvas, const RECT& bounds);
// The pixel height of text in the window (from its dialog's font).
int TextPixelSize(HWND hwnd);

// Draws the window and its visible children; answers an empty message, or
// what went wrong.
std::string DrawWindowToPng(HWND hwnd, const std::string& path);
// The size of that picture: the client area, and a title bar above it.
BOOL WindowPictureSize(HWND hwnd, int* width, int* height);
// The same into a canvas of that size that the caller keeps.
bool DrawWindowToCanvas(HWND hwnd, winlayer::Canvas& canvas);
