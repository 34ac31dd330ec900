// Resource modules: strings, dialog templates, cursors, bitmaps, version.
//
// A module is a compiled resource table registered under a name; its handle
// is the HINSTANCE that a library's entry point receives. The null instance
// stands for the system's own resources (IDC_ARROW and friends).
#pragma once

#include "winlayer/gdi.h"
#include "winlayer/resource_table.h"
#include "winlayer/win_types.h"

// Answers the handle of the table, registering it on the first call (later
// calls with the same table answer the same handle). Null table: null.
HINSTANCE RegisterResourceModule(const ResourceTable* table, const char* moduleName);
const ResourceTable* ModuleResources(HINSTANCE instance);
const char* ModuleName(HINSTANCE instance);  // "" for unknown handles
const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name);
const VersionResource* ModuleVersion(HINSTANCE instance);

// Copies at most size - 1 characters and a terminator; answers the number of
// characters copied: 0 for a missing or empty string (the buffer then holds
// an empty string when size > 0).
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);
inline int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    return LoadStringA(instance, id, buffer, size);
}

// System cursors (LoadCursor with a null instance).
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)

// Cursors are loaded once: loading the same number again answers the same
// handle. Answers null for a missing cursor.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
inline HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) { return LoadCursorA(instance, name); }
// The current cursor is one process-wide value; SetCursor answers the
// previous one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// "arrow", "wait", ... for system cursors, "<module>:<number>" for a
// module's; "" for null.
const char* CursorName(HCURSOR cursor);

// Each load makes a new bitmap of 32 bits a pixel, freed with DeleteObject
// (gdi.h). Answers null for a missing bitmap or an image that cannot be
// decoded.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
inline HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) { return LoadBitmapA(instance, name); }
// Width and height of a bitmap; FALSE for a handle that is no bitmap.
BOOL GetBitmapDimension(HBITMAP bitmap, int* width, int* height);
// Pixels as 0xAARRGGBB, rows top down; null for a handle that is no bitmap.
// Valid until the bitmap is deleted (a section's: until the next call).
const uint32_t* BitmapPixels(HBITMAP bitmap);
