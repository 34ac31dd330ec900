// Device contexts and bitmaps: the bits of sections, drawing into selected
// bitmaps at 32 and 8 bits a pixel, monochrome bitmaps, selection rules and
// deleting every kind of object.
#include "winlayer/win.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks bitmaps, device contexts and cursors by writing pixels one way and reading them back
// another. Info describes a picture, PixelOf reads one pixel of any bitmap as a colour, and
// DrawnThroughDisplay sends a colour through a bitmap of the display's kind. The display depth is
// shared by the process, so DisplayDepth sets it for one scope and puts 32 back at its end. Many
// tests turn on order: a bitmap has to leave its context before it can be deleted.
struct DisplayDepth {
    explicit DisplayDepth(int bits) { SetDisplayBitsPerPixel(bits); }
    ~DisplayDepth() { SetDisplayBitsPerPixel(32); }
};

// The sign of the height chooses the row order: positive is bottom up, negative top down. Fields
// not set here stay zero, including the image size, which uncompressed pictures may leave out.
BITMAPINFO Info(int width, int height, int bits = 24) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = static_cast<WORD>(bits);
    bi.bmiHeader.biCompression = BI_RGB;
    return bi;
}

// The copied pixels are 0xAARRGGBB with the top row first, while a COLORREF keeps red in its
// lowest byte, so the channels are taken apart and put together again. A failed copy gives
// CLR_INVALID. The position is not checked, so x and y must lie inside the bitmap.
COLORREF PixelOf(HBITMAP b, int x, int y) {
    std::vector<uint32_t> p;
    int w = 0, h = 0;
    if (!CopyBitmapPixels(b, p, &w, &h)) return CLR_INVALID;
    uint32_t v = p[static_cast<size_t>(y) * w + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

TEST(Gdi, DibSectionRowsAreBottomUpBlueGreenRedPaddedToFourBytes) {
    BITMAPINFO bi = Info(3, 2);
    void* bits = nullptr;
    HBITMAP b = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(bits, nullptr);
    DIBSECTION ds{};
    ASSERT_EQ(GetObject(b, sizeof ds, &ds), static_cast<int>(sizeof ds));
    EXPECT_EQ(ds.dsBm.bmWidthBytes, 12);  // 9 bytes of pixels, padded
    EXPECT_EQ(ds.dsBm.bmBitsPixel, 24);
    EXPECT_EQ(ds.dsBm.bmBits, bits);
    // Two rows of 12 bytes, padding included.
    EXPECT_EQ(ds.dsBmih.biSizeImage, 24u);
    auto* p = static_cast<uint8_t*>(bits);
    p[0] = 255;               // the bottom row's first pixel: blue
    // 12 skips the bottom row, 2 * 3 skips two pixels and 2 picks red, the last of the three
    // bytes: offset 20. PixelOf counts rows from the top, so this is its pixel (2, 0).
    p[12 + 2 * 3 + 2] = 255;  // the top row's last pixel: red
    EXPECT_EQ(PixelOf(b, 0, 1), RGB(0, 0, 255));
    EXPECT_EQ(PixelOf(b, 2, 0), RGB(255, 0, 0));
    BITMAP bm{};
    // The same handle also fills the smaller BITMAP, and the returned size tells which structure
    // was filled.
    ASSERT_EQ(GetObject(b, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    EXPECT_TRUE(DeleteObject(b));

    // A negative height makes the rows top down.
    bi = Info(1, -2, 32);
    b = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(b, nullptr);
    static_cast<uint8_t*>(bits)[1] = 200;  // first row, green
    EXPECT_EQ(PixelOf(b, 0, 0), RGB(0, 200, 0));
    DeleteObject(b);
}

TEST(Gdi, EveryPixelOfASectionCopiesFromItsRows) {
    // An odd width, so rows are padded; both row orders; both depths.
    struct Case {
        int height, bits;
    };
    for (const Case& c : {Case{3, 24}, Case{-3, 24}, Case{3, 32}, Case{-3, 32}}) {
        SCOPED_TRACE(c.height * c.bits);
        // Rows are rounded up to whole 32-bit units. At 24 bits, 5 pixels are 120 bits, which
        // gives 4 units or 16 bytes, one of them padding; at 32 bits, 160 bits give 20 bytes with
        // none.
        const int w = 5, h = 3, step = c.bits / 8, stride = ((w * c.bits + 31) / 32) * 4;
        BITMAPINFO bi = Info(w, c.height, c.bits);
        void* bits = nullptr;
        HBITMAP b = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(b, nullptr);
        auto* p = static_cast<uint8_t*>(bits);
        // 37 is odd, so the values do not repeat within 256 bytes, and the largest section here
        // has 60. A swapped channel or a shifted row therefore changes the result.
        for (int i = 0; i < stride * h; ++i) p[i] = static_cast<uint8_t>(i * 37 + 11);
        std::vector<uint32_t> got;
        int gw = 0, gh = 0;
        ASSERT_TRUE(CopyBitmapPixels(b, got, &gw, &gh));
        ASSERT_EQ(gw, w);
        ASSERT_EQ(gh, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // With three rows stored bottom up, the top row, y = 0, is row 2 in memory.
                const uint8_t* q = p + (c.height < 0 ? y : h - 1 - y) * stride + x * step;
                // The fourth byte of a 32-bit pixel is not carried over: the copy has 0xFF there
                // at both depths.
                uint32_t want = 0xFF000000u | (uint32_t(q[2]) << 16) | (uint32_t(q[1]) << 8) | q[0];
                EXPECT_EQ(got[static_cast<size_t>(y) * w + x], want) << x << "," << y;
            }
        DeleteObject(b);
    }
}

TEST(Gdi, BadSectionsAndBitmapsAreRefused) {
    struct Case {
        const char* name;
        int width, height, bits;
        DWORD compression;
    };
    // The last case would need 300000 bytes a row for 100000 rows, about 30 billion bytes, more
    // than a 32-bit size can hold.
    for (const Case& c : {Case{"zero width", 0, 4, 24, BI_RGB}, Case{"eight bits", 4, 4, 8, BI_RGB},
                          Case{"compressed", 4, 4, 24, 1}, Case{"absurd", 100000, 100000, 24, BI_RGB}}) {
        SCOPED_TRACE(c.name);
        BITMAPINFO bi = Info(c.width, c.height, c.bits);
        bi.bmiHeader.biCompression = c.compression;
        // Starts as a non-null value, so the check below proves that a refusal clears the caller's
        // pointer.
        void* bits = reinterpret_cast<void*>(1);
        EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
        EXPECT_EQ(bits, nullptr);
    }
    EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(-1, 4, 1, 1, nullptr), nullptr);
}

TEST(Gdi, MonochromeBitmapsReadTheirBitsWithRowsPaddedTo16Bits) {
    // 3 x 2: row 0 = 1 0 1, row 1 = 0 1 0; each row takes two bytes.
    const uint8_t bits[] = {0xA0, 0x00, 0x40, 0x00};
    // The leftmost pixel is the highest bit: 0xA0 is 1010 0000 and 0x40 is 0100 0000. A set bit
    // reads as white, and the first row given is the top one.
    HBITMAP b = CreateBitmap(3, 2, 1, 1, bits);
    ASSERT_NE(b, nullptr);
    BITMAP bm{};
    GetObject(b, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(bm.bmWidthBytes, 2);
    EXPECT_EQ(PixelOf(b, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(b, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(b, 1, 1), RGB(255, 255, 255));
    DeleteObject(b);
}

// The picture of a 24-bit DIB drawn into a bitmap compatible with the
// display, at the display's depth.
COLORREF DrawnThroughDisplay(COLORREF colour) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, 2, 2);
    // The former bitmap is kept so that it can be put back: DeleteObject refuses the target while
    // it is selected.
    HGDIOBJ old = SelectObject(memory, target);
    uint8_t pixels[2 * 8] = {};  // 2 x 2, rows of 6 bytes padded to 8
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 2; ++x) {
            // Bytes go in as blue, green, red. Both rows get the same colour, so the row order has
            // no influence here.
            uint8_t* p = pixels + row * 8 + x * 3;
            p[0] = GetBValue(colour);
            p[1] = GetGValue(colour);
            p[2] = GetRValue(colour);
        }
    BITMAPINFO bi = Info(2, 2);
    // The return value is the number of rows drawn.
    EXPECT_EQ(SetDIBitsToDevice(memory, 0, 0, 2, 2, 0, 0, 0, 2, pixels, &bi, DIB_RGB_COLORS), 2);
    SelectObject(memory, old);
    DeleteDC(memory);
    COLORREF drawn = PixelOf(target, 1, 1);
    DeleteObject(target);
    ReleaseDC(nullptr, screen);
    return drawn;
}

TEST(Gdi, AtEightBitsTheDisplayHasAPaletteThatDrawnColoursAreMappedOnto) {
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
    EXPECT_FALSE(GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE);
    EXPECT_EQ(DrawnThroughDisplay(RGB(10, 130, 250)), RGB(10, 130, 250));
    {
        // The screen context was obtained before the change and still reports the new depth, so
        // the depth is looked up at each question and not fixed when the context is made.
        DisplayDepth eight(8);
        EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 8);
        EXPECT_TRUE(GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE);
        EXPECT_EQ(GetDeviceCaps(screen, SIZEPALETTE), 256);
        struct Case {
            COLORREF in, out;
        };
        // 130 lies 23 from 153 and 28 from 102, so it goes up, while 10 and 250 go to the ends of
        // the range. Grey 118 goes to 120, which is not a multiple of 51, so the palette has greys
        // besides those steps. Drawing and NearestPaletteColour must agree.
        for (const Case& c : {Case{RGB(10, 130, 250), RGB(0, 153, 255)}, Case{RGB(255, 0, 0), RGB(255, 0, 0)},
                              Case{RGB(118, 118, 118), RGB(120, 120, 120)}, Case{RGB(1, 1, 1), RGB(0, 0, 0)}}) {
            EXPECT_EQ(DrawnThroughDisplay(c.in), c.out);
            EXPECT_EQ(NearestPaletteColour(c.in), c.out);
        }
    }
    // A refused depth must leave the current one alone, which is 32 again since the block above
    // ended.
    EXPECT_FALSE(SetDisplayBitsPerPixel(16));
    EXPECT_EQ(DisplayBitsPerPixel(), 32);
    ReleaseDC(nullptr, screen);
}

TEST(Gdi, SetDIBitsToDeviceCountsSourceRowsFromTheBottomAndClipsToTheBitmap) {
    HDC memory = CreateCompatibleDC(nullptr);
    BITMAPINFO target = Info(4, 4, 32);
    void* targetBits;
    HBITMAP section = CreateDIBSection(memory, &target, DIB_RGB_COLORS, &targetBits, nullptr, 0);
    SelectObject(memory, section);
    // A 1 x 3 source: bottom row blue, middle green, top red.
    uint8_t src[3 * 4] = {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0};
    BITMAPINFO bi = Info(1, 3);
    // The source rectangle 1 x 2 at ySrc 1 from the bottom: the top two rows.
    SetDIBitsToDevice(memory, 3, 3, 1, 2, 0, 1, 0, 3, src, &bi, DIB_RGB_COLORS);
    EXPECT_EQ(GetPixel(memory, 3, 3), RGB(255, 0, 0));  // red at the top
    EXPECT_EQ(GetPixel(memory, 3, 4), CLR_INVALID);     // the next row is outside
    // Stretched from 1 x 3 to 2 x 3, each source row fills two pixels. The rows appear as red,
    // green and blue from the top, though blue comes first in memory.
    StretchDIBits(memory, 0, 0, 2, 3, 0, 0, 1, 3, src, &bi, DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(GetPixel(memory, 1, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(memory, 0, 1), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(memory, 1, 2), RGB(0, 0, 255));
    // Without pixels nothing is drawn, and the count of rows is 0.
    EXPECT_EQ(SetDIBitsToDevice(memory, 0, 0, 1, 1, 0, 0, 0, 1, nullptr, &bi, DIB_RGB_COLORS), 0);
    // The section is still selected, so the context has to go first; DeleteObject would refuse
    // otherwise.
    DeleteDC(memory);
    DeleteObject(section);
}

TEST(Gdi, AFreshMemoryContextMakesMonochromeCompatibleBitmaps) {
    HDC memory = CreateCompatibleDC(nullptr);
    // Asked for before a colour bitmap is selected: a new memory context starts with a one-bit
    // bitmap, and a compatible one takes after it.
    HBITMAP mono = CreateCompatibleBitmap(memory, 8, 8);
    BITMAP bm{};
    GetObject(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateCompatibleBitmap(screen, 8, 8);
    GetObject(colour, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    SelectObject(memory, colour);
    // SetPixel answers with the colour really stored. At 32 bits that is the one given; in the
    // monochrome bitmap below, light grey turns white and dark grey black.
    EXPECT_EQ(SetPixel(memory, 1, 1, RGB(200, 100, 50)), RGB(200, 100, 50));
    SelectObject(memory, mono);
    EXPECT_EQ(SetPixel(memory, 1, 1, RGB(200, 200, 200)), RGB(255, 255, 255));
    EXPECT_EQ(SetPixel(memory, 2, 1, RGB(40, 40, 40)), RGB(0, 0, 0));
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    DeleteObject(mono);
    DeleteObject(colour);
}

TEST(Gdi, ABitmapIsSelectedIntoOneContextAndNotDeletedWhileSelected) {
    HDC first = CreateCompatibleDC(nullptr), second = CreateCompatibleDC(nullptr);
    HBITMAP b = CreateBitmap(4, 4, 1, 32, nullptr);
    // Selecting returns the bitmap that was there before, here the one the context was born with.
    // It is needed later to free b again.
    HGDIOBJ stock = SelectObject(first, b);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(SelectedBitmap(first), b);
    // While the first context holds b, a second one is refused it, and so is deletion. Once the
    // stock bitmap is back, the same selection succeeds.
    EXPECT_EQ(SelectObject(second, b), nullptr);
    EXPECT_FALSE(DeleteObject(b));
    EXPECT_EQ(SelectObject(first, stock), b);
    EXPECT_NE(SelectObject(second, b), nullptr);
    EXPECT_TRUE(DeleteDC(second));  // deleting the context lets the bitmap go
    EXPECT_TRUE(DeleteObject(b));
    HDC window = GetDC(nullptr);
    HBITMAP other = CreateBitmap(4, 4, 1, 32, nullptr);
    EXPECT_EQ(SelectObject(window, other), nullptr);  // no bitmap in a window's context
    ReleaseDC(nullptr, window);
    DeleteObject(other);
    DeleteDC(first);
}

TEST(Gdi, DeleteObjectTakesEveryKindOnceAndNoContext) {
    BITMAPINFO bi = Info(2, 2);
    void* bits;
    struct Case {
        const char* name;
        HGDIOBJ object;
        DWORD kind;
    };
    // Plain bitmaps, monochrome ones and sections all report the same kind, though they are made
    // by different calls.
    const Case cases[] = {
        {"bitmap", CreateBitmap(2, 2, 1, 32, nullptr), OBJ_BITMAP},
        {"monochrome bitmap", CreateBitmap(2, 2, 1, 1, nullptr), OBJ_BITMAP},
        {"section", CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), OBJ_BITMAP},
        {"brush", CreateSolidBrush(RGB(1, 2, 3)), OBJ_BRUSH},
        {"pen", CreatePen(PS_SOLID, 1, RGB(1, 2, 3)), OBJ_PEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.object, nullptr);
        EXPECT_EQ(GetObjectType(c.object), c.kind);
        EXPECT_TRUE(DeleteObject(c.object));
        // The second deletion must notice that the handle is dead and answer false.
        EXPECT_FALSE(DeleteObject(c.object));
        EXPECT_EQ(GetObjectType(c.object), 0u);
    }
    HDC memory = CreateCompatibleDC(nullptr);
    // Contexts are ended by DeleteDC alone. The refusal must leave the context alive, as the next
    // call still succeeds.
    EXPECT_FALSE(DeleteObject(memory));
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_FALSE(DeleteDC(memory));
    EXPECT_FALSE(DeleteObject(nullptr));
}

TEST(Gdi, WindowContextsBelongToTheirWindow) {
    HWND w = CreateWindowExA(0, "Static", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HDC dc = GetDC(w);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    // The refused release must not end the context, or the correct release after it would fail.
    EXPECT_EQ(ReleaseDC(nullptr, dc), 0);  // not that window's
    EXPECT_EQ(ReleaseDC(w, dc), 1);
    EXPECT_EQ(ReleaseDC(w, dc), 0);
    // A released context answers 0 where it gave 32 before.
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 0);
    DestroyWindow(w);
    EXPECT_EQ(GetDC(w), nullptr);
}

TEST(Gdi, SystemCursorsLoadOnceAndSetCursorAnswersThePreviousOne) {
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW), wait = LoadCursor(nullptr, IDC_WAIT);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(wait, nullptr);
    // Loading again returns the same handle, so cursors can be compared by handle as done below.
    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), arrow);
    // Sets a known start, because the cursor left by earlier tests is not known here.
    SetCursor(arrow);
    EXPECT_EQ(SetCursor(wait), arrow);
    EXPECT_STREQ(CursorName(GetCursor()), "wait");
    EXPECT_EQ(SetCursor(arrow), wait);
}

}  // namespace
