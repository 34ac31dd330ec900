/*
 * Loads files into an RgbImage and writes one back through the layer's codec, turning the codec's
 * messages, where empty means success, into Status values.
 */
#include "zhost/viewport/image_files.h"

#include "winlayer/image_codec.h"
#include "zhost/viewport/upright_image.h"

namespace zhost {

namespace {

Status Load(const std::string& path, RgbImage& out, bool upright) {
    winlayer::DecodedImage image;
    std::string message = winlayer::ReadImageFile(path, image);
    if (!message.empty()) {
        // A failed load leaves an empty picture, not the one that out held before.
        out.Resize(0, 0);
        return Status::Error(message);
    }
    std::vector<uint8_t> rgb = winlayer::PackRgb(image);
    out.Resize(image.width, image.height);
    out.Bytes() = std::move(rgb);
    // Orientation 1 means already upright in EXIF, so those pictures skip the turn and its extra
    // copy.
    if (upright && image.orientation != 1) out = TurnUpright(out, image.orientation);
    return Status::Ok();
}

}  // namespace

Status LoadImageFile(const std::string& path, RgbImage& out) { return Load(path, out, false); }

Status LoadUprightImageFile(const std::string& path, RgbImage& out) { return Load(path, out, true); }

Status WritePngFile(const std::string& path, const RgbImage& image) {
    if (image.Empty()) return Status::FileError(path, "nothing to write: the picture is empty");
    std::string message = winlayer::WriteImageFile(path, image.Bytes().data(), image.Width(), image.Height());
    return message.empty() ? Status::Ok() : Status::Error(message);
}

}  // namespace zhost
