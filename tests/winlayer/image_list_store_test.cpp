// Image lists holding many pictures: every picture reads back and draws as
// it was added, whatever form the list keeps it in (large lists squeeze
// their pictures), across removals and from two threads.
#include "winlayer/win.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int SIDE = 32;

// Lists made while one lives keep only their first 64 KB of pictures
// plain, so that a few thousand pictures span many slabs and most are
// squeezed.
class SmallPlainBudget : public ::testing::Test {
protected:
    void SetUp() override { before = ImageListSetPlainBudget(64 << 10); }
    void TearDown() override { ImageListSetPlainBudget(before); }
    size_t before = 0;
};

// A picture like a photograph's thumbnail (smooth colours with some noise),
// or for every fifth one noise alone, which does not squeeze.
std::vector<uint32_t> Photo(int id) {
    std::vector<uint32_t> p(static_cast<size_t>(SIDE) * SIDE);
    uint32_t seed = 2654435761u * static_cast<uint32_t>(id + 1);
    auto noise = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 24;
    };
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            uint32_t r, g, b;
            if (id % 5 == 4) {
                r = noise(), g = noise(), b = noise();
            } else {
                r = (x * 7 + id * 3 + noise() % 9) & 0xFF;
                g = (y * 5 + x * 2 + id + noise() % 5) & 0xFF;
                b = (200 - x * 3 - y * 2 + id * 11 + noise() % 7) & 0xFF;
            }
            p[static_cast<size_t>(y) * SIDE + x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    return p;
}

// Whether pixel (x, y) of picture id is transparent: every seventh picture
// has a transparent diagonal band.
bool Clear(int id, int x, int y) { return id % 7 == 3 && (x + y) % 6 < 2; }

// What the list answers for a pixel added at the format.
uint32_t Expected(UINT format, int id, const std::vector<uint32_t>& photo, int x, int y) {
    uint32_t p = photo[static_cast<size_t>(y) * SIDE + x];
    if (format == ILC_COLOR16) {
        uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        r = ((r >> 3) << 3) | (r >> 5);
        g = ((g >> 2) << 2) | (g >> 6);
        b = ((b >> 3) << 3) | (b >> 5);
        p = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
    return Clear(id, x, y) ? p & 0x00FFFFFFu : p;
}

// Adds picture id (with its mask when it has transparency); answers the
// index.
int AddPhoto(HIMAGELIST list, int id) {
    std::vector<uint32_t> photo = Photo(id);
    HBITMAP image = CreateBitmapFromPixels(SIDE, SIDE, photo.data());
    HBITMAP mask = nullptr;
    if (id % 7 == 3) {
        std::vector<uint8_t> bits(static_cast<size_t>(SIDE / 8) * SIDE, 0);
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x)
                if (Clear(id, x, y)) bits[static_cast<size_t>(y) * (SIDE / 8) + x / 8] |= 0x80 >> (x % 8);
        mask = CreateBitmap(SIDE, SIDE, 1, 1, bits.data());
    }
    int index = ImageList_Add(list, image, mask);
    DeleteObject(image);
    if (mask) DeleteObject(mask);
    return index;
}

// Whether the picture at index reads back as picture id; reports the first
// pixel that differs.
::testing::AssertionResult ReadsBackAs(HIMAGELIST list, UINT format, int index, int id) {
    std::vector<uint32_t> got;
    int cx = 0, cy = 0;
    if (!ImageListPicture(list, index, got, &cx, &cy)) return ::testing::AssertionFailure() << "no picture " << index;
    if (cx != SIDE || cy != SIDE) return ::testing::AssertionFailure() << "size " << cx << " x " << cy;
    std::vector<uint32_t> photo = Photo(id);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            uint32_t want = Expected(format, id, photo, x, y);
            if (got[static_cast<size_t>(y) * SIDE + x] != want)
                return ::testing::AssertionFailure()
                       << "picture " << index << " (made as " << id << ") at " << x << "," << y << ": " << std::hex
                       << got[static_cast<size_t>(y) * SIDE + x] << " instead of " << want;
        }
    return ::testing::AssertionSuccess();
}

