// The table of drawing objects: brushes, pens, deleting any object and
// asking what it is.
#include "winlayer/detail/gdi_objects.h"

#include <cstring>

namespace winlayer {

// The static's initialiser runs once even when several threads arrive together, so the
// AddGdiLocked calls inside it need no lock. The table is never freed, so it still exists while
// other static objects are destroyed at exit.
GdiTable& Gdi() {
    static GdiTable* table = [] {
        auto* g = new GdiTable;
        GdiObject* o;
        g->stockBitmap = AddGdiLocked(*g, OBJ_BITMAP, &o);
        o->bitmap.width = o->bitmap.height = 1;
        o->bitmap.bitsPixel = 1;
        o->bitmap.pixels.assign(1, 0xFF000000u);
        o->bitmap.stock = true;
        g->stockBrush = AddGdiLocked(*g, OBJ_BRUSH, &o);
        o->brush.colour = RGB(255, 255, 255);
        g->stockPen = AddGdiLocked(*g, OBJ_PEN, &o);
        return g;
    }();
    return *table;
}

// The caller must hold g.mutex, as for the other Locked functions. The pointer leads into the
// table, so it must not be kept after unlocking: DeleteObject may erase the entry.
GdiObject* FindGdiLocked(GdiTable& g, HGDIOBJ handle) {
    auto it = g.objects.find(reinterpret_cast<uintptr_t>(handle));
    return it == g.objects.end() ? nullptr : &it->second;
}

// Since next only moves forward, a deleted handle never comes to mean a later object. The caller
// fills in the entry through out before it releases the lock.
HGDIOBJ AddGdiLocked(GdiTable& g, DWORD kind, GdiObject** out) {
    uintptr_t h = g.next;
    g.next += 4;
    GdiObject& o = g.objects[h];
    o.kind = kind;
    if (out) *out = &o;
    return reinterpret_cast<HGDIOBJ>(h);
}

// A window's context (OBJ_DC) gives null here, as an unknown handle does; only a memory context
// leads to a bitmap.
BitmapObject* TargetLocked(GdiTable& g, HDC dc) {
    GdiObject* d = FindGdiLocked(g, dc);
    if (!d || d->kind != OBJ_MEMDC) return nullptr;
    GdiObject* b = FindGdiLocked(g, d->dc.bitmap);
    return b && b->kind == OBJ_BITMAP ? &b->bitmap : nullptr;
}

// Coordinates are not checked, so the caller must keep x and y inside the bitmap.
uint32_t BitmapObject::Get(int x, int y) const {
    if (!section) return pixels[static_cast<size_t>(y) * width + x] | 0xFF000000u;
    // A bottom-up section of height 10 keeps picture row 0 in stored row 9.
    int row = topDown ? y : height - 1 - y;
    const uint8_t* p = bits.data() + static_cast<size_t>(row) * Stride() + static_cast<size_t>(x) * (bitsPixel / 8);
    return 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

void BitmapObject::Put(int x, int y, uint32_t argb) {
    if (section) {
        int row = topDown ? y : height - 1 - y;
        uint8_t* p = bits.data() + static_cast<size_t>(row) * Stride() + static_cast<size_t>(x) * (bitsPixel / 8);
        // At 32 bits a pixel the fourth byte is left as it was.
        p[0] = argb & 0xFF;
        p[1] = (argb >> 8) & 0xFF;
        p[2] = (argb >> 16) & 0xFF;
        return;
    }
    if (bitsPixel == 1) {
        int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        // The weights add up to 1000, so brightness is compared with 128 without dividing: pure
        // green gives 149685 and turns white, pure red gives 76245 and turns black.
        argb = (r * 299 + g * 587 + b * 114) >= 128 * 1000 ? 0xFFFFFFFFu : 0xFF000000u;
    } else if (bitsPixel == 8) {
        argb = ArgbFromColorref(NearestPaletteColour(ColorrefFromArgb(argb)));
    }
    pixels[static_cast<size_t>(y) * width + x] = argb | 0xFF000000u;
}

}  // namespace winlayer

using namespace winlayer;

BOOL DeleteObject(HGDIOBJ object) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* o = FindGdiLocked(g, object);
    if (!o || o->kind == OBJ_DC || o->kind == OBJ_MEMDC) return FALSE;
    // Stock objects report success but stay in the table.
    if (object == g.stockBitmap || object == g.stockBrush || object == g.stockPen) return TRUE;
    // An object still selected into a context stays until it is selected out.
    for (auto& [h, other] : g.objects)
        if ((other.kind == OBJ_DC || other.kind == OBJ_MEMDC) &&
            (other.dc.bitmap == object || other.dc.brush == object || other.dc.pen == object))
            return FALSE;
    g.objects.erase(reinterpret_cast<uintptr_t>(object));
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ object) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* o = FindGdiLocked(g, object);
    return o ? o->kind : 0;
}

// A null out asks for the size needed. A section whose buffer holds a BITMAP but not a DIBSECTION
// gets just the BITMAP; pens and contexts answer 0.
int GetObjectA(HGDIOBJ object, int size, LPVOID out) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* o = FindGdiLocked(g, object);
    if (!o) return 0;
    if (o->kind == OBJ_BRUSH) {
        if (!out) return sizeof(LOGBRUSH);
        if (size < static_cast<int>(sizeof(LOGBRUSH))) return 0;
        LOGBRUSH lb{BS_SOLID, o->brush.colour, 0};
        std::memcpy(out, &lb, sizeof lb);
        return sizeof lb;
    }
    if (o->kind != OBJ_BITMAP) return 0;
    const BitmapObject& b = o->bitmap;
    if (!out) return b.section ? sizeof(DIBSECTION) : sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    DIBSECTION ds{};
    ds.dsBm.bmWidth = b.width;
    ds.dsBm.bmHeight = b.height;
    ds.dsBm.bmPlanes = 1;
    ds.dsBm.bmBitsPixel = static_cast<WORD>(b.bitsPixel);
    // Device bitmaps' rows are padded to 16 bits, sections' to 32.
    ds.dsBm.bmWidthBytes = b.section ? b.Stride() : ((b.width * b.bitsPixel + 15) / 16) * 2;
    ds.dsBm.bmBits = b.section ? const_cast<uint8_t*>(b.bits.data()) : nullptr;
    if (b.section && size >= static_cast<int>(sizeof(DIBSECTION))) {
        ds.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
        ds.dsBmih.biWidth = b.width;
        // The sign carries the row order here, while bmHeight above stays positive.
        ds.dsBmih.biHeight = b.topDown ? -b.height : b.height;
        ds.dsBmih.biPlanes = 1;
        ds.dsBmih.biBitCount = static_cast<WORD>(b.bitsPixel);
        ds.dsBmih.biCompression = BI_RGB;
        ds.dsBmih.biSizeImage = static_cast<DWORD>(b.bits.size());
        std::memcpy(out, &ds, sizeof ds);
        return sizeof ds;
    }
    std::memcpy(out, &ds.dsBm, sizeof(BITMAP));
    return sizeof(BITMAP);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* o;
    HGDIOBJ h = AddGdiLocked(g, OBJ_BRUSH, &o);
    // Only the three colour bytes are kept; the top byte is dropped.
    o->brush.colour = colour & 0xFFFFFF;
    return static_cast<HBRUSH>(h);
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* o;
    HGDIOBJ h = AddGdiLocked(g, OBJ_PEN, &o);
    // Style and width are stored as given, without a check.
    o->pen = PenObject{style, width, colour & 0xFFFFFF};
    return static_cast<HPEN>(h);
}
