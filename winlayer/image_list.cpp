// Image lists: pictures copied from bitmaps at the list's colour format,
// with their transparency, each list under its own lock. A picture is kept
// packed (two bytes a pixel at 5-6-5, three otherwise, and a bit a pixel
// for transparency only when it has any) and widened to 0xAARRGGBB when it
// is drawn or read: a browser over a large tree holds a picture per file.
#include "winlayer/image_list.h"

#include "winlayer/canvas.h"
#include "winlayer/detail/gdi_objects.h"
#include "winlayer/gdi.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

using namespace winlayer;

namespace {

constexpr int kMaxSide = 4096;

// One picture as the list keeps it.
struct Picture {
    std::vector<uint8_t> colours;  // 5-6-5 little-endian, or R, G, B
    std::vector<uint8_t> clear;    // a bit a pixel, set where transparent; empty when none is
};

struct ImageList {
    std::mutex mutex;
    int cx = 0, cy = 0;
    UINT flags = 0;
    int grow = 4;
    COLORREF background = CLR_NONE;
    std::vector<Picture> pictures;
    bool Packed16() const { return (flags & 0xFE) == ILC_COLOR16; }
};

struct Lists {
    std::mutex mutex;
    std::map<uintptr_t, std::shared_ptr<ImageList>> byHandle;
    uintptr_t next = 0x50000;
};

Lists& TheLists() {
    static auto* lists = new Lists;
    return *lists;
}

// The list of a handle, kept alive while the caller uses it.
std::shared_ptr<ImageList> Find(HIMAGELIST handle) {
    Lists& l = TheLists();
    std::lock_guard lock(l.mutex);
    auto it = l.byHandle.find(reinterpret_cast<uintptr_t>(handle));
    return it == l.byHandle.end() ? nullptr : it->second;
}

// A colour as the list keeps it.
uint32_t Reduce(UINT flags, uint32_t argb) {
    UINT format = flags & 0xFE;
    uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    if (format == ILC_COLOR16) {
        r = ((r >> 3) << 3) | (r >> 5);
        g = ((g >> 2) << 2) | (g >> 6);
        b = ((b >> 3) << 3) | (b >> 5);
    } else if ((format == ILC_COLORDDB && DisplayBitsPerPixel() == 8) || format == ILC_COLOR8 || format == ILC_COLOR4) {
        COLORREF c = NearestPaletteColour(RGB(r, g, b));
        r = GetRValue(c);
        g = GetGValue(c);
        b = GetBValue(c);
    }
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// A picture of the list packed; pixels are 0xAARRGGBB as Reduce leaves them.
Picture Pack(const ImageList& list, const std::vector<uint32_t>& pixels) {
    Picture picture;
    const bool packed16 = list.Packed16();
    picture.colours.resize(pixels.size() * (packed16 ? 2 : 3));
    uint8_t* out = picture.colours.data();
    for (size_t i = 0; i < pixels.size(); ++i) {
        uint32_t p = pixels[i];
        uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (packed16) {
            uint32_t v = ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
            *out++ = static_cast<uint8_t>(v);
            *out++ = static_cast<uint8_t>(v >> 8);
        } else {
            *out++ = static_cast<uint8_t>(r);
            *out++ = static_cast<uint8_t>(g);
            *out++ = static_cast<uint8_t>(b);
        }
        if ((p >> 24) == 0) {
            if (picture.clear.empty()) picture.clear.resize((pixels.size() + 7) / 8);
            picture.clear[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
        }
    }
    return picture;
}

// A packed picture widened back to 0xAARRGGBB, alpha 0 or 255.
void Unpack(const ImageList& list, const Picture& picture, std::vector<uint32_t>& pixels) {
    const bool packed16 = list.Packed16();
    const size_t count = static_cast<size_t>(list.cx) * list.cy;
    pixels.resize(count);
    const uint8_t* in = picture.colours.data();
    for (size_t i = 0; i < count; ++i) {
        uint32_t r, g, b;
        if (packed16) {
            uint32_t v = in[0] | (static_cast<uint32_t>(in[1]) << 8);
            in += 2;
            r = v >> 11;
            g = (v >> 5) & 0x3F;
            b = v & 0x1F;
            r = (r << 3) | (r >> 2);
            g = (g << 2) | (g >> 4);
            b = (b << 3) | (b >> 2);
        } else {
            r = in[0];
            g = in[1];
            b = in[2];
            in += 3;
        }
        bool transparent = !picture.clear.empty() && (picture.clear[i / 8] >> (i % 8)) & 1u;
        pixels[i] = (transparent ? 0u : 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
}

bool IsWhite(uint32_t p) {
    int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r * 299 + g * 587 + b * 114 >= 128 * 1000;
}

// Adds the pictures of a bitmap; transparent(x, y) tells which pixels of
// the bitmap are transparent.
template <class Transparent>
int AddPictures(ImageList& list, const std::vector<uint32_t>& pixels, int width, int height, Transparent transparent) {
    if (width < list.cx || height < list.cy) return -1;
    int count = width / list.cx;
    bool masked = (list.flags & ILC_MASK) != 0;
    std::vector<Picture> made;
    for (int k = 0; k < count; ++k) {
        std::vector<uint32_t> picture(static_cast<size_t>(list.cx) * list.cy);
        for (int y = 0; y < list.cy; ++y)
            for (int x = 0; x < list.cx; ++x) {
                int sx = k * list.cx + x;
                uint32_t p = Reduce(list.flags, pixels[static_cast<size_t>(y) * width + sx]);
                if (masked && transparent(sx, y)) p &= 0x00FFFFFFu;
                picture[static_cast<size_t>(y) * list.cx + x] = p;
            }
        made.push_back(Pack(list, picture));
    }
    std::lock_guard lock(list.mutex);
    int first = static_cast<int>(list.pictures.size());
    // Room grows by at least the list's step, and by half again once the
    // list is large: a step of a few pictures alone made adding n pictures
    // copy the list n / step times.
    size_t size = list.pictures.size();
    if (list.pictures.capacity() < size + made.size())
        list.pictures.reserve(size + std::max({made.size(), static_cast<size_t>(list.grow), size / 2}));
    for (auto& p : made) list.pictures.push_back(std::move(p));
    return first;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow) {
    if (cx <= 0 || cy <= 0 || cx > kMaxSide || cy > kMaxSide) return nullptr;
    auto list = std::make_shared<ImageList>();
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    list->grow = std::clamp(grow, 1, 1024);
    list->pictures.reserve(static_cast<size_t>(std::clamp(initial, 0, 1024)));
    Lists& l = TheLists();
    std::lock_guard lock(l.mutex);
    uintptr_t h = l.next;
    l.next += 4;
    l.byHandle[h] = list;
    return reinterpret_cast<HIMAGELIST>(h);
}

BOOL ImageList_Destroy(HIMAGELIST handle) {
    Lists& l = TheLists();
    std::lock_guard lock(l.mutex);
    return l.byHandle.erase(reinterpret_cast<uintptr_t>(handle)) ? TRUE : FALSE;
}

int ImageList_Add(HIMAGELIST handle, HBITMAP image, HBITMAP mask) {
    auto list = Find(handle);
    std::vector<uint32_t> pixels, maskPixels;
    int w = 0, h = 0, mw = 0, mh = 0;
    if (!list || !CopyBitmapPixels(image, pixels, &w, &h)) return -1;
    if (mask && (!CopyBitmapPixels(mask, maskPixels, &mw, &mh) || mw < w || mh < h)) return -1;
    return AddPictures(*list, pixels, w, h,
                       [&](int x, int y) { return mask && IsWhite(maskPixels[static_cast<size_t>(y) * mw + x]); });
}

int ImageList_AddMasked(HIMAGELIST handle, HBITMAP image, COLORREF transparent) {
    auto list = Find(handle);
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (!list || !CopyBitmapPixels(image, pixels, &w, &h)) return -1;
    uint32_t key = ArgbFromColorref(transparent);
    return AddPictures(*list, pixels, w, h,
                       [&](int x, int y) { return (pixels[static_cast<size_t>(y) * w + x] | 0xFF000000u) == key; });
}

int ImageList_GetImageCount(HIMAGELIST handle) {
    auto list = Find(handle);
    if (!list) return 0;
    std::lock_guard lock(list->mutex);
    return static_cast<int>(list->pictures.size());
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
    auto list = Find(handle);
    if (!list) return FALSE;
    if (cx) *cx = list->cx;
    if (cy) *cy = list->cy;
    return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST handle, int index) {
    auto list = Find(handle);
    if (!list) return FALSE;
    std::lock_guard lock(list->mutex);
    if (index == -1) {
        list->pictures.clear();
        return TRUE;
    }
    if (index < 0 || index >= static_cast<int>(list->pictures.size())) return FALSE;
    list->pictures.erase(list->pictures.begin() + index);
    return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST handle, COLORREF colour) {
    auto list = Find(handle);
    if (!list) return CLR_NONE;
    std::lock_guard lock(list->mutex);
    COLORREF old = list->background;
    list->background = colour;
    return old;
}

bool ImageListPicture(HIMAGELIST handle, int index, std::vector<uint32_t>& pixels, int* cx, int* cy) {
    auto list = Find(handle);
    if (!list) return false;
    std::lock_guard lock(list->mutex);
    if (index < 0 || index >= static_cast<int>(list->pictures.size())) return false;
    Unpack(*list, list->pictures[static_cast<size_t>(index)], pixels);
    if (cx) *cx = list->cx;
    if (cy) *cy = list->cy;
    return true;
}

BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y, UINT style) {
    std::vector<uint32_t> picture;
    int cx = 0, cy = 0;
    if (!ImageListPicture(handle, index, picture, &cx, &cy)) return FALSE;
    COLORREF background;
    {
        auto list = Find(handle);
        if (!list) return FALSE;
        std::lock_guard lock(list->mutex);
        background = list->background;
    }
    bool fill = !(style & ILD_TRANSPARENT) && background != CLR_NONE;
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* d = FindGdiLocked(g, dc);
    if (!d || (d->kind != OBJ_DC && d->kind != OBJ_MEMDC)) return FALSE;
    BitmapObject* target = TargetLocked(g, dc);
    if (!target) return TRUE;
    for (int py = 0; py < cy; ++py)
        for (int px = 0; px < cx; ++px) {
            int tx = x + px, ty = y + py;
            if (tx < 0 || ty < 0 || tx >= target->width || ty >= target->height) continue;
            uint32_t p = picture[static_cast<size_t>(py) * cx + px];
            bool opaque = (p >> 24) != 0;
            if (style & ILD_MASK)
                target->Put(tx, ty, opaque ? 0xFF000000u : 0xFFFFFFFFu);
            else if (opaque)
                target->Put(tx, ty, p);
            else if (fill)
                target->Put(tx, ty, ArgbFromColorref(background));
        }
    return TRUE;
}

std::string SaveImageListPng(HIMAGELIST handle, const std::string& path, COLORREF background) {
    int cx = 0, cy = 0;
    if (!ImageList_GetIconSize(handle, &cx, &cy)) return "no such image list";
    int count = ImageList_GetImageCount(handle);
    Canvas canvas(std::max(1, count * cx), cy, background);
    std::vector<uint32_t> picture;
    for (int i = 0; i < count; ++i)
        if (ImageListPicture(handle, i, picture, nullptr, nullptr))
            canvas.DrawPixels(i * cx, 0, picture.data(), cx, cy);
    return canvas.SavePng(path);
}