// Whether drawing the picture over grey gives its colours, and grey where
// it is transparent.
::testing::AssertionResult DrawsAs(HIMAGELIST list, UINT format, int index, int id) {
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateBitmap(SIDE, SIDE, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(memory, target);
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    RECT all{0, 0, SIDE, SIDE};
    FillRect(memory, &all, grey);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    if (!ImageList_Draw(list, index, memory, 0, 0, ILD_TRANSPARENT))
        result = ::testing::AssertionFailure() << "no drawing of " << index;
    std::vector<uint32_t> photo = Photo(id);
    for (int y = 0; y < SIDE && result; ++y)
        for (int x = 0; x < SIDE && result; ++x) {
            uint32_t want = Expected(format, id, photo, x, y);
            COLORREF shown =
                want >> 24 ? RGB((want >> 16) & 0xFF, (want >> 8) & 0xFF, want & 0xFF) : RGB(128, 128, 128);
            if (GetPixel(memory, x, y) != shown)
                result = ::testing::AssertionFailure() << "picture " << index << " drawn wrong at " << x << "," << y;
        }
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(target);
    DeleteObject(grey);
    return result;
}

// Enough pictures that a list keeps most of them squeezed (past several
// megabytes and many storage slabs), for each format that packs colours
// differently.
struct Format {
    const char* name;
    UINT format;
    int count;
};
constexpr Format FORMATS[] = {
    {"5-6-5", ILC_COLOR16, 3000},
    {"24 bits", ILC_COLOR24, 2000},
    {"32 bits", ILC_COLOR32, 2000},
};

TEST_F(SmallPlainBudget, ManyPicturesReadBackAndDrawAsAdded) {
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.name);
        HIMAGELIST list = ImageList_Create(SIDE, SIDE, ILC_MASK | f.format, 8, 8);
        for (int id = 0; id < f.count; ++id) ASSERT_EQ(AddPhoto(list, id), id);
        EXPECT_EQ(ImageList_GetImageCount(list), f.count);
        for (int id = 0; id < f.count; ++id) ASSERT_TRUE(ReadsBackAs(list, f.format, id, id));
        // Early (kept plain) and late (squeezed) pictures, masked ones among them.
        for (int id : {0, 3, 4, 10, f.count - 200, f.count - 4, f.count - 1})
            EXPECT_TRUE(DrawsAs(list, f.format, id, id));
        ImageList_Destroy(list);
    }
}

TEST_F(SmallPlainBudget, RemovalsLeaveTheOtherPicturesExact) {
    for (const Format& f : FORMATS) {
        SCOPED_TRACE(f.name);
        HIMAGELIST list = ImageList_Create(SIDE, SIDE, ILC_MASK | f.format, 8, 8);
        std::vector<int> ids;  // the picture at each index
        for (int id = 0; id < f.count; ++id) {
            ASSERT_EQ(AddPhoto(list, id), id);
            ids.push_back(id);
        }
        auto remove = [&](int index) {
            ASSERT_TRUE(ImageList_Remove(list, index));
            ids.erase(ids.begin() + index);
        };
        // The first, one in the middle, the last.
        remove(0);
        remove(static_cast<int>(ids.size()) / 2);
        remove(static_cast<int>(ids.size()) - 1);
        EXPECT_FALSE(ImageList_Remove(list, static_cast<int>(ids.size())));
        for (int i : {0, 1, static_cast<int>(ids.size()) / 2, static_cast<int>(ids.size()) - 1})
            EXPECT_TRUE(ReadsBackAs(list, f.format, i, ids[static_cast<size_t>(i)]));
        // Two of every three, so that most of the room held is unused.
        for (int i = static_cast<int>(ids.size()) - 1; i >= 0; --i)
            if (i % 3 != 0) remove(i);
        ASSERT_EQ(ImageList_GetImageCount(list), static_cast<int>(ids.size()));
        for (int i = 0; i < static_cast<int>(ids.size()); ++i)
            ASSERT_TRUE(ReadsBackAs(list, f.format, i, ids[static_cast<size_t>(i)]));
        // Pictures added afterwards go after the others.
        int next = static_cast<int>(ids.size());
        EXPECT_EQ(AddPhoto(list, 3), next);
        EXPECT_TRUE(ReadsBackAs(list, f.format, next, 3));
        // Every picture at once; the list takes new ones from index 0.
        EXPECT_TRUE(ImageList_Remove(list, -1));
        EXPECT_EQ(ImageList_GetImageCount(list), 0);
        EXPECT_FALSE(ReadsBackAs(list, f.format, 0, 0));
        EXPECT_EQ(AddPhoto(list, 7), 0);
        EXPECT_TRUE(ReadsBackAs(list, f.format, 0, 7));
        ImageList_Destroy(list);
        EXPECT_EQ(ImageList_GetImageCount(list), 0);
    }
}

struct Adding {
    HIMAGELIST list;
    int count;
};

DWORD WINAPI AddPhotos(LPVOID p) {
    auto* a = static_cast<Adding*>(p);
    for (int id = 0; id < a->count; ++id)
        if (AddPhoto(a->list, id) != id) return 1;
    return 0;
}

TEST_F(SmallPlainBudget, AWorkerAddsManyWhileTheOwnerReadsAndDraws) {
    HIMAGELIST list = ImageList_Create(SIDE, SIDE, ILC_MASK | ILC_COLOR16, 8, 8);
    Adding job{list, 3000};
    HANDLE thread = CreateThread(nullptr, 0, AddPhotos, &job, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    int checked = 0;
    while (WaitForSingleObject(thread, 0) == WAIT_TIMEOUT) {
        // The newest picture, as the tree draws the rows it shows.
        int n = ImageList_GetImageCount(list);
        if (n == 0) continue;
        ASSERT_TRUE(ReadsBackAs(list, ILC_COLOR16, n - 1, n - 1));
        ASSERT_TRUE(DrawsAs(list, ILC_COLOR16, n / 2, n / 2));
        ++checked;
    }
    DWORD code = 9;
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(thread);
    ASSERT_EQ(ImageList_GetImageCount(list), 3000);
    for (int id = 0; id < 3000; id += 7) ASSERT_TRUE(ReadsBackAs(list, ILC_COLOR16, id, id));
    ImageList_Destroy(list);
}

}  // namespace
