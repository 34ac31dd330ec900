// Image lists: additions with a mask or a transparent colour, failures,
// colour formats, drawing, and a worker adding while the owner draws.
#include "winlayer/win.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// A bitmap of one colour, or of a colour function of x and y.
HBITMAP Solid(int w, int h, COLORREF c) {
    // A COLORREF holds red in its low byte, while these pixels hold blue there and opacity on top,
    // so the channels change places: RGB(200, 10, 10) becomes 0xFFC80A0A.
    std::vector<uint32_t> p(static_cast<size_t>(w) * h, 0xFF000000u | (uint32_t(GetRValue(c)) << 16) |
                                                            (uint32_t(GetGValue(c)) << 8) | GetBValue(c));
    return CreateBitmapFromPixels(w, h, p.data());
}

// Reads one pixel out of a copy of the whole picture. When the list gives no picture the answer is
// 1, whose top byte is 0, so it never equals an opaque pixel. The caller keeps x and y inside the
// picture.
uint32_t At(HIMAGELIST list, int index, int x, int y) {
    std::vector<uint32_t> p;
    int cx = 0, cy = 0;
    if (!ImageListPicture(list, index, p, &cx, &cy)) return 1;
    return p[static_cast<size_t>(y) * cx + x];
}

TEST(ImageList, AMaskMakesItsWhitePixelsTransparent) {
    HIMAGELIST list = ImageList_Create(4, 4, ILC_MASK | ILC_COLOR32, 2, 2);
    HBITMAP image = Solid(4, 4, RGB(200, 10, 10));
    // Mask: the top row white (transparent), the rest black (opaque).
    const uint8_t bits[] = {0xF0, 0, 0x00, 0, 0x00, 0, 0x00, 0};
    // CreateBitmap takes rows padded to 16 bits, so a row of 4 pixels is two bytes of which only
    // the top four bits count: 0xF0 sets the whole first row.
    HBITMAP mask = CreateBitmap(4, 4, 1, 1, bits);
    EXPECT_EQ(ImageList_Add(list, image, mask), 0);
    EXPECT_EQ(ImageList_Add(list, image, nullptr), 1);  // no mask: opaque
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    EXPECT_EQ(At(list, 0, 2, 0) >> 24, 0u);
    EXPECT_EQ(At(list, 0, 2, 1), 0xFFC80A0Au);
    EXPECT_EQ(At(list, 1, 2, 0), 0xFFC80A0Au);
    // The list keeps its own copy: the bitmaps may go.
    DeleteObject(image);
    DeleteObject(mask);
    EXPECT_EQ(At(list, 0, 3, 3), 0xFFC80A0Au);
    EXPECT_TRUE(ImageList_Destroy(list));
}

TEST(ImageList, ATransparentColourMakesThosePixelsTransparent) {
    HIMAGELIST list = ImageList_Create(2, 1, ILC_MASK | ILC_COLORDDB, 1, 1);
    const uint32_t pixels[] = {0xFF000000u, 0xFF336699u};
    HBITMAP b = CreateBitmapFromPixels(2, 1, pixels);
    EXPECT_EQ(ImageList_AddMasked(list, b, RGB(0, 0, 0)), 0);
    EXPECT_EQ(At(list, 0, 0, 0) >> 24, 0u);
    EXPECT_EQ(At(list, 0, 1, 0), 0xFF336699u);
    DeleteObject(b);
    ImageList_Destroy(list);
}

TEST(ImageList, AnswersMinusOneForWhatItCannotAdd) {
    HIMAGELIST list = ImageList_Create(32, 32, ILC_MASK | ILC_COLOR16, 8, 8);
    HBITMAP small = Solid(16, 32, RGB(1, 2, 3)), good = Solid(32, 32, RGB(1, 2, 3));
    HBITMAP smallMask = CreateBitmap(16, 16, 1, 1, nullptr);
    HBITMAP gone = Solid(32, 32, RGB(1, 2, 3));
    // The variable keeps the old handle value, so the list has to find out by itself that no
    // bitmap stands behind it any more.
    DeleteObject(gone);
    struct Case {
        const char* name;
        HIMAGELIST list;
        HBITMAP image, mask;
    };
    for (const Case& c :
         {Case{"narrower than a picture", list, small, nullptr}, Case{"deleted bitmap", list, gone, nullptr},
          Case{"no bitmap", list, nullptr, nullptr}, Case{"mask smaller than the picture", list, good, smallMask},
          Case{"unknown list", reinterpret_cast<HIMAGELIST>(0x99), good, nullptr}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageList_Add(c.list, c.image, c.mask), -1);
    }
    EXPECT_EQ(ImageList_AddMasked(list, gone, 0), -1);
    // A refused addition must leave no picture behind, or the indexes answered below would be
    // shifted.
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    EXPECT_EQ(ImageList_Create(0, 32, ILC_MASK, 1, 1), nullptr);
    // A bitmap wide enough for three pictures adds three.
    HBITMAP strip = Solid(96, 32, RGB(9, 9, 9));
    // The answer is the index of the first picture added: 96 / 32 gives pictures 0 to 2, so the
    // next addition answers 3.
    EXPECT_EQ(ImageList_Add(list, strip, nullptr), 0);
    EXPECT_EQ(ImageList_Add(list, good, nullptr), 3);
    ImageList_Destroy(list);
    // Once destroyed, the handle counts as no list at all: adding answers -1, the count is 0 and a
    // second destruction fails.
    EXPECT_EQ(ImageList_Add(list, good, nullptr), -1);
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    EXPECT_FALSE(ImageList_Destroy(list));
    for (HBITMAP b : {small, good, smallMask, strip}) DeleteObject(b);
}

