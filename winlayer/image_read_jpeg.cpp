// JPEG files through libjpeg-turbo. Its errors leave by longjmp, so the
// decoding functions hold nothing with a destructor across the setjmp; the
// pixels go into a buffer the caller owns.
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

// After jpeglib.h, which it needs.
#include <jerror.h>

#include "winlayer/detail/image_readers.h"

namespace winlayer::detail {

namespace {

struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
    bool truncated;
};

void ErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->text);
    std::longjmp(err->jump, 1);
}

// Warnings are not printed; a file that ends early is a failure, not a
// picture padded with grey.
void EmitMessage(j_common_ptr info, int level) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) err->truncated = true;
}

// Pixels of the largest picture libjpeg may buffer besides ours (the
// coefficients of a progressive file).
constexpr long MAX_DECODER_MEMORY = 512L << 20;

struct Header {
    unsigned width, height;        // of the file
    unsigned outWidth, outHeight;  // at the chosen scale
    unsigned scaleEighths;         // the chosen scale, m/8
    bool progressive;
};

// Reads the header and picks the scale; answers false with err->text set.
// With fill, decodes into pixels (outWidth * outHeight words).
bool Run(const unsigned char* bytes, size_t size, const DecodeOptions* options, Header& header, JpegError& err,
         std::vector<uint32_t>* pixels, std::vector<uint8_t>* row, std::string& message) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = ErrorExit;
    err.mgr.emit_message = EmitMessage;
    err.truncated = false;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MAX_DECODER_MEMORY;
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    header.width = info.image_width;
    header.height = info.image_height;
    header.progressive = info.progressive_mode;
    info.out_color_space = JCS_RGB;  // grey photographs come out as RGB too
    header.scaleEighths = 8;
    if (options && options->wantWidth > 0 && options->wantHeight > 0) {
        // The picture spans width * m / 8 pixels of the scaled decode; the
        // rounded-up output size would also count a partial block's padding.
        for (unsigned m = 1; m <= 8; ++m) {
            header.scaleEighths = m;
            if (uint64_t(info.image_width) * m >= uint64_t(options->wantWidth) * 8 &&
                uint64_t(info.image_height) * m >= uint64_t(options->wantHeight) * 8)
                break;
        }
        info.scale_num = header.scaleEighths;
        info.scale_denom = 8;
        if (header.scaleEighths < 8) {
            // A reduced picture is averaged again: the faster transform and
            // plain colour upsampling change it by less than a level there.
            info.dct_method = JDCT_IFAST;
            info.do_fancy_upsampling = FALSE;
        }
    }
    jpeg_calc_output_dimensions(&info);
    header.outWidth = info.output_width;
    header.outHeight = info.output_height;
    if (!pixels) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    // The caller has checked the claim; the buffers are sized before the
    // setjmp's frame can be left.
    if (pixels->size() != size_t(header.outWidth) * header.outHeight) {
        message = "internal size mismatch";
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        const size_t y = info.output_scanline;
        JSAMPROW rowPointer = row->data();
        if (jpeg_read_scanlines(&info, &rowPointer, 1) != 1) break;
        uint32_t* dst = pixels->data() + y * info.output_width;
        for (unsigned x = 0; x < info.output_width; ++x)
            dst[x] =
                0xFF000000u | (uint32_t((*row)[3 * x]) << 16) | (uint32_t((*row)[3 * x + 1]) << 8) | (*row)[3 * x + 2];
        if (err.truncated) break;
    }
    if (!err.truncated) jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool ReadJpegSize(const unsigned char* bytes, size_t size, int& width, int& height) {
    Header header{};
    JpegError err{};
    std::string message;
    if (!Run(bytes, size, nullptr, header, err, nullptr, nullptr, message)) return false;
    width = int(header.width);
    height = int(header.height);
    return true;
}

std::string ReadJpeg(const unsigned char* bytes, size_t size, const DecodeOptions& options, DecodedImage& out) {
    Header header{};
    JpegError err{};
    std::string message;
    if (!Run(bytes, size, &options, header, err, nullptr, nullptr, message))
        return std::string("bad JPEG: ") + err.text;
    // Every 8 x 8 block of a sequential file takes at least two bits (its DC
    // and end-of-block codes); a progressive file can skip runs of blocks.
    const uint64_t maxPixels = header.progressive ? 0 : uint64_t(size) * 4 * 64 * 3;
    message = CheckClaimedSize(header.width, header.height, maxPixels);
    if (!message.empty()) return message;
    std::vector<uint32_t> pixels(size_t(header.outWidth) * header.outHeight);
    std::vector<uint8_t> row(size_t(header.outWidth) * 3);
    if (!Run(bytes, size, &options, header, err, &pixels, &row, message))
        return message.empty() ? std::string("bad JPEG: ") + err.text : message;
    if (err.truncated) return "the JPEG data ends early (the file is truncated)";
    out.width = int(header.outWidth);
    out.height = int(header.outHeight);
    out.pixels = std::move(pixels);
    out.fileWidth = int(header.width);
    out.fileHeight = int(header.height);
    out.coveredWidth = double(header.width) * header.scaleEighths / 8.0;
    out.coveredHeight = double(header.height) * header.scaleEighths / 8.0;
    return "";
}

}  // namespace winlayer::detail
