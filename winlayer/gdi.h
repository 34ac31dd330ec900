// Device contexts and drawing objects: a window's display context, memory
// contexts, bitmaps (device-compatible, device-independent sections and
// monochrome), brushes and pens, and the display they are compatible with.
//
// The display has 32 bits per pixel, or 8 with a palette when a test or a
// script asks (SetDisplayBitsPerPixel): a fixed palette of 256 colours (the
// 16 basic colours, a 6 x 6 x 6 colour cube and 24 greys), onto which every
// colour drawn into a bitmap compatible with that display is mapped (the
// nearest palette colour). Bitmaps made while the display had 32 bits keep
// full colour.
//
// Drawing into a window's display context draws nowhere (the windows draw
// themselves into their pictures); drawing into a memory context draws into
// the bitmap selected into it. A memory context starts with a 1 x 1
// monochrome bitmap selected, so a bitmap made compatible with a fresh
// memory context is monochrome, as on Windows.
//
// Threads: every object may be used from any thread; each call is atomic.
// Handles are numbers that are never reused: a call with a deleted or
// unknown handle answers 0, FALSE or null. An object selected into a
// context cannot be deleted (DeleteObject answers FALSE) until it is
// selected out or the context is deleted.
#pragma once

#include "winlayer/win_types.h"

#include <cstdint>
#include <vector>

struct HPEN__;
struct HPALETTE__;
using HPEN = HPEN__*;
using HPALETTE = HPALETTE__*;

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;  // a section's bits, else null
};

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;  // positive: rows bottom up; negative: top down
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    HANDLE dshSection;
    DWORD dsOffset;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
};

inline constexpr DWORD BI_RGB = 0;
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr UINT DIB_PAL_COLORS = 1;

// GetDeviceCaps indexes and answers.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int RASTERCAPS = 38;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int SIZEPALETTE = 104;
inline constexpr int RC_BITBLT = 0x0001;
inline constexpr int RC_BITMAP64 = 0x0008;
inline constexpr int RC_DI_BITMAP = 0x0080;
inline constexpr int RC_PALETTE = 0x0100;
inline constexpr int RC_DIBTODEV = 0x0200;
inline constexpr int RC_STRETCHBLT = 0x0800;
inline constexpr int RC_STRETCHDIB = 0x2000;

// Raster operations (BitBlt, StretchDIBits): only copying is drawn.
inline constexpr DWORD SRCCOPY = 0x00CC0020;

// Object kinds of GetObjectType.
inline constexpr DWORD OBJ_PEN = 1;
inline constexpr DWORD OBJ_BRUSH = 2;
inline constexpr DWORD OBJ_DC = 3;
inline constexpr DWORD OBJ_PAL = 5;
inline constexpr DWORD OBJ_BITMAP = 7;
inline constexpr DWORD OBJ_MEMDC = 10;

inline constexpr int PS_SOLID = 0;
inline constexpr UINT BS_SOLID = 0;

// Display contexts of windows. GetDC(null) is the whole display's.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);  // 1 when released
int GetDeviceCaps(HDC dc, int index);

// Memory contexts.
HDC CreateCompatibleDC(HDC dc);  // null: compatible with the display
BOOL DeleteDC(HDC dc);
// Selects a bitmap, brush or pen; answers the object of that kind selected
// before, or null (a bitmap already selected into another context cannot be
// selected, and a bitmap cannot be selected into a window's context).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);

// Bitmaps. A compatible bitmap has the depth of the context's device (the
// display's; monochrome for a memory context holding its first bitmap) and
// starts black.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Monochrome (1 bit a pixel) or 32 bits a pixel; bits, when given, are rows
// top down, each padded to a multiple of 16 bits; a set bit is white.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A device-independent bitmap of 24 or 32 bits a pixel (BI_RGB) whose bits
// the caller writes through *bits: rows of width x 3 (or 4) bytes, blue,
// green, red, each row padded to a multiple of 4 bytes, bottom row first
// unless biHeight is negative. The bits live until the bitmap is deleted.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);
// BITMAP (or DIBSECTION for a section) of a bitmap, LOGBRUSH of a brush;
// answers the bytes written, or 0.
int GetObjectA(HGDIOBJ object, int size, LPVOID out);
inline int GetObject(HGDIOBJ object, int size, LPVOID out) { return GetObjectA(object, size, out); }
DWORD GetObjectType(HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

HBRUSH CreateSolidBrush(COLORREF colour);
HPEN CreatePen(int style, int width, COLORREF colour);

// Drawing into the bitmap selected into a context. Sources are
// device-independent pixels of 24 or 32 bits (BI_RGB); at 8 bits a pixel
// the colours are mapped onto the palette. Each answers the number of rows
// drawn (SetDIBitsToDevice: of scan lines), or 0.
int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                      UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage);
int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);  // answers the colour drawn, or -1
COLORREF GetPixel(HDC dc, int x, int y);                   // CLR_INVALID outside the bitmap
BOOL FillRect(HDC dc, const RECT* rect, HBRUSH brush);
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Layer additions (not in the Windows API).
// The display's depth: 32 (the start) or 8; FALSE for any other.
BOOL SetDisplayBitsPerPixel(int bits);
int DisplayBitsPerPixel();
// The palette colour that a colour is shown as at 8 bits a pixel.
COLORREF NearestPaletteColour(COLORREF colour);
// A new bitmap holding pixels 0xAARRGGBB, rows top down (LoadBitmap's).
HBITMAP CreateBitmapFromPixels(int width, int height, const uint32_t* pixels);
// A copy of a bitmap's pixels as 0xAARRGGBB, rows top down (alpha 255; a
// section's bits read as they are now); false for a handle that is no
// bitmap.
bool CopyBitmapPixels(HBITMAP bitmap, std::vector<uint32_t>& pixels, int* width, int* height);
// The bitmap selected into a memory context, or null.
HBITMAP SelectedBitmap(HDC dc);
