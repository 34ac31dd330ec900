// JPEG files through libjpeg-turbo. Its errors leave by longjmp, so the
// decoding functions hold nothing with a destructor across the setjmp; the
// pixels go into a buffer the caller owns.
#include <algorithm>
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

// Rows asked of libjpeg at a time.
constexpr int ROWS_AT_ONCE = 16;

struct Header {
    unsigned width, height;        // of the file
    unsigned outWidth, outHeight;  // at the chosen scale
    unsigned scaleEighths;         // the chosen scale, m/8
    bool progressive;
};

// True when every component holds, in full, each coefficient its inverse
// transform reads: a component decoded at one pixel a block reads its DC
// alone, any other all 64. Later scans of a progressive file then change
// nothing in the output.
bool CoefficientsComplete(const jpeg_decompress_struct& info) {
    if (!info.coef_bits) return false;
    for (int c = 0; c < info.num_components; ++c) {
        const int used = info.comp_info[c].DCT_scaled_size == 1 ? 1 : DCTSIZE2;
        for (int k = 0; k < used; ++k)
            if (info.coef_bits[c][k] != 0) return false;
    }
    return true;
}

// Reads scans until the output can no longer change (or the file ends);
// false when the data ends early.
bool ConsumeScans(jpeg_decompress_struct& info, const JpegError& err) {
    for (;;) {
        const int got = jpeg_consume_input(&info);
        if (err.truncated || got == JPEG_SUSPENDED) return false;
        if (got == JPEG_REACHED_EOI) return true;
        if (got == JPEG_SCAN_COMPLETED && CoefficientsComplete(info)) return true;
    }
}

// Decodes the rows of the output pass into pixels, as 0xAARRGGBB words
// (libjpeg writes B, G, R, A bytes, alpha set).
void ReadRows(jpeg_decompress_struct& info, const JpegError& err, uint32_t* pixels) {
    JSAMPROW rows[ROWS_AT_ONCE];
    while (info.output_scanline < info.output_height && !err.truncated) {
        const unsigned y = info.output_scanline;
        const unsigned count = std::min<unsigned>(ROWS_AT_ONCE, info.output_height - y);
        for (unsigned i = 0; i < count; ++i)
            rows[i] = reinterpret_cast<JSAMPROW>(pixels + size_t(y + i) * info.output_width);
        if (jpeg_read_scanlines(&info, rows, count) == 0) break;
    }
}

// Reads the header and picks the scale; answers false with err->text set.
// With pixels (outWidth * outHeight words), decodes into them.
bool Run(const unsigned char* bytes, size_t size, const DecodeOptions* options, Header& header, JpegError& err,
         uint32_t* pixels, size_t pixelCount, std::string& message) {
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
    info.out_color_space = JCS_EXT_BGRA;  // grey photographs come out as colour too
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
    // The caller has checked the claim; the buffer is sized before the
    // setjmp's frame can be left.
    if (pixelCount != size_t(header.outWidth) * header.outHeight) {
        message = "internal size mismatch";
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (info.progressive_mode && header.scaleEighths < 8) {
        // A reduced decode may stop at the scan after which its output is
        // final: at 1/8 often once the DC coefficients are in, long before
        // the large scans of fine detail. Smoothing would read those.
        info.buffered_image = TRUE;
        info.do_block_smoothing = FALSE;
        jpeg_start_decompress(&info);
        if (!ConsumeScans(info, err)) {
            err.truncated = true;
        } else {
            jpeg_start_output(&info, info.input_scan_number);
            ReadRows(info, err, pixels);
            if (!err.truncated) jpeg_finish_output(&info);
        }
        jpeg_destroy_decompress(&info);
        return true;
    }
    jpeg_start_decompress(&info);
    ReadRows(info, err, pixels);
    if (!err.truncated) jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::string ReadJpeg(const unsigned char* bytes, size_t size, const DecodeOptions& options, DecodedImage& out) {
    Header header{};
    JpegError err{};
    std::string message;
    if (!Run(bytes, size, &options, header, err, nullptr, 0, message)) return std::string("bad JPEG: ") + err.text;
    // Every 8 x 8 block of a sequential file takes at least two bits (its DC
    // and end-of-block codes); a progressive file can skip runs of blocks.
    const uint64_t maxPixels = header.progressive ? 0 : uint64_t(size) * 4 * 64 * 3;
    message = CheckClaimedSize(header.width, header.height, maxPixels);
    if (!message.empty()) return message;
    std::vector<uint32_t> pixels(size_t(header.outWidth) * header.outHeight);
    if (!Run(bytes, size, &options, header, err, pixels.data(), pixels.size(), message))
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
