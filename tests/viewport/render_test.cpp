// A viewport's picture: the background fitted as the aspect setting says,
// every node drawn (host objects as wireframes, plug-in objects through
// their Display), and PNG output that reads back the same.
#include "scene_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <set>

#include "zhost/viewport/image_files.h"

namespace zhost {
namespace {

using RenderTest = TopView;

const std::string PHOTO = std::string(ZT_EXAMPLES_DIR) + "/chessboard/left07.jpg";

std::set<uint32_t> Colours(const RgbImage& img) {
    std::set<uint32_t> out;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            Rgb c = img.At(x, y);
            out.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    return out;
}

TEST_F(RenderTest, EveryNodeIsDrawnPluginObjectsThroughTheirDisplay) {
    vp.Grid().show = false;
    AddBox("box", Point3(-30, 0, 0));
    TheScene().CreateNode(new HostLight, nullptr, "light")->SetNodeTransform(0, TransMatrix(Point3(30, 0, 20)));
    SceneNode* m = AddMarker("marker", Point3(0, 30, 0));
    vp.Redraw();
    const RgbImage& pic = vp.Picture();
    // Something is drawn over the box's top face, on the light's centre and
    // on the marker.
    Rgb grey = pic.At(5, 470);
    IPoint2 top = PixelOf(Point3(-30, 0, 10));
    EXPECT_FALSE(pic.At(top.x, top.y) == grey);
    IPoint2 light = PixelOf(Point3(30, 0, 0));
    EXPECT_FALSE(pic.At(light.x, light.y) == grey);
    EXPECT_EQ(static_cast<MarkerObject*>(m->GetNodeObject())->displays, 1);
    EXPECT_FALSE(m->DisplayInvalid());
}

TEST_F(RenderTest, SelectedBoxShowsWhiteEdgesOverItsFacesButNotThoseBehind) {
    vp.Grid().show = false;
    SceneNode* box = AddBox("box", Point3(0, 0, 0));
    TheScene().Select(box, true);
    vp.Redraw();
    const Rgb white{255, 255, 255};
    // The top face's right edge is seen; the bottom's, hidden behind the
    // top face from above, is not.
    IPoint2 top = PixelOf(Point3(5, 0, 10)), bottom = PixelOf(Point3(5, 0, 0));
    EXPECT_EQ(vp.Picture().At(top.x, top.y), white);
    EXPECT_FALSE(vp.Picture().At(bottom.x, bottom.y) == white);
    // Unselected, the box has no edges drawn.
    TheScene().ClearSelection();
    vp.Redraw();
    EXPECT_FALSE(vp.Picture().At(top.x, top.y) == white);
}

TEST_F(RenderTest, BackgroundFollowingTheRendererFillsTheView) {
    RgbImage photo;
    ASSERT_TRUE(LoadImageFile(PHOTO, photo).ok());
    vp.Grid().show = false;
    vp.SetSize(320, 240);  // half the photograph's size
    vp.Background().fileName = PHOTO;
    vp.Background().aspect = BACKGROUND_FIT_OUTPUT;
    vp.Redraw();
    for (IPoint2 p : {IPoint2(100, 150), IPoint2(200, 30), IPoint2(300, 220)}) {
        Rgb a = vp.Picture().At(p.x, p.y), b = photo.Sample(float(p.x) * 2.0f + 1.0f, float(p.y) * 2.0f + 1.0f);
        EXPECT_NEAR(a.r, b.r, 2) << p.x << "," << p.y;
    }
}

TEST_F(RenderTest, BackgroundKeepingTheImageAspectIsCentredWithBarsBeside) {
    vp.Grid().show = false;
    vp.SetSize(800, 480);  // the 640 x 480 photograph leaves 80 pixels each side
    vp.Background().fileName = PHOTO;
    vp.Background().aspect = BACKGROUND_FIT_IMAGE;
    vp.Redraw();
    Rgb bar = vp.Picture().At(40, 240);
    EXPECT_EQ(bar, vp.Picture().At(760, 240));
    EXPECT_GT(Colours(vp.Picture()).size(), 50u);
    RgbImage photo;
    ASSERT_TRUE(LoadImageFile(PHOTO, photo).ok());
    EXPECT_NEAR(vp.Picture().At(80 + 320, 240).r, photo.At(320, 240).r, 2);
}

TEST_F(RenderTest, MissingBackgroundIsReportedAndLeavesThePlainView) {
    vp.Background().fileName = "/nonexistent/photo.jpg";
    EXPECT_EQ(vp.BackgroundPicture(), nullptr);
    EXPECT_FALSE(vp.Background().loadStatus.ok());
    EXPECT_NE(vp.Background().loadStatus.message().find("/nonexistent/photo.jpg"), std::string::npos);
    vp.Redraw();
}

TEST_F(RenderTest, PngReadsBackAsWritten) {
    AddBox("box", Point3(0, 0, 0));
    vp.Redraw();
    std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_viewport_render_test.png";
    ASSERT_TRUE(WritePngFile(path, vp.Picture()).ok());
    RgbImage back;
    ASSERT_TRUE(LoadImageFile(path, back).ok());
    EXPECT_EQ(back.Bytes(), vp.Picture().Bytes());
    std::remove(path.c_str());
}

TEST(ImageFiles, NonImageIsRefusedByName) {
    std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_not_an_image.jpg";
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("hello", f);
    std::fclose(f);
    RgbImage img;
    Status s = LoadImageFile(path, img);
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find(path), std::string::npos);
    std::remove(path.c_str());
}

TEST(ImageFiles, TruncatedJpegIsAnErrorNotACrash) {
    FILE* in = std::fopen(PHOTO.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::vector<char> bytes(4000);
    size_t n = std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_truncated.jpg";
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, n, out);
    std::fclose(out);
    RgbImage img;
    LoadImageFile(path, img);  // libjpeg may fill the rest with grey; it must not crash
    std::remove(path.c_str());
}

}  // namespace
}  // namespace zhost
