// The display port (GetGPort): rows of 24-bit pixels drawn into a device
// context through the layer's SetDIBitsToDevice, which maps the colours
// onto the palette when the bitmap has 8 bits a pixel.
#include <cstring>
#include <vector>

#include "host/bitmap.h"

namespace {

class DisplayPort : public GPort {
public:
    bool DrawPixelRows(HDC dc, const Box2& box, int sourceX, int sourceY, const uint8_t* rows, int rowBytes) override {
        const int width = box.w(), height = box.h();
        if (!dc || !rows || box.IsEmpty() || sourceX < 0 || sourceY < 0 || rowBytes <= 0 || width > 16384 ||
            height > 16384 || (int64_t(sourceX) + width) * 3 > rowBytes)
            return false;
        // The box's pixels as a top-down DIB of their own, rows padded to
        // 4 bytes as every DIB's are.
        const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
        std::vector<uint8_t> bits(stride * size_t(height));
        for (int y = 0; y < height; ++y)
            std::memcpy(&bits[stride * size_t(y)], rows + size_t(sourceY + y) * size_t(rowBytes) + size_t(sourceX) * 3,
                        size_t(width) * 3);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        return SetDIBitsToDevice(dc, box.left, box.top, DWORD(width), DWORD(height), 0, 0, 0, UINT(height), bits.data(),
                                 &info, DIB_RGB_COLORS) > 0;
    }
};

}  // namespace

GPort* GetGPort() {
    static DisplayPort port;
    return &port;
}