TEST(ImageList, SixteenBitListsKeepColoursReducedToFiveSixFive) {
    struct Case {
        UINT format;
        int display;
        COLORREF in;
        uint32_t out;
    };
    // In 5-6-5 a channel loses its low bits and its own top bits fill the gap: 0x9B >> 3 is 19,
    // and 19 << 3 | 19 >> 2 is 0x9C. On the 8-bit display 10, 130 and 250 become 0x00, 0x99 and
    // 0xFF, the nearest multiples of 0x33.
    const Case cases[] = {
        {ILC_COLOR16, 32, RGB(255, 255, 255), 0xFFFFFFFFu},
        {ILC_COLOR16, 32, RGB(0x13, 0x57, 0x9B), 0xFF10559Cu},  // 5, 6, 5 bits, widened again
        {ILC_COLOR32, 32, RGB(0x13, 0x57, 0x9B), 0xFF13579Bu},
        {ILC_COLORDDB, 32, RGB(0x13, 0x57, 0x9B), 0xFF13579Bu},
        {ILC_COLORDDB, 8, RGB(10, 130, 250), 0xFF0099FFu},  // the display's palette
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        SetDisplayBitsPerPixel(c.display);
        HIMAGELIST list = ImageList_Create(1, 1, ILC_MASK | c.format, 1, 1);
        HBITMAP b = Solid(1, 1, c.in);
        ASSERT_EQ(ImageList_Add(list, b, nullptr), 0);
        EXPECT_EQ(At(list, 0, 0, 0), c.out);
        DeleteObject(b);
        ImageList_Destroy(list);
    }
    // The depth is not tied to a list, so it is put back for the tests that expect ILC_COLORDDB to
    // keep exact colours.
    SetDisplayBitsPerPixel(32);
}

TEST(ImageList, PicturesReadBackAsAddedWithTheirTransparency) {
    // Two 5 x 3 pictures side by side (15 pixels, so transparency crosses
    // byte boundaries), colours the 16-bit format holds exactly, every
    // third pixel transparent; then the first picture removed.
    const int cx = 5, cy = 3;
    // Repeats the top bits of v below it to fill a byte. For 5 bits, 17 gives 136 | 4 = 140, and
    // 140 >> 3 is 17 again, so the 16-bit format loses nothing.
    auto widen = [](uint32_t v, int bits) { return (v << (8 - bits)) | (v >> (2 * bits - 8)); };
    std::vector<uint32_t> strip(static_cast<size_t>(2 * cx) * cy);
    std::vector<uint8_t> maskBits(static_cast<size_t>(cy) * 2, 0);  // rows of 16 bits
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < 2 * cx; ++x) {
            // The strip has 30 pixels and 7 is odd, so n % 32 differs for each of them. Red alone
            // then tells the pixels apart, and one read from the wrong place shows.
            uint32_t n = static_cast<uint32_t>(y * 2 * cx + x) * 7 + 3;
            strip[static_cast<size_t>(y) * 2 * cx + x] =
                0xFF000000u | (widen(n % 32, 5) << 16) | (widen((n * 3) % 64, 6) << 8) | widen((n * 5) % 32, 5);
            // The modulo counts pixels within each picture, so both halves get the same pattern: x
            // = 0 and 3 in row 0, 1 and 4 in row 1, 2 in row 2. The leftmost pixel of a byte is
            // its top bit.
            if ((y * cx + x % cx) % 3 == 0) maskBits[static_cast<size_t>(y) * 2 + x / 8] |= 0x80 >> (x % 8);
        }
    HBITMAP image = CreateBitmapFromPixels(2 * cx, cy, strip.data());
    HBITMAP mask = CreateBitmap(2 * cx, cy, 1, 1, maskBits.data());
    for (UINT format : {ILC_COLOR16, ILC_COLOR24, ILC_COLOR32}) {
        SCOPED_TRACE(format);
        HIMAGELIST list = ImageList_Create(cx, cy, ILC_MASK | format, 1, 1);
        ASSERT_EQ(ImageList_Add(list, image, mask), 0);
        ASSERT_EQ(ImageList_Add(list, image, nullptr), 2);
        // Indexes 0 and 1 came with the mask, 2 is the left half again without it. A transparent
        // pixel keeps its colour and loses only its top byte.
        for (int k = 0; k < 3; ++k)
            for (int y = 0; y < cy; ++y)
                for (int x = 0; x < cx; ++x) {
                    uint32_t in = strip[static_cast<size_t>(y) * 2 * cx + (k % 2) * cx + x];
                    bool transparent = k < 2 && (y * cx + x) % 3 == 0;
                    EXPECT_EQ(At(list, k, x, y), transparent ? in & 0x00FFFFFFu : in) << k << " " << x << "," << y;
                }
        EXPECT_TRUE(ImageList_Remove(list, 0));
        // The later pictures moved up one, each with its own transparency.
        EXPECT_EQ(At(list, 0, 0, 0), strip[static_cast<size_t>(cx)] & 0x00FFFFFFu);
        EXPECT_EQ(At(list, 0, 1, 0), strip[static_cast<size_t>(cx) + 1]);
        // This pixel is transparent in the masked copy of the same half, so an opaque answer shows
        // that the transparency moved along with its picture.
        EXPECT_EQ(At(list, 1, 0, 0), strip[0]);
        EXPECT_EQ(ImageList_GetImageCount(list), 3);
        ImageList_Destroy(list);
    }
    DeleteObject(image);
    DeleteObject(mask);
}

