// Device contexts: windows' display contexts, memory contexts, what is
// selected into them and what their device can do.
#include "winlayer/detail/gdi_objects.h"
#include "winlayer/window.h"

using namespace winlayer;

// Keeps device contexts as records in the one table behind Gdi(), each naming the bitmap, brush
// and pen it holds by handle. Each function takes the table's mutex itself, so none may be called
// with it held. GetDC and CreateCompatibleDC add records, SelectObject swaps the handles in them,
// and ReleaseDC and DeleteDC erase one kind each and refuse the other. A bitmap's selectedInto
// points back at its memory context, and selecting and deleting keep that link in step.
HDC GetDC(HWND hwnd) {
    if (hwnd && !IsWindow(hwnd)) return nullptr;
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* o;
    HGDIOBJ h = AddGdiLocked(g, OBJ_DC, &o);
    o->dc.window = hwnd;
    o->dc.brush = g.stockBrush;
    o->dc.pen = g.stockPen;
    return static_cast<HDC>(h);
}

int ReleaseDC(HWND hwnd, HDC dc) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* o = FindGdiLocked(g, dc);
    // The window must be the one given to GetDC: a context got for null is released with null. A
    // mismatch leaves the record in place.
    if (!o || o->kind != OBJ_DC || o->dc.window != hwnd) return 0;
    g.objects.erase(reinterpret_cast<uintptr_t>(dc));
    return 1;
}

int GetDeviceCaps(HDC dc, int index) {
    {
        GdiTable& g = Gdi();
        std::lock_guard lock(g.mutex);
        GdiObject* o = FindGdiLocked(g, dc);
        if (!o || (o->kind != OBJ_DC && o->kind != OBJ_MEMDC)) return 0;
    }
    // From here the answers depend on the display alone, so a memory context holding a 1-bit
    // bitmap still reports the display's depth.
    bool palette = DisplayBitsPerPixel() == 8;
    switch (index) {
        case HORZRES:
            return 1920;
        case VERTRES:
            return 1080;
        case BITSPIXEL:
            return DisplayBitsPerPixel();
        case PLANES:
            return 1;
        case NUMCOLORS:
            return palette ? 20 : -1;  // the reserved colours of a palette display
        case SIZEPALETTE:
            return palette ? 256 : 0;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return 96;
        case RASTERCAPS:
            return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB |
                   (palette ? RC_PALETTE : 0);
        default:
            return 0;
    }
}

HDC CreateCompatibleDC(HDC dc) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    if (dc) {
        GdiObject* o = FindGdiLocked(g, dc);
        if (!o || (o->kind != OBJ_DC && o->kind != OBJ_MEMDC)) return nullptr;
    }
    GdiObject* o;
    HGDIOBJ h = AddGdiLocked(g, OBJ_MEMDC, &o);
    o->dc.memory = true;
    o->dc.bitmap = g.stockBitmap;
    o->dc.brush = g.stockBrush;
    o->dc.pen = g.stockPen;
    return static_cast<HDC>(h);
}

BOOL DeleteDC(HDC dc) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* o = FindGdiLocked(g, dc);
    if (!o || o->kind != OBJ_MEMDC) return FALSE;
    // The link goes first, since o dies with the erase. The bitmap itself stays in the table, free
    // for another context.
    if (GdiObject* b = FindGdiLocked(g, o->dc.bitmap)) b->bitmap.selectedInto = nullptr;
    g.objects.erase(reinterpret_cast<uintptr_t>(dc));
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* d = FindGdiLocked(g, dc);
    GdiObject* o = FindGdiLocked(g, object);
    if (!d || !o || (d->kind != OBJ_DC && d->kind != OBJ_MEMDC)) return nullptr;
    HGDIOBJ previous = nullptr;
    switch (o->kind) {
        case OBJ_BITMAP: {
            if (d->kind != OBJ_MEMDC) return nullptr;
            BitmapObject& b = o->bitmap;
            // A bitmap sits in one memory context at a time; choosing it again for the same one
            // passes. The stock bitmap is shared between contexts, so it carries no link.
            if (!b.stock && b.selectedInto && b.selectedInto != dc) return nullptr;
            previous = d->dc.bitmap;
            // Clear before set: when the bitmap is already selected here, old and o are one
            // record, and the reverse order would leave it without its link.
            if (GdiObject* old = FindGdiLocked(g, previous)) old->bitmap.selectedInto = nullptr;
            if (!b.stock) b.selectedInto = dc;
            d->dc.bitmap = object;
            return previous;
        }
        case OBJ_BRUSH:
            previous = d->dc.brush;
            d->dc.brush = object;
            return previous;
        case OBJ_PEN:
            previous = d->dc.pen;
            d->dc.pen = object;
            return previous;
        default:
            return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC dc, UINT kind) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* d = FindGdiLocked(g, dc);
    if (!d || (d->kind != OBJ_DC && d->kind != OBJ_MEMDC)) return nullptr;
    switch (kind) {
        case OBJ_BITMAP:
            return d->dc.bitmap;
        case OBJ_BRUSH:
            return d->dc.brush;
        case OBJ_PEN:
            return d->dc.pen;
        default:
            return nullptr;
    }
}

HBITMAP SelectedBitmap(HDC dc) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* d = FindGdiLocked(g, dc);
    // The stock bitmap counts as none here, though GetCurrentObject answers its handle.
    if (!d || d->kind != OBJ_MEMDC || d->dc.bitmap == g.stockBitmap) return nullptr;
    return static_cast<HBITMAP>(d->dc.bitmap);
}
