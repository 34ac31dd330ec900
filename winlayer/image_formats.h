// The image formats the host knows, one row per format: its name, the
// extensions its files go by, the signature its first bytes carry, its
// reader and its writer. The codec (image_codec.h) tells formats apart and
// dispatches through these rows, the browser takes its picture extensions
// from them and the page the files it offers; adding a format is one row
// (image_formats.cpp) and one reader file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "winlayer/image_codec.h"

namespace winlayer {

using ImageSignature = bool (*)(const unsigned char* bytes, size_t size);
using ImageReader = std::string (*)(const unsigned char* bytes, size_t size, const DecodeOptions& options,
                                    DecodedImage& out);
using ImageWriter = std::string (*)(const uint8_t* rgb, int width, int height, std::vector<uint8_t>& file);

struct ImageFormatRow {
    ImageFormat format;
    const char* name;  // as messages and listings name it: "PNG", "JPEG", ...
    // Lower case, without the full stop, the usual one first; null after
    // the last.
    const char* extensions[5];
    ImageSignature signature;  // null for formats without one (TGA, RLA)
    ImageReader read;          // null for pictures the codec cannot read (AVI, YUV)
    ImageWriter write;         // null for formats the host does not write
};

// Every row, signatures tried in this order.
const std::vector<ImageFormatRow>& ImageFormats();
// The row of a format, or null for ImageFormat::Unknown.
const ImageFormatRow* FindImageFormat(ImageFormat format);

}  // namespace winlayer