TEST(ImageList, DrawLeavesTransparentPixelsAsTheyWere) {
    HIMAGELIST list = ImageList_Create(2, 1, ILC_MASK | ILC_COLOR32, 1, 1);
    const uint32_t pixels[] = {0xFF00FF00u, 0xFFFF0000u};
    HBITMAP b = CreateBitmapFromPixels(2, 1, pixels);
    ImageList_AddMasked(list, b, RGB(0, 255, 0));
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateBitmap(3, 1, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(memory, target);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    RECT all{0, 0, 3, 1};
    FillRect(memory, &all, blue);
    // Drawing starts at x = 1, so column 0 lies outside the picture, column 1 gets the transparent
    // green and column 2 the red.
    EXPECT_TRUE(ImageList_Draw(list, 0, memory, 1, 0, ILD_TRANSPARENT));
    EXPECT_EQ(GetPixel(memory, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(memory, 1, 0), RGB(0, 0, 255));  // transparent: the blue stays
    EXPECT_EQ(GetPixel(memory, 2, 0), RGB(255, 0, 0));
    EXPECT_FALSE(ImageList_Draw(list, 1, memory, 0, 0, ILD_NORMAL));
    // GDI does not delete a bitmap that is still selected into a device context, so the old one
    // goes back first.
    SelectObject(memory, old);
    DeleteDC(memory);
    for (HGDIOBJ o : {static_cast<HGDIOBJ>(b), static_cast<HGDIOBJ>(target), static_cast<HGDIOBJ>(blue)})
        DeleteObject(o);
    ImageList_Destroy(list);
}

struct Adding {
    HIMAGELIST list;
    int count;
};

DWORD WINAPI AddPictures(LPVOID p) {
    auto* a = static_cast<Adding*>(p);
    for (int i = 0; i < a->count; ++i) {
        HBITMAP b = Solid(32, 32, RGB(i, 255 - i, 128));
        if (ImageList_Add(a->list, b, nullptr) != i) return 1;
        DeleteObject(b);
    }
    return 0;
}

TEST(ImageList, AWorkerAddsWhileTheOwnerDraws) {
    HIMAGELIST list = ImageList_Create(32, 32, ILC_MASK | ILC_COLOR16, 8, 8);
    Adding job{list, 120};
    HANDLE thread = CreateThread(nullptr, 0, AddPictures, &job, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateBitmap(32, 32, 1, 32, nullptr);
    SelectObject(memory, target);
    while (WaitForSingleObject(thread, 0) == WAIT_TIMEOUT) {
        int n = ImageList_GetImageCount(list);
        // The worker only appends, so indexes below the count just read stay valid. EXPECT rather
        // than ASSERT keeps the test from returning while the thread still uses job, which lives
        // on this stack.
        for (int i = 0; i < n; ++i) EXPECT_TRUE(ImageList_Draw(list, i, memory, 0, 0, ILD_NORMAL));
    }
    DWORD code = 9;
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(thread);
    EXPECT_EQ(ImageList_GetImageCount(list), 120);
    // The loop may end before it has seen the last picture, so that one is drawn now. Its green,
    // 255 - 119 = 136, keeps 6 bits and widens to 136 | 2 = 138.
    ImageList_Draw(list, 119, memory, 0, 0, ILD_NORMAL);
    COLORREF c = GetPixel(memory, 5, 5);
    EXPECT_EQ(GetGValue(c), (((255 - 119) >> 2) << 2) | ((255 - 119) >> 6));
    DeleteDC(memory);
    DeleteObject(target);
    ImageList_Destroy(list);
}

}  // namespace
