// Pictures through the host's bitmap manager: loads, thumbnails, the cache
// file's BMP and the conversion into an image list's picture.
//
// A user's file that cannot be read or converted gives no picture (the
// caller shows an icon), never an internal error.
#include "dropkit/picture_source.h"

#include <cstring>
#include <vector>

#include "dropkit/browser_state.h"
#include "dropkit/file_kind.h"
#include "host/bitmap.h"

namespace {

constexpr int PICTURE_SIZE = 32;
// Rows of 24-bit pixels, padded to whole 32-bit words.
constexpr int DIB_ROW_BYTES = (PICTURE_SIZE * 3 + 3) & ~3;

Bitmap* NewPicture() {
    BitmapInfo info;
    info.width = PICTURE_SIZE;
    info.height = PICTURE_SIZE;
    info.type = BITMAP_TRUE_COLOUR;
    return TheManager->Create(&info);
}

}  // namespace

Bitmap* PictureSized(Bitmap* bitmap) {
    if (bitmap->Width() == PICTURE_SIZE && bitmap->Height() == PICTURE_SIZE && bitmap->Type() == BITMAP_TRUE_COLOUR)
        return bitmap;
    Bitmap* resized = NewPicture();
    if (resized && !resized->Storage()->Copy(bitmap, STORAGE_COPY_RESIZE)) {
        delete resized;
        resized = nullptr;
    }
    delete bitmap;
    return resized;
}

namespace {

// The DIB's rows, top down, as 32 rows of 96 bytes; false when the DIB is
// not a 32 x 32 picture of 24 bits.
bool CopyDibRows(const BITMAPINFOHEADER* dib, std::vector<uint8_t>& rows) {
    if (dib->biSize < sizeof(BITMAPINFOHEADER) || dib->biWidth != PICTURE_SIZE || dib->biBitCount != 24 ||
        dib->biCompression != BI_RGB || (dib->biHeight != PICTURE_SIZE && dib->biHeight != -PICTURE_SIZE))
        return false;
    size_t stride = ((size_t(dib->biWidth) * 3 + 3) & ~size_t(3));
    if (dib->biSizeImage != 0 && dib->biSizeImage < stride * PICTURE_SIZE) return false;
    const uint8_t* pixels = reinterpret_cast<const uint8_t*>(dib) + dib->biSize;
    bool topDown = dib->biHeight < 0;
    rows.assign(size_t(DIB_ROW_BYTES) * PICTURE_SIZE, 0);
    for (int y = 0; y < PICTURE_SIZE; ++y) {
        const uint8_t* from = pixels + stride * (topDown ? y : PICTURE_SIZE - 1 - y);
        std::memcpy(rows.data() + size_t(DIB_ROW_BYTES) * y, from, PICTURE_SIZE * 3);
    }
    return true;
}

// A bitmap of the display's own depth, drawn through the host's display
// port, which maps the colours onto the palette.
HBITMAP PaletteBitmap(HDC screen, const std::vector<uint8_t>& rows) {
    HBITMAP bitmap = CreateCompatibleBitmap(screen, PICTURE_SIZE, PICTURE_SIZE);
    if (!bitmap) return nullptr;
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    Box2 box;
    box.left = 0;
    box.top = 0;
    box.right = PICTURE_SIZE - 1;
    box.bottom = PICTURE_SIZE - 1;
    GetGPort()->DrawPixelRows(memory, box, 0, 0, rows.data(), DIB_ROW_BYTES);
    SelectObject(memory, previous);
    DeleteDC(memory);
    return bitmap;
}

HBITMAP SectionBitmap(HDC screen, const std::vector<uint8_t>& rows) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = PICTURE_SIZE;
    info.bmiHeader.biHeight = -PICTURE_SIZE;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        if (bitmap) DeleteObject(bitmap);
        return nullptr;
    }
    // The section's rows are padded the same way as the buffer's.
    for (int y = 0; y < PICTURE_SIZE; ++y)
        std::memcpy(static_cast<uint8_t*>(bits) + size_t(DIB_ROW_BYTES) * y, rows.data() + size_t(DIB_ROW_BYTES) * y,
                    PICTURE_SIZE * 3);
    return bitmap;
}

}  // namespace

Bitmap* LoadPictureFile(const std::string& file) {
    BitmapInfo info;
    info.SetName(file.c_str());
    bool wasSilent = TheManager->SetSilentMode(true);
    Bitmap* bitmap = TheManager->Load(&info);
    TheManager->SetSilentMode(wasSilent);
    return bitmap;
}

Bitmap* LoadPictureBytes(const std::string& file, const uint8_t* bytes, size_t size) {
    BitmapInfo info;
    info.SetName(file.c_str());
    bool wasSilent = TheManager->SetSilentMode(true);
    Bitmap* bitmap = TheManager->LoadFromMemory(&info, bytes, size);
    TheManager->SetSilentMode(wasSilent);
    return bitmap;
}

Bitmap* MakeThumbnail(const char* imagePath) {
    Bitmap* image = LoadPictureFile(imagePath);
    if (!image) return nullptr;
    Bitmap* thumbnail = NewPicture();
    if (thumbnail && !thumbnail->Storage()->Copy(image, STORAGE_COPY_RESIZE)) {
        delete thumbnail;
        thumbnail = nullptr;
    }
    delete image;
    return thumbnail;
}

std::vector<uint8_t> ThumbnailFileBytes(Bitmap* bitmap) {
    // Named only for the format: a cache file is a BMP file.
    BitmapInfo info;
    info.SetName("thumbnail.bmp");
    info.width = bitmap->Width();
    info.height = bitmap->Height();
    info.type = bitmap->Type();
    std::vector<uint8_t> bytes;
    if (!bitmap->WriteToMemory(&info, bytes)) bytes.clear();
    return bytes;
}

void DeletePicture(Bitmap* bitmap) { delete bitmap; }

int AddPicture(Bitmap* bitmap, int kind, HIMAGELIST list) {
    bitmap = PictureSized(bitmap);
    if (!bitmap) return -1;
    BITMAPINFOHEADER* dib = bitmap->ToDib();
    std::vector<uint8_t> rows;
    bool converted = dib && CopyDibRows(dib, rows);
    if (dib) zfree(dib);
    delete bitmap;
    if (!converted) return -1;

    HWND panel = TheBrowser().panelWindow;
    HDC screen = GetDC(panel);
    HBITMAP picture = GetDeviceCaps(screen, BITSPIXEL) == 8 ? PaletteBitmap(screen, rows) : SectionBitmap(screen, rows);
    int index = -1;
    if (picture) {
        index = kind == FILE_KIND_SCENE ? ImageList_AddMasked(list, picture, RGB(0, 0, 0))
                                        : ImageList_Add(list, picture, TheBrowser().thumbnailMask);
        if (index == -1) assert1(__LINE__, __FILE__);
        DeleteObject(picture);
    }
    ReleaseDC(panel, screen);
    return index;
}
