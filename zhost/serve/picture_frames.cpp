/*
 * Packs a snapshot into one binary message: a length, a JSON head and raw RGBA pixels. The caller
 * keeps one map of sent versions for each connection, and PictureFrame uses it to choose between
 * nothing, the changed rectangles and the whole picture for each part. The map is updated as the
 * message is built, so messages must reach the page in the order they were made.
 */
#include "zhost/serve/picture_frames.h"

#include <cstdint>

namespace zhost {

namespace {

// Lowest byte first: 300 becomes 44, 1, 0, 0. The four bytes must already be in out.
void PutLength(std::string& out, size_t at, uint32_t n) {
    for (int i = 0; i < 4; ++i) out[at + size_t(i)] = char((n >> (8 * i)) & 0xff);
}

void AppendRgba(std::string& out, const PartPicture& p, const PictureRect& r) {
    const uint8_t* rgb = p.rgb->data();
    size_t at = out.size();
    out.resize(at + size_t(r.width) * size_t(r.height) * 4);
    char* o = out.data() + at;
    for (int y = r.y; y < r.y + r.height; ++y) {
        const uint8_t* s = rgb + (size_t(y) * size_t(p.width) + size_t(r.x)) * 3;
        for (int x = 0; x < r.width; ++x, s += 3, o += 4) {
            o[0] = char(s[0]);
            o[1] = char(s[1]);
            o[2] = char(s[2]);
            o[3] = char(0xff);
        }
    }
}

// A rectangle inside its picture: anything else is sent as the whole.
bool Inside(const PictureRect& r, const PartPicture& p) {
    return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= p.width &&
           r.y + r.height <= p.height;
}

}  // namespace

std::string PictureFrame(const PublishedState::Snapshot& snapshot, std::map<std::string, unsigned>& sent) {
    // The state text and the part names go in unescaped, so the state must be valid JSON and the
    // names free of quotes and backslashes.
    std::string head = "{\"state\":" + snapshot.state + ",\"pictures\":[";
    std::string pixels;
    std::map<std::string, unsigned> now;
    bool first = true;
    for (const auto& [name, picture] : snapshot.pictures) {
        const PartPicture& p = *picture;
        // AppendRgba reads without bounds checks and relies on this size test and on Inside.
        if (!p.rgb || p.width <= 0 || p.height <= 0 || p.rgb->size() != size_t(p.width) * size_t(p.height) * 3)
            continue;
        now[name] = p.version;
        auto had = sent.find(name);
        if (had != sent.end() && had->second == p.version) continue;
        std::vector<PictureRect> rects = p.changed;
        // changed covers only the last step: a page at version 6 can take the rectangles of
        // version 7, but one at 5 needs the whole.
        bool whole = had == sent.end() || had->second + 1 != p.version || rects.empty();
        for (const PictureRect& r : rects) whole = whole || !Inside(r, p);
        if (whole) rects = {{0, 0, p.width, p.height}};
        head += std::string(first ? "" : ",") + "{\"part\":\"" + name + "\",\"version\":" + std::to_string(p.version) +
                ",\"width\":" + std::to_string(p.width) + ",\"height\":" + std::to_string(p.height) + ",\"rects\":[";
        first = false;
        for (size_t i = 0; i < rects.size(); ++i) {
            const PictureRect& r = rects[i];
            head += std::string(i ? "," : "") + "[" + std::to_string(r.x) + "," + std::to_string(r.y) + "," +
                    std::to_string(r.width) + "," + std::to_string(r.height) + "]";
            AppendRgba(pixels, p, r);
        }
        head += "]}";
    }
    head += "]}";
    // Replaced, not merged: a part absent from this snapshot is forgotten and goes out whole when
    // it returns.
    sent = std::move(now);
    std::string message(4, '\0');
    PutLength(message, 0, uint32_t(head.size()));
    message += head;
    message += pixels;
    return message;
}

std::string PictureFramePing() { return std::string(4, '\0'); }

}  // namespace zhost
