// The readers behind DecodeImage, one per library. Each is given a whole
// file in memory and answers an empty message or what was wrong; the
// limits of image_codec.h are checked through CheckClaimedSize before any
// pixel memory is allocated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "winlayer/image_codec.h"

namespace winlayer::detail {

// Empty when a width x height picture is within the limits and, when
// maxPixels is not zero, no larger than the file can hold.
std::string CheckClaimedSize(uint64_t width, uint64_t height, uint64_t maxPixels = 0);

std::string ReadPng(const unsigned char* bytes, size_t size, const DecodeOptions& options, DecodedImage& out);
std::string ReadJpeg(const unsigned char* bytes, size_t size, const DecodeOptions& options, DecodedImage& out);
std::string ReadGif(const unsigned char* bytes, size_t size, const DecodeOptions& options, DecodedImage& out);
std::string ReadTiff(const unsigned char* bytes, size_t size, const DecodeOptions& options, DecodedImage& out);
// BMP and TGA layouts the readers above leave, RLA and Sun raster, through
// GraphicsMagick's coder for exactly that format.
// Readers given options reduce as they read (image_reduce.h) and answer a
// DecodedImage with its file size and covered size set.
std::string ReadWithMagick(const unsigned char* bytes, size_t size, ImageFormat format, const DecodeOptions& options,
                           DecodedImage& out);

// BMP and TGA files of the common layouts, straight from the bytes; no
// message (std::nullopt) for a layout they leave to ReadWithMagick.
std::optional<std::string> ReadBmp(const unsigned char* bytes, size_t size, const DecodeOptions& options,
                                   DecodedImage& out);
std::optional<std::string> ReadTga(const unsigned char* bytes, size_t size, const DecodeOptions& options,
                                   DecodedImage& out);

}  // namespace winlayer::detail
