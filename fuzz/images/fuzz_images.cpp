// Every image reader under libFuzzer. The first byte picks the format hint
// (for files without a signature: TGA, RLA) and the wanted size (JPEG
// scaling, the other formats' reduction as they are read); the rest is the
// file. A decoded picture is then resized to a thumbnail over the part it
// covers, as the bitmap manager does.
#include <cstddef>
#include <cstdint>

#include "winlayer/image_codec.h"
#include "zhost/viewport/bitmap_resize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    using winlayer::ImageFormat;
    static const ImageFormat hints[] = {ImageFormat::Unknown, ImageFormat::Tga, ImageFormat::Rla, ImageFormat::Bmp,
                                        ImageFormat::SunRaster};
    winlayer::DecodeOptions options;
    options.formatHint = hints[(data[0] & 7) % 5];
    if (data[0] & 8) options.wantWidth = options.wantHeight = (data[0] & 16) ? 3 : 128;
    winlayer::DecodedImage image;
    if (winlayer::DecodeImage(data + 1, size - 1, image, options).empty()) {
        if (image.pixels.size() != size_t(image.width) * size_t(image.height)) __builtin_trap();
        if (image.coveredWidth > image.width || image.coveredWidth <= image.width - 1 ||
            image.coveredHeight > image.height || image.coveredHeight <= image.height - 1)
            __builtin_trap();
        zhost::ResizeBox(image.pixels.data(), image.width, image.height, image.coveredWidth, image.coveredHeight, 32,
                         32);
    }
    return 0;
}
