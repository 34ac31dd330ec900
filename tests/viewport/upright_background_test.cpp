// A viewport's background JPEG stands upright whatever EXIF orientation it
// carries. The files are made by other tools at test time: ImageMagick
// turns an upright picture of four coloured quarters the way a camera
// would have stored it, libvips writes it as a JPEG with an EXIF block, and
// ImageMagick's -orient sets the tag in that block. ImageMagick's own
// -auto-orient is the second opinion on the result.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "zhost/viewport/image_files.h"
#include "zhost/viewport/upright_image.h"
#include "zhost/viewport/viewport.h"

namespace zhost {
namespace {

const Rgb RED{230, 30, 30}, GREEN{30, 200, 40}, BLUE{30, 40, 220}, WHITE{240, 240, 240};

// Upright: red top left, green top right, blue bottom left, white bottom
// right; wider than high.
RgbImage Quarters(int w, int h) {
    RgbImage out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.Set(x, y, y < h / 2 ? (x < w / 2 ? RED : GREEN) : (x < w / 2 ? BLUE : WHITE));
    return out;
}

bool Near(Rgb a, Rgb b) { return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40; }

class UprightBackground : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zt_upright_XXXXXX";
        root = mkdtemp(pattern);
        ASSERT_TRUE(WritePngFile(root + "/upright.png", Quarters(48, 32)).ok());
    }
    void TearDown() override { std::system(("rm -rf " + root).c_str()); }
    bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }
    std::string root;
};

TEST_F(UprightBackground, EveryOrientationShowsThePictureAsTaken) {
    struct Case {
        int value;
        const char* tag;     // ImageMagick's name of the orientation
        const char* stored;  // how the camera stored the upright picture
    };
    const Case cases[] = {
        {1, "TopLeft", ""},
        {2, "TopRight", "-flop"},
        {3, "BottomRight", "-rotate 180"},
        {4, "BottomLeft", "-flip"},
        {5, "LeftTop", "-transpose"},
        {6, "RightTop", "-rotate 270"},
        {7, "RightBottom", "-transverse"},
        {8, "LeftBottom", "-rotate 90"},
    };
    for (const Case& c : cases) {
        std::string base = root + "/o" + std::to_string(c.value);
        ASSERT_TRUE(Run("convert " + root + "/upright.png " + c.stored + " " + base + "-stored.png"));
        ASSERT_TRUE(Run("vips copy " + base + "-stored.png " + base + "-exif.jpg[Q=95]"));
        ASSERT_TRUE(Run("convert " + base + "-exif.jpg -orient " + c.tag + " " + base + ".jpg"));
        ASSERT_TRUE(Run("convert " + base + ".jpg -auto-orient " + base + "-reference.png"));

        Viewport vp(1, "Test");
        vp.Background().fileName = base + ".jpg";
        const RgbImage* shown = vp.BackgroundPicture();
        ASSERT_NE(shown, nullptr) << c.tag << ": " << vp.Background().loadStatus.message();
        EXPECT_EQ(shown->Width(), 48) << c.tag;
        EXPECT_EQ(shown->Height(), 32) << c.tag;
        EXPECT_TRUE(Near(shown->At(6, 4), RED)) << c.tag;
        EXPECT_TRUE(Near(shown->At(41, 4), GREEN)) << c.tag;
        EXPECT_TRUE(Near(shown->At(6, 27), BLUE)) << c.tag;
        EXPECT_TRUE(Near(shown->At(41, 27), WHITE)) << c.tag;

        RgbImage reference;
        ASSERT_TRUE(LoadImageFile(base + "-reference.png", reference).ok());
        ASSERT_EQ(reference.Width(), shown->Width()) << c.tag;
        ASSERT_EQ(reference.Height(), shown->Height()) << c.tag;
        int far = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 48; ++x) far += !Near(reference.At(x, y), shown->At(x, y));
        EXPECT_EQ(far, 0) << c.tag;

        // Textures keep the stored pixels: the turn is the background's.
        RgbImage asStored;
        ASSERT_TRUE(LoadImageFile(base + ".jpg", asStored).ok());
        EXPECT_EQ(asStored.Width(), c.value >= 5 ? 32 : 48) << c.tag;
    }
}

TEST(UprightImage, ValuesOutsideTheTagsRangeLeaveThePicture) {
    RgbImage picture = Quarters(6, 4);
    for (int value : {0, 1, 9, -3, 65535}) {
        RgbImage same = TurnUpright(picture, value);
        ASSERT_EQ(same.Width(), 6);
        EXPECT_EQ(same.Bytes(), picture.Bytes()) << value;
    }
}

}  // namespace
}  // namespace zhost
