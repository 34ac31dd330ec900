// Image lists: pictures copied from bitmaps at the list's colour format,
// with their transparency, each list under its own lock. A picture is kept
// packed (two bytes a pixel at 5-6-5, three otherwise, and a bit a pixel
// for transparency only when it has any), squeezed once the list is large,
// and widened to 0xAARRGGBB when it is drawn or read.
#include "winlayer/image_list.h"

#include "winlayer/canvas.h"
#include "winlayer/detail/gdi_objects.h"
#include "winlayer/gdi.h"

#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

using namespace winlayer;

namespace {

constexpr int kMaxSide = 4096;

// A list keeps its pictures' bytes in a few large slabs, one after another,
// with a small slot per picture: no allocation per picture and no copy of
// every picture when the list grows. Once a list holds its plain budget
// (PLAIN_BUDGET unless changed) of plain pictures, the pictures it is given
// are kept squeezed (each colour channel as its difference from a
// prediction by its neighbours, then compressed) when that is smaller, and
// expanded when drawn or read: a browser over a large tree holds a picture
// per file and shows a few dozen at a time. Squeezing costs some
// microseconds a picture, so small lists never pay it.
constexpr size_t PLAIN_BUDGET = size_t(64) << 20;
std::atomic<size_t> plainBudgetOfNewLists{PLAIN_BUDGET};
constexpr size_t SLAB_BYTES = size_t(1) << 20;
constexpr size_t FIRST_SLAB_BYTES = size_t(16) << 10;
constexpr int SQUEEZE_LEVEL = 1;

enum class Form : uint8_t { Plain, Squeezed };

struct Slot {
    uint32_t slab = 0;
    uint32_t offset = 0;
    uint32_t bytes = 0;  // the transparency bits when there are any, then the colours
    Form form = Form::Plain;
    bool clear = false;  // a bit a pixel, set where transparent, comes first
};

struct Slab {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0, used = 0;
};

// A picture packed, before it has a place in the list.
struct Packed {
    std::vector<uint8_t> bytes;
    Form form = Form::Plain;
    bool clear = false;
};

struct ImageList {
    std::mutex mutex;
    int cx = 0, cy = 0;
    UINT flags = 0;
    COLORREF background = CLR_NONE;
    std::vector<Slot> slots;
    std::vector<Slab> slabs;
    size_t heldBytes = 0;               // in slots, plain or squeezed
    size_t deadBytes = 0;               // in slabs, of removed pictures
    std::atomic<size_t> plainBytes{0};  // of plain pictures held
    size_t plainBudget = PLAIN_BUDGET;
    bool Packed16() const { return (flags & 0xFE) == ILC_COLOR16; }
    size_t PixelCount() const { return static_cast<size_t>(cx) * cy; }
    size_t ColourBytes() const { return PixelCount() * (Packed16() ? 2 : 3); }
    size_t ClearBytes() const { return (PixelCount() + 7) / 8; }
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

// A colour as a list of palette colours keeps it: the display's nearest.
uint32_t PaletteColour(uint32_t argb) {
    COLORREF c = NearestPaletteColour(RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF));
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// Each thread's compression state, made when the thread first needs it.
struct Squeezer {
    ZSTD_CCtx* compress = nullptr;
    ZSTD_DCtx* expand = nullptr;
    std::vector<uint8_t> planes, differences;
    ~Squeezer() {
        ZSTD_freeCCtx(compress);
        ZSTD_freeDCtx(expand);
    }
};
Squeezer& ThreadSqueezer() {
    thread_local Squeezer squeezer;
    return squeezer;
}

// The largest value of each channel plane (5-6-5 or 8 bits each), and how
// far green's differences are shifted to match red's and blue's.
struct Channels {
    uint8_t mask[3];
    int greenShift;
};
Channels ChannelsOf(const ImageList& list) {
    return list.Packed16() ? Channels{{31, 63, 31}, 1} : Channels{{255, 255, 255}, 0};
}

// The prediction of a sample from its left, upper and upper-left
// neighbours in a plane taken as one run of samples, row after row: the
// median of left, upper and left + upper - upper-left (so a row's first
// sample has the row before's last as its left). The first sample is
// predicted by 0, the rest of the first row by the left neighbour, the
// first sample of the second row by the one above.
inline int Median(int left, int up, int corner) {
    return std::max(std::min(left, up), std::min(std::max(left, up), left + up - corner));
}

// Eight samples at once, where most of the work is.
using Lanes = int16_t __attribute__((vector_size(16)));
using LaneBytes = uint8_t __attribute__((vector_size(8)));
constexpr size_t LANES = 8;
inline Lanes LoadLanes(const uint8_t* p) {
    LaneBytes b;
    std::memcpy(&b, p, sizeof b);
    return __builtin_convertvector(b, Lanes);
}
inline Lanes Smaller(Lanes a, Lanes b) { return b ^ ((a ^ b) & (a < b)); }
inline Lanes Larger(Lanes a, Lanes b) { return a ^ ((a ^ b) & (a < b)); }

// One plane's samples as their differences from the prediction.
void PlaneDifferences(const uint8_t* __restrict in, uint8_t* __restrict out, size_t width, size_t count, int mask) {
    out[0] = static_cast<uint8_t>(in[0] & mask);
    for (size_t i = 1; i < std::min(width, count); ++i) out[i] = static_cast<uint8_t>((in[i] - in[i - 1]) & mask);
    if (count <= width) return;
    out[width] = static_cast<uint8_t>((in[width] - in[0]) & mask);
    size_t i = width + 1;
    const Lanes masks = Lanes{} + static_cast<int16_t>(mask);
    for (; i + LANES <= count; i += LANES) {
        Lanes left = LoadLanes(in + i - 1), up = LoadLanes(in + i - width), corner = LoadLanes(in + i - width - 1);
        Lanes predicted = Larger(Smaller(left, up), Smaller(Larger(left, up), left + up - corner));
        LaneBytes d = __builtin_convertvector((LoadLanes(in + i) - predicted) & masks, LaneBytes);
        std::memcpy(out + i, &d, sizeof d);
    }
    for (; i < count; ++i)
        out[i] = static_cast<uint8_t>((in[i] - Median(in[i - 1], in[i - width], in[i - width - 1])) & mask);
}
// The samples back from their differences, in place.
void PlaneSums(uint8_t* plane, size_t width, size_t count, int mask) {
    for (size_t i = 1; i < std::min(width, count); ++i)
        plane[i] = static_cast<uint8_t>((plane[i] + plane[i - 1]) & mask);
    if (count <= width) return;
    plane[width] = static_cast<uint8_t>((plane[width] + plane[0]) & mask);
    // Each sample waits for the one before: keeping it at hand, rather than
    // reading back what was just stored, halves the wait.
    int left = plane[width];
    for (size_t i = width + 1; i < count; ++i) {
        left = (plane[i] + Median(left, plane[i - width], plane[i - width - 1])) & mask;
        plane[i] = static_cast<uint8_t>(left);
    }
}

// A plane of differences less green's, shifted to the plane's size.
void LessGreen(uint8_t* __restrict plane, const uint8_t* __restrict green, size_t count, int shift, int mask) {
    const Lanes masks = Lanes{} + static_cast<int16_t>(mask);
    size_t i = 0;
    for (; i + LANES <= count; i += LANES) {
        LaneBytes d =
            __builtin_convertvector((LoadLanes(plane + i) - (LoadLanes(green + i) >> shift)) & masks, LaneBytes);
        std::memcpy(plane + i, &d, sizeof d);
    }
    for (; i < count; ++i) plane[i] = static_cast<uint8_t>((plane[i] - (green[i] >> shift)) & mask);
}

// Three planes of channel values (red, green, blue) as their differences
// from the prediction, red's and blue's less green's (the channels of a
// photograph change together), and back in place.
void Differences(const uint8_t* planes, uint8_t* out, int width, int height, const Channels& channels) {
    const size_t n = static_cast<size_t>(width) * height;
    for (int c = 0; c < 3; ++c) PlaneDifferences(planes + n * c, out + n * c, width, n, channels.mask[c]);
    for (int c : {0, 2}) LessGreen(out + n * c, out + n, n, channels.greenShift, channels.mask[c]);
}
void Undifferences(uint8_t* planes, int width, int height, const Channels& channels) {
    const size_t n = static_cast<size_t>(width) * height;
    const uint8_t* green = planes + n;
    // Red and blue first, while green still holds its differences.
    for (int c : {0, 2}) {
        uint8_t* plane = planes + n * c;
        for (size_t i = 0; i < n; ++i)
            plane[i] = static_cast<uint8_t>((plane[i] + (green[i] >> channels.greenShift)) & channels.mask[c]);
    }
    for (int c : {0, 2, 1}) PlaneSums(planes + n * c, width, n, channels.mask[c]);
}

// Three planes of channel values as packed colours (5-6-5 little-endian,
// or R, G, B).
void FromPlanes(const ImageList& list, const uint8_t* planes, uint8_t* colours) {
    const size_t n = list.PixelCount();
    if (list.Packed16()) {
        for (size_t i = 0; i < n; ++i) {
            uint32_t v = (static_cast<uint32_t>(planes[i]) << 11) | (static_cast<uint32_t>(planes[n + i]) << 5) |
                         planes[2 * n + i];
            colours[2 * i] = static_cast<uint8_t>(v);
            colours[2 * i + 1] = static_cast<uint8_t>(v >> 8);
        }
    } else {
        for (size_t i = 0; i < n; ++i)
            for (size_t c = 0; c < 3; ++c) colours[3 * i + c] = planes[c * n + i];
    }
}

// Three planes of channel values squeezed after the transparency bits
// already in picture.bytes; false (picture unchanged) when that would not
// be smaller than the packed colours.
bool Squeeze(const ImageList& list, const uint8_t* planes, Packed& picture) {
    Squeezer& s = ThreadSqueezer();
    if (!s.compress) s.compress = ZSTD_createCCtx();
    if (!s.compress) return false;
    s.differences.resize(list.PixelCount() * 3);
    Differences(planes, s.differences.data(), list.cx, list.cy, ChannelsOf(list));
    const size_t before = picture.bytes.size();
    picture.bytes.resize(before + ZSTD_compressBound(s.differences.size()));
    size_t made = ZSTD_compressCCtx(s.compress, picture.bytes.data() + before, picture.bytes.size() - before,
                                    s.differences.data(), s.differences.size(), SQUEEZE_LEVEL);
    if (ZSTD_isError(made) || made >= list.ColourBytes()) {
        picture.bytes.resize(before);
        return false;
    }
    picture.bytes.resize(before + made);
    picture.form = Form::Squeezed;
    return true;
}

const uint8_t* BytesOf(const ImageList& list, const Slot& slot) {
    return list.slabs[slot.slab].bytes.get() + slot.offset;
}

// Under the list's lock: a picture widened back to 0xAARRGGBB, alpha 0 or
// 255. False when squeezed bytes do not expand (never for bytes the list
// made itself).
bool Unpack(const ImageList& list, const Slot& slot, std::vector<uint32_t>& pixels) {
    const bool packed16 = list.Packed16();
    const size_t count = list.PixelCount();
    const uint8_t* bytes = BytesOf(list, slot);
    const uint8_t* clear = slot.clear ? bytes : nullptr;
    const uint8_t* in = bytes + (slot.clear ? list.ClearBytes() : 0);
    std::vector<uint8_t> expanded;
    if (slot.form == Form::Squeezed) {
        Squeezer& s = ThreadSqueezer();
        if (!s.expand) s.expand = ZSTD_createDCtx();
        if (!s.expand) return false;
        s.planes.resize(count * 3);
        size_t got = ZSTD_decompressDCtx(s.expand, s.planes.data(), s.planes.size(), in,
                                         slot.bytes - static_cast<size_t>(in - bytes));
        if (ZSTD_isError(got) || got != s.planes.size()) return false;
        Undifferences(s.planes.data(), list.cx, list.cy, ChannelsOf(list));
        expanded.resize(list.ColourBytes());
        FromPlanes(list, s.planes.data(), expanded.data());
        in = expanded.data();
    }
    pixels.resize(count);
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
        bool transparent = clear && (clear[i / 8] >> (i % 8)) & 1u;
        pixels[i] = (transparent ? 0u : 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
    return true;
}

// Under the list's lock: room for bytes at the end of the last slab, or a
// new slab (each about as large as what the list holds, up to SLAB_BYTES).
Slot Place(ImageList& list, const Packed& picture) {
    const size_t bytes = picture.bytes.size();
    if (list.slabs.empty() || list.slabs.back().size - list.slabs.back().used < bytes) {
        Slab slab;
        slab.size = std::max(bytes, std::clamp(list.heldBytes, FIRST_SLAB_BYTES, SLAB_BYTES));
        slab.bytes = std::make_unique_for_overwrite<uint8_t[]>(slab.size);
        list.slabs.push_back(std::move(slab));
    }
    Slab& slab = list.slabs.back();
    Slot slot;
    slot.slab = static_cast<uint32_t>(list.slabs.size() - 1);
    slot.offset = static_cast<uint32_t>(slab.used);
    slot.bytes = static_cast<uint32_t>(bytes);
    slot.form = picture.form;
    slot.clear = picture.clear;
    std::memcpy(slab.bytes.get() + slab.used, picture.bytes.data(), bytes);
    slab.used += bytes;
    list.heldBytes += bytes;
    if (slot.form == Form::Plain) list.plainBytes += bytes;
    return slot;
}

// Under the list's lock: every picture copied into fresh slabs, once
// removed pictures leave more room unused than the pictures use.
void Compact(ImageList& list) {
    std::vector<Slab> old = std::move(list.slabs);
    std::vector<Slot> slots = std::move(list.slots);
    list.slabs.clear();
    list.slots.clear();
    list.slots.reserve(slots.size());
    list.heldBytes = 0;
    list.deadBytes = 0;
    list.plainBytes = 0;
    Packed moved;
    for (const Slot& s : slots) {
        const uint8_t* from = old[s.slab].bytes.get() + s.offset;
        moved.bytes.assign(from, from + s.bytes);
        moved.form = s.form;
        moved.clear = s.clear;
        list.slots.push_back(Place(list, moved));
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
    // Read without the lock: a picture added by another thread meanwhile
    // only moves the point where squeezing begins.
    bool squeeze = list.plainBytes.load(std::memory_order_relaxed) >= list.plainBudget;
    const UINT format = list.flags & 0xFE;
    const bool palette =
        (format == ILC_COLORDDB && DisplayBitsPerPixel() == 8) || format == ILC_COLOR8 || format == ILC_COLOR4;
    const bool packed16 = list.Packed16();
    const size_t n = list.PixelCount();
    std::vector<uint8_t> planes(n * 3);
    std::vector<Packed> made;
    for (int k = 0; k < count; ++k) {
        Packed picture;
        std::vector<uint8_t> clear;
        // Colours as the list keeps them (5-6-5 keeps the top bits), one
        // loop for each format, as this runs for every file of a large tree.
        for (int y = 0; y < list.cy; ++y) {
            const uint32_t* from = pixels.data() + static_cast<size_t>(y) * width + static_cast<size_t>(k) * list.cx;
            const size_t row = static_cast<size_t>(y) * list.cx;
            uint8_t* r = planes.data() + row;
            uint8_t* g = r + n;
            uint8_t* b = g + n;
            if (packed16) {
                for (int x = 0; x < list.cx; ++x) {
                    r[x] = static_cast<uint8_t>((from[x] >> 19) & 0x1F);
                    g[x] = static_cast<uint8_t>((from[x] >> 10) & 0x3F);
                    b[x] = static_cast<uint8_t>((from[x] >> 3) & 0x1F);
                }
            } else {
                for (int x = 0; x < list.cx; ++x) {
                    uint32_t p = palette ? PaletteColour(from[x]) : from[x];
                    r[x] = static_cast<uint8_t>(p >> 16);
                    g[x] = static_cast<uint8_t>(p >> 8);
                    b[x] = static_cast<uint8_t>(p);
                }
            }
        }
        if (masked)
            for (int y = 0; y < list.cy; ++y)
                for (int x = 0; x < list.cx; ++x) {
                    if (!transparent(k * list.cx + x, y)) continue;
                    size_t i = static_cast<size_t>(y) * list.cx + x;
                    if (clear.empty()) clear.resize(list.ClearBytes());
                    clear[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
                }
        picture.clear = !clear.empty();
        picture.bytes = std::move(clear);
        if (!squeeze || !Squeeze(list, planes.data(), picture)) {
            size_t before = picture.bytes.size();
            picture.bytes.resize(before + list.ColourBytes());
            FromPlanes(list, planes.data(), picture.bytes.data() + before);
        }
        made.push_back(std::move(picture));
    }
    std::lock_guard lock(list.mutex);
    int first = static_cast<int>(list.slots.size());
    for (const Packed& p : made) list.slots.push_back(Place(list, p));
    return first;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow) {
    if (cx <= 0 || cy <= 0 || cx > kMaxSide || cy > kMaxSide) return nullptr;
    auto list = std::make_shared<ImageList>();
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    list->plainBudget = plainBudgetOfNewLists.load();
    // The slots are small and grow as a vector does; the step asked for
    // makes no difference.
    (void)grow;
    list->slots.reserve(static_cast<size_t>(std::clamp(initial, 0, 1024)));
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
    return static_cast<int>(list->slots.size());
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
    ImageList& l = *list;
    if (index == -1) {
        l.slots.clear();
        l.slabs.clear();
        l.heldBytes = l.deadBytes = 0;
        l.plainBytes = 0;
        return TRUE;
    }
    if (index < 0 || index >= static_cast<int>(l.slots.size())) return FALSE;
    const Slot gone = l.slots[static_cast<size_t>(index)];
    l.slots.erase(l.slots.begin() + index);
    l.heldBytes -= gone.bytes;
    l.deadBytes += gone.bytes;
    if (gone.form == Form::Plain) l.plainBytes -= gone.bytes;
    if (l.deadBytes > l.heldBytes && l.deadBytes >= FIRST_SLAB_BYTES) Compact(l);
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
    if (index < 0 || index >= static_cast<int>(list->slots.size())) return false;
    if (!Unpack(*list, list->slots[static_cast<size_t>(index)], pixels)) return false;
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

size_t ImageListSetPlainBudget(size_t bytes) { return plainBudgetOfNewLists.exchange(bytes); }
