// GIF files through giflib: the first frame, placed on the logical screen,
// its transparent colour (from the graphics control block) left clear.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "winlayer/detail/image_readers.h"
#include "winlayer/image_reduce.h"

namespace winlayer::detail {

namespace {

// Read position over the caller's bytes, which are borrowed and must outlive the decoder. `at`
// never passes `size`, so the subtraction in ReadBytes cannot wrap.
struct Source {
    const unsigned char* bytes;
    size_t size;
    size_t at;
};

// giflib's input callback, finding its Source through UserData. At the end of the bytes it hands
// over what is left: with 3 remaining, a request for 5 answers 3, and giflib treats the short
// count as a failed read.
int ReadBytes(GifFileType* gif, GifByteType* into, int count) {
    auto* src = static_cast<Source*>(gif->UserData);
    const size_t n = std::min(size_t(count), src->size - src->at);
    std::memcpy(into, src->bytes + src->at, n);
    src->at += n;
    return int(n);
}

// Closes the decoder on every return from ReadGif. A returned message is built before locals are
// destroyed, so gif->Error can still be read for it.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// LZW codes grow one entry at a time, so k codes (at least 3 bits each)
// spell at most 1 + 2 + ... + k pixels, and no string passes 4096.
uint64_t PixelsAFileCanHold(size_t size) {
    const uint64_t codes = uint64_t(size) * 8 / 3 + 16;
    // For 30 bytes: 30 * 8 / 3 + 16 = 96 codes, at most 96 * 97 / 2 = 4656 pixels. The second
    // bound becomes the smaller one past 8193 codes.
    return std::min(codes * (codes + 1) / 2, codes * 4097);
}

// GifErrorString answers null for a code it does not know; the message then ends after `what`.
std::string GifError(const char* what, int code) {
    const char* text = GifErrorString(code);
    return std::string("bad GIF: ") + what + (text ? std::string(": ") + text : std::string());
}

}  // namespace

// Answers an empty string on success. `out` is not touched until every row of the frame has been
// decoded, so a failure leaves it as it was.
std::string ReadGif(const unsigned char* bytes, size_t size, const DecodeOptions& options, DecodedImage& out) {
    Source src{bytes, size, 0};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&src, ReadBytes, &error));
    if (!gif) return GifError("no header", error);
    const uint64_t canHold = PixelsAFileCanHold(size);
    // DGifOpen has already read the screen size; it is checked here, before any buffer is sized
    // from it.
    std::string message =
        CheckClaimedSize(uint64_t(std::max(0, int(gif->SWidth))), uint64_t(std::max(0, int(gif->SHeight))), canHold);
    if (!message.empty()) return message;
    const int width = gif->SWidth, height = gif->SHeight;
    // -1 equals no colour index, so without a control block every table colour is opaque.
    int transparent = -1;
    for (;;) {
        GifRecordType record;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return GifError("damaged record", gif->Error);
        if (record == TERMINATE_RECORD_TYPE) return "the GIF file holds no picture";
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
                return GifError("damaged extension", gif->Error);
            // giflib hands out an extension block by block, the length in block[0] and the data
            // after it, and a null block ends it. The last control block before the frame wins.
            while (block) {
                GraphicsControlBlock control;
                if (code == GRAPHICS_EXT_FUNC_CODE && block[0] == 4 &&
                    DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                    transparent = control.TransparentColor;
                // Only an extension's first block can be the control block; clearing the code
                // keeps later ones from being parsed as one.
                code = 0;
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
                    return GifError("damaged extension", gif->Error);
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return GifError("damaged frame", gif->Error);
        const GifImageDesc& desc = gif->Image;
        // The frame's own table takes precedence over the file's shared one. Both belong to the
        // decoder.
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!map) return "bad GIF: the frame has no colour table";
        // The writes through dst rely on this check: on a screen 10 wide, a frame at Left 8 with
        // Width 3 would end at 11 and is refused.
        if (desc.Width <= 0 || desc.Height <= 0 || desc.Left < 0 || desc.Top < 0 || desc.Left + desc.Width > width ||
            desc.Top + desc.Height > height)
            return "bad GIF: the frame lies outside the picture";
        // Reduced as the rows come (in any order; rows and pixels outside
        // the frame stay clear, as zeros add nothing), else placed whole.
        RowReducer reducer(width, height, options.wantWidth, options.wantHeight);
        // When reducing, one screen-wide row serves for all: each frame row overwrites the same
        // columns, and those beside the frame stay zero without clearing.
        std::vector<uint32_t> pixels(reducer.Reduces() ? size_t(width) : size_t(width) * height, 0);
        std::vector<GifPixelType> line(size_t(desc.Width));
        // Each index's pixel; the transparent one and those past the table
        // stay clear.
        uint32_t colours[256] = {};
        for (int i = 0; i < std::min(map->ColorCount, 256); ++i) {
            const GifColorType& c = map->Colors[i];
            if (i != transparent)
                colours[i] = 0xFF000000u | (uint32_t(c.Red) << 16) | (uint32_t(c.Green) << 8) | c.Blue;
        }
        // Interlaced frames come in four passes: rows 0, 4, 2 and 1 modulo 8.
        static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        const int passes = desc.Interlace ? 4 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            // Rows must be taken in file order, as DGifGetLine gives whichever comes next. An
            // interlaced frame of 10 rows arrives as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
            for (int y = desc.Interlace ? start[pass] : 0; y < desc.Height; y += desc.Interlace ? step[pass] : 1) {
                if (DGifGetLine(gif.get(), line.data(), desc.Width) == GIF_ERROR)
                    return GifError("the picture data ends early or is damaged", gif->Error);
                uint32_t* dst = reducer.Reduces() ? &pixels[size_t(desc.Left)]
                                                  : &pixels[size_t(desc.Top + y) * width + size_t(desc.Left)];
                // The table has 256 entries, so any byte giflib delivers is a valid index, even
                // past the file's own colours.
                for (int x = 0; x < desc.Width; ++x) dst[x] = colours[line[size_t(x)]];
                if (reducer.Reduces()) reducer.AddRow(desc.Top + y, pixels.data());
            }
        }
        if (reducer.Reduces()) {
            reducer.Finish(out);
            return "";
        }
        out.width = width;
        out.height = height;
        out.pixels = std::move(pixels);
        return "";
    }
}

}  // namespace winlayer::detail
