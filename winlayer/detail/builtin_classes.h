// The built-in window classes: each control's procedure and drawing live in
// the control's own file (button.cpp, static_control.cpp, edit.cpp,
// list_box.cpp, tree_view.cpp); this list is what registers them.
#pragma once

#include "winlayer/render.h"
#include "winlayer/win_types.h"

namespace winlayer {

struct BuiltInClass {
    const char* name;
    WNDPROC proc;
    RenderProc render;  // null: the window draws as a plain face (dialogs)
};

LRESULT CALLBACK ButtonProc(HWND, UINT, WPARAM, LPARAM);
void DrawButton(HWND, Canvas&, const RECT&);
LRESULT CALLBACK StaticProc(HWND, UINT, WPARAM, LPARAM);
void DrawStatic(HWND, Canvas&, const RECT&);
LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM);
void DrawEdit(HWND, Canvas&, const RECT&);
LRESULT CALLBACK ListBoxProc(HWND, UINT, WPARAM, LPARAM);
void DrawListBox(HWND, Canvas&, const RECT&);
LRESULT CALLBACK TreeViewProc(HWND, UINT, WPARAM, LPARAM);
void DrawTreeView(HWND, Canvas&, const RECT&);
LRESULT CALLBACK ComboBoxProc(HWND, UINT, WPARAM, LPARAM);
void DrawComboBox(HWND, Canvas&, const RECT&);
LRESULT CALLBACK DialogWindowProc(HWND, UINT, WPARAM, LPARAM);

// Every built-in class, ending with an entry whose name is null.
const BuiltInClass* BuiltInClasses();

}  // namespace winlayer
