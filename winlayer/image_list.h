// Image lists: numbered pictures of one size, each with its transparency,
// drawn into device contexts and by the tree view.
//
// A list copies the pixels of the bitmaps it is given, so the bitmaps may
// be deleted after the addition. Colours are kept as the list's format
// holds them: ILC_COLOR16 reduces each colour to 5-6-5 bits, ILC_COLORDDB
// to what the display shows (its palette at 8 bits per pixel), the other
// formats keep 8 bits a channel.
//
// Threads: each list has its own lock, held only while its pictures are
// read or changed, so a worker may add pictures while the owner draws.
// A list is destroyed by one thread while no other uses it. Handles are
// never reused; every call with a destroyed or unknown list answers -1,
// FALSE or 0.
#pragma once

#include "winlayer/win_types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct _IMAGELIST;
using HIMAGELIST = _IMAGELIST*;

// ImageList_Create flags.
inline constexpr UINT ILC_MASK = 0x00000001;
inline constexpr UINT ILC_COLOR = 0x00000000;
inline constexpr UINT ILC_COLORDDB = 0x000000FE;
inline constexpr UINT ILC_COLOR4 = 0x00000004;
inline constexpr UINT ILC_COLOR8 = 0x00000008;
inline constexpr UINT ILC_COLOR16 = 0x00000010;
inline constexpr UINT ILC_COLOR24 = 0x00000018;
inline constexpr UINT ILC_COLOR32 = 0x00000020;

// ImageList_Draw styles.
inline constexpr UINT ILD_NORMAL = 0x00000000;
inline constexpr UINT ILD_TRANSPARENT = 0x00000001;
inline constexpr UINT ILD_MASK = 0x00000010;

inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// cx, cy: the size of every picture (1 .. 4096 each); initial: room for so
// many pictures at first; grow: more room each time it is full. Null for a
// bad size.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
// Adds the bitmap's pictures (a bitmap wider than cx holds several, side by
// side); a pixel is transparent where the mask bitmap is white. No mask, or
// a list without ILC_MASK: every pixel opaque. Answers the index of the
// first picture added, or -1 (unknown list or bitmap, a bitmap smaller than
// one picture, a mask smaller than the bitmap).
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
// The same with every pixel of the transparent colour transparent.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF transparent);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
BOOL ImageList_Remove(HIMAGELIST list, int index);  // -1: every picture
// Draws a picture into the bitmap selected into the device context, its
// top-left at (x, y); transparent pixels leave what is there (ILD_NORMAL
// fills them with the list's background colour when one is set, as
// ILD_TRANSPARENT does not). FALSE for an index out of range.
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF colour);  // answers the previous one

// Layer additions for drawing and inspecting lists (not in the Windows
// API): a copy of one picture as 0xAARRGGBB, rows top down, alpha 0 where
// transparent and 255 elsewhere. Answers false for an unknown list or an
// index out of range.
bool ImageListPicture(HIMAGELIST list, int index, std::vector<uint32_t>& pixels, int* cx, int* cy);
// Lists made from now on keep pictures plain (as quick to draw as they can
// be) until they hold this many bytes of them, and squeezed (smaller, and
// expanded when drawn or read) from then on; a list's pictures read back
// the same either way. Answers the budget before; tests make it small.
size_t ImageListSetPlainBudget(size_t bytes);
// Writes every picture of the list side by side in one row to a PNG file,
// transparent pixels in the background colour; answers an empty message or
// what went wrong.
std::string SaveImageListPng(HIMAGELIST list, const std::string& path, COLORREF background);
