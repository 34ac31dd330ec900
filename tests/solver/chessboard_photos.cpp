/*
 * Builds the names of the sample photographs and loads one by name, giving its grey pixels and the
 * corners stored beside it as JSON. The picture is read first, and a failure at either step is
 * reported in the error text of the returned photo, not thrown.
 */
#include "chessboard_photos.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "winlayer/image_codec.h"

std::vector<std::string> ChessboardPhotoNames() {
    std::vector<std::string> names;
    for (const char* side : {"left", "right"})
        for (int i = 1; i <= 14; ++i) {
            if (i == 10) continue;  // the sample set has no tenth pair
            char n[16];
            std::snprintf(n, sizeof n, "%s%02d", side, i);
            names.push_back(n);
        }
    return names;
}

ChessboardPhoto LoadChessboardPhoto(const std::string& name) {
    ChessboardPhoto photo;
    photo.name = name;
    std::string base = std::string(ZT_CHESSBOARDS_DIR) + "/" + name;
    winlayer::DecodedImage image;
    photo.error = winlayer::ReadImageFile(base + ".jpg", image);
    if (!photo.error.empty()) return photo;
    photo.width = image.width;
    photo.height = image.height;
    // One grey byte for each pixel, in the same order as the decoded picture.
    photo.grey.resize(image.pixels.size());
    // The usual luma weights; these photographs are grey already.
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        uint32_t p = image.pixels[i];
        double r = double((p >> 16) & 0xFF), g = double((p >> 8) & 0xFF), b = double(p & 0xFF);
        // Adding 0.5 makes the cast round to nearest; the weights sum to 1, so white gives 255.5
        // and still fits as 255.
        photo.grey[i] = uint8_t(0.299 * r + 0.587 * g + 0.114 * b + 0.5);
    }
    std::ifstream in(base + "-corners.json");
    // With exceptions turned off, a missing or broken file yields a discarded value. The pixels
    // are already filled in by then.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        photo.error = base + "-corners.json: not readable JSON";
        return photo;
    }
    for (const auto& c : j["corners"])
        photo.corners.push_back(
            {Point3(c["world"][0].get<float>(), c["world"][1].get<float>(), c["world"][2].get<float>()),
             c["pixel"][0].get<double>(), c["pixel"][1].get<double>()});
    return photo;
}
