// The host's display port for the browser's tests until the host offers
// its own: draws the pixel rows with the layer's DIB drawing, which maps
// them onto the palette at 8 bits a pixel.
#include "host/bitmap.h"
#include "winlayer/win.h"

namespace {

class DisplayPort : public GPort {
public:
    bool DrawPixelRows(HDC dc, const Box2& box, int sourceX, int sourceY, const uint8_t* rows, int rowBytes) override {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = rowBytes / 3;
        info.bmiHeader.biHeight = -(sourceY + box.h());
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        return SetDIBitsToDevice(dc, box.left, box.top, box.w(), box.h(), sourceX, sourceY, 0, sourceY + box.h(), rows,
                                 &info, DIB_RGB_COLORS) > 0;
    }
};

DisplayPort port;

}  // namespace

GPort* GetGPort() { return &port; }
