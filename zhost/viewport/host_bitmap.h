// HostBitmap: the host's Bitmap. Its pixels are 0xAARRGGBB, rows top down.
// A bitmap loaded from a JPEG file first holds the picture at the smallest
// DCT scale only (1/8: enough to prove the file reads, and for thumbnails);
// a use that needs more decodes the file again at the smallest scale that
// is enough (the whole size for ToDib and writing).
#pragma once

#include <string>
#include <vector>

#include "host/bitmap.h"
#include "winlayer/image_codec.h"

namespace zhost {

class HostBitmap : public Bitmap, public BitmapPixelStore {
public:
    // Black, opaque.
    HostBitmap(int width, int height);
    // Reads the file (a Linux path; shown as displayName in messages).
    // Answers null with the message set on failure.
    static HostBitmap* FromFile(const std::string& path, const std::string& displayName, std::string& message);
    // The same from a file's bytes in memory (name: the file's name, for its
    // format and the message). Copies the bytes only when a later use may
    // need a larger decode of them.
    static HostBitmap* FromBytes(const uint8_t* bytes, size_t size, const std::string& name, std::string& message);

    int Width() const override { return width; }
    int Height() const override { return height; }
    int Type() const override { return BITMAP_TRUE_COLOUR; }
    BitmapPixelStore* Storage() override { return this; }
    BITMAPINFOHEADER* ToDib() override;
    bool OpenOutput(BitmapInfo* info) override;
    bool Write(BitmapInfo* info, int frame) override;
    bool Close(BitmapInfo* info) override;
    bool WriteToMemory(BitmapInfo* info, std::vector<uint8_t>& bytes) override;

    bool Copy(Bitmap* from, int mode) override;

    // The pixels at least atLeastWidth x atLeastHeight (up to the whole
    // size): answers false when a lazy decode fails. pixels() and
    // PixelWidth/Height then describe them.
    bool Pixels(int atLeastWidth, int atLeastHeight);
    const std::vector<uint32_t>& PixelData() const { return pixels; }
    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }
    // The last failure of Pixels or Write.
    const std::string& LastError() const { return lastError; }

private:
    HostBitmap() = default;
    static HostBitmap* FromDecoded(winlayer::DecodedImage& image);
    // The whole picture's pixels, resized when a lazy decode rounded to
    // another size; null when the decode fails.
    const uint32_t* WholePixels(std::vector<uint32_t>& resized);

    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    int pixelWidth = 0, pixelHeight = 0;
    // The part of the pixels the picture spans (see DecodedImage).
    double coveredWidth = 0, coveredHeight = 0;
    std::string source;  // a JPEG file decoded at a smaller scale, else empty
    // The same for a picture loaded from memory: its bytes and format.
    std::vector<uint8_t> sourceBytes;
    winlayer::ImageFormat sourceFormat = winlayer::ImageFormat::Unknown;
    std::string output;  // the open output's file (Linux path), else empty
    std::string lastError;
};

}  // namespace zhost
