// The pictures the page gets: where two pictures differ, and the messages
// that bring a page from the versions it has to the newest, with only the
// changed rectangles when it is one version behind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "zhost/serve/picture_frames.h"

namespace zhost {
namespace {

using Pixels = std::vector<uint8_t>;

// A width x height picture, every pixel grey but those set.
Pixels Picture(int width, int height, std::vector<std::pair<int, int>> set = {}) {
    Pixels p(size_t(width) * size_t(height) * 3, 128);
    for (auto [x, y] : set) p[(size_t(y) * size_t(width) + size_t(x)) * 3] = 7;
    return p;
}

std::string Text(const std::vector<PictureRect>& rects) {
    std::string out;
    for (const PictureRect& r : rects)
        out += std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height) + ";";
    return out;
}

TEST(ChangedRects, CoverEachRunOfChangedRows) {
    struct Case {
        const char* what;
        Pixels before, after;
        const char* rects;
    };
    const Case cases[] = {
        {"the same", Picture(8, 6), Picture(8, 6), ""},
        {"one pixel", Picture(8, 6), Picture(8, 6, {{3, 2}}), "3,2 1x1;"},
        {"the first and last pixels", Picture(8, 6), Picture(8, 6, {{0, 0}, {7, 5}}), "0,0 1x1;7,5 1x1;"},
        {"two runs of rows", Picture(8, 6), Picture(8, 6, {{1, 0}, {2, 1}, {5, 4}}), "1,0 2x2;5,4 1x1;"},
        {"one run, far apart", Picture(8, 6), Picture(8, 6, {{0, 3}, {7, 3}}), "0,3 8x1;"},
        {"a change undone", Picture(8, 6, {{4, 4}}), Picture(8, 6), "4,4 1x1;"},
        {"a short picture", Picture(8, 5), Picture(8, 6), "0,0 8x6;"},
        {"no picture before", Pixels{}, Picture(8, 6), "0,0 8x6;"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(ChangedRects(c.before, c.after, 8, 6)), c.rects) << c.what;
    // Every other row changed: more runs than are worth sending.
    std::vector<std::pair<int, int>> striped;
    for (int y = 0; y < 200; y += 2) striped.push_back({0, y});
    EXPECT_EQ(Text(ChangedRects(Picture(4, 200), Picture(4, 200, striped), 4, 200)), "0,0 4x200;");
}

struct Message {
    nlohmann::json head;
    std::string pixels;
};

Message Read(const std::string& message) {
    EXPECT_GE(message.size(), 4u);
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= uint32_t(uint8_t(message[size_t(i)])) << (8 * i);
    return {nlohmann::json::parse(message.substr(4, n)), message.substr(4 + n)};
}

PublishedState::Picture Part(unsigned version, const Pixels& rgb, std::vector<PictureRect> changed = {}) {
    auto p = std::make_shared<PartPicture>();
    p->version = version;
    p->width = 8;
    p->height = 6;
    p->rgb = std::make_shared<const Pixels>(rgb);
    p->changed = std::move(changed);
    return p;
}

TEST(PictureFrames, APageOneVersionBehindGetsTheChangedRectangles) {
    Pixels before = Picture(8, 6), after = Picture(8, 6, {{3, 2}});
    PublishedState::Snapshot first{1, R"({"n":1})", {{"view0", Part(1, before)}, {"panel", Part(4, before)}}};
    std::map<std::string, unsigned> page;
    Message m = Read(PictureFrame(first, page));
    EXPECT_EQ(m.head["state"]["n"], 1);
    ASSERT_EQ(m.head["pictures"].size(), 2u);
    for (const auto& p : m.head["pictures"]) EXPECT_EQ(p["rects"].dump(), "[[0,0,8,6]]") << p["part"];
    EXPECT_EQ(m.pixels.size(), 2u * 8 * 6 * 4);
    EXPECT_EQ(m.pixels.substr(0, 8), std::string("\x80\x80\x80\xff\x80\x80\x80\xff", 8));

    // The view changed once; the panel did not.
    PublishedState::Snapshot second{2, "{}", {{"view0", Part(2, after, {{3, 2, 1, 1}})}, {"panel", Part(4, before)}}};
    std::map<std::string, unsigned> behind = page;
    m = Read(PictureFrame(second, page));
    ASSERT_EQ(m.head["pictures"].size(), 1u);
    EXPECT_EQ(m.head["pictures"][0]["part"], "view0");
    EXPECT_EQ(m.head["pictures"][0]["version"], 2);
    EXPECT_EQ(m.head["pictures"][0]["rects"].dump(), "[[3,2,1,1]]");
    EXPECT_EQ(m.pixels, std::string("\x07\x80\x80\xff", 4));
    EXPECT_EQ(page, (std::map<std::string, unsigned>{{"view0", 2}, {"panel", 4}}));

    // Two versions behind, or a rectangle outside the picture: the whole.
    PublishedState::Snapshot third{3, "{}", {{"view0", Part(3, before, {{3, 2, 1, 1}})}}};
    m = Read(PictureFrame(third, behind));
    EXPECT_EQ(m.head["pictures"][0]["rects"].dump(), "[[0,0,8,6]]");
    std::map<std::string, unsigned> one = {{"view0", 2}};
    PublishedState::Snapshot outside{3, "{}", {{"view0", Part(3, before, {{6, 5, 4, 4}})}}};
    m = Read(PictureFrame(outside, one));
    EXPECT_EQ(m.head["pictures"][0]["rects"].dump(), "[[0,0,8,6]]");
    // The panel went away: the page's record of it too.
    EXPECT_EQ(behind, (std::map<std::string, unsigned>{{"view0", 3}}));
    // Nothing new: a head with no pictures.
    m = Read(PictureFrame(third, behind));
    EXPECT_TRUE(m.head["pictures"].empty());
    EXPECT_TRUE(m.pixels.empty());
    EXPECT_EQ(PictureFramePing(), std::string(4, '\0'));
}

}  // namespace
}  // namespace zhost
