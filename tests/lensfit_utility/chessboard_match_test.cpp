// The main job's camera match over the fake scene: points at the corners of
// the left07 photograph, each image position clicked through the pick mode
// at its pixel rounded to whole pixels, a rough camera near where the
// photographer stood, and Modify Camera. The lens's little distortion
// leaves a fraction of a pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "fake_scene.h"
#include "lensfit/assign_position_mode.h"
#include "lensfit/lensfit_utility.h"
#include "winlayer/image_codec.h"
#include "zhost/core/undo.h"

namespace {

struct Corner {
    Point3 world;
    float px, py;
};

std::vector<Corner> ReadCorners(const std::string& file) {
    std::ifstream in(file);
    std::vector<Corner> out;
    if (!in) return out;
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return out;
    for (const auto& c : j["corners"]) {
        out.push_back({Point3(c["world"][0].get<float>(), c["world"][1].get<float>(), c["world"][2].get<float>()),
                       c["pixel"][0].get<float>(), c["pixel"][1].get<float>()});
    }
    return out;
}

// Camera to world: Z backward from the target to the eye, Y along up.
Matrix3 AimedAt(Point3 eye, Point3 target, Point3 up) {
    Point3 z = Normalize(eye - target);
    Point3 x = Normalize(up ^ z);
    Point3 y = z ^ x;
    return Matrix3(x, y, z, eye);
}

// The photograph as the host hands it over: RGB rows.
bool LoadPhotograph(FakeInterface& ip, const std::string& file) {
    winlayer::DecodedImage image;
    if (!winlayer::ReadImageFile(file, image).empty()) return false;
    ip.bkgName = file;
    ip.bkgAspect = BACKGROUND_FIT_OUTPUT;
    ip.bkgPixels = winlayer::PackRgb(image);
    ip.bkgWidth = image.width;
    ip.bkgHeight = image.height;
    return true;
}

// Every corner clicked through the pick mode at its detector pixel moved by
// offset(i) and rounded to whole pixels, then Modify Camera from the rough
// camera; the error in pixels of the camera it leaves.
template <typename Offset>
float MatchLeft07(LensfitUtility& u, FakeInterface& ip, const std::vector<Corner>& corners, Offset offset) {
    ip.EnterCommandMode(&theAssignPositionMode);
    MouseCallBack* mouse = theAssignPositionMode.GetMouseHandler(nullptr);
    for (int i = 0; i < int(corners.size()); ++i) {
        u.currentIndex = i;
        float dx, dy;
        offset(i, dx, dy);
        IPoint2 click(int(std::lround(corners[size_t(i)].px + dx)), int(std::lround(corners[size_t(i)].py + dy)));
        mouse->proc(nullptr, MOUSE_CLICK, 0, 0, click);
    }
    ip.LeaveCommandMode();
    FakeNode* cam = ip.AddCamera("Camera01");
    cam->tm = AimedAt(Point3(4, -5, -15), Point3(4, 2.5f, 0), Point3(0, -1, 0));
    static_cast<FakeCamera*>(cam->obj)->fov = 0.785398163f;
    ip.Select({cam});
    u.ModifyCameraCommand();
    if (!u.LoadSelectedCamera()) return -1.0f;
    return u.camera.error * float(u.halfWidth);
}

const std::string kLeft07 = std::string(ZT_EXAMPLES_DIR) + "/chessboard/left07.jpg";

void NoOffset(int, float& dx, float& dy) { dx = dy = 0; }

}  // namespace

TEST(ChessboardMatch, ModifyCameraFitsLeft07ToAFractionOfAPixel) {
    std::vector<Corner> corners = ReadCorners(std::string(ZT_EXAMPLES_DIR) + "/chessboard/left07-corners.json");
    ASSERT_EQ(corners.size(), 54u);
    zhost::TheUndo().Clear();

    LensfitUtility& u = theLensfitUtility;
    FakeInterface ip;
    for (size_t i = 0; i < corners.size(); ++i) ip.AddPoint("CamPoint" + std::to_string(i + 1), corners[i].world);
    {
        OpenUtility open(u, ip);
        ASSERT_EQ(u.points.Count(), 54);
        ip.EnterCommandMode(&theAssignPositionMode);
        MouseCallBack* mouse = theAssignPositionMode.GetMouseHandler(nullptr);
        for (int i = 0; i < 54; ++i) {
            u.currentIndex = i;
            IPoint2 click(int(std::lround(corners[size_t(i)].px)), int(std::lround(corners[size_t(i)].py)));
            mouse->proc(nullptr, MOUSE_CLICK, 0, 0, click);
        }
        EXPECT_EQ(zhost::TheUndo().UndoLabels().size(), 54u);
        ip.LeaveCommandMode();

        FakeNode* cam = ip.AddCamera("Camera01");
        cam->tm = AimedAt(Point3(4, -5, -15), Point3(4, 2.5f, 0), Point3(0, -1, 0));
        static_cast<FakeCamera*>(cam->obj)->fov = 0.785398163f;
        ip.Select({cam});
        u.ModifyCameraCommand();

        ASSERT_TRUE(u.LoadSelectedCamera());
        float pixels = u.camera.error * float(u.halfWidth);
        Point3 t = cam->tm.GetTranslation();
        float fov = static_cast<FakeCamera*>(cam->obj)->fov;
        std::printf("camera position %.4f %.4f %.4f  fov %.4f deg  Current Camera Error: %4.2f\n", double(t.x),
                    double(t.y), double(t.z), double(fov * 180.0f / PI), double(pixels));
        EXPECT_GT(pixels, 0.0f);
        EXPECT_LT(pixels, 1.0f);
        // Each clicked pixel against its projection: the lens bends the
        // outer corners by up to a few pixels.
        for (int i = 0; i < u.points.Count(); ++i) EXPECT_LT(u.points[i]->pointError * 320.0f, 3.0f) << i;
    }
    u.ClearReferences();
    u.ClearPoints();
    zhost::TheUndo().Clear();
}

// With "Snap to Corner" each whole-pixel click moves to the photograph's
// sub-pixel corner: from clicks on the nearest pixel and from clicks up to
// 3 px off alike, the camera fits as well as the detector's own corners
// let it (0.63 px against 0.68 px from the whole pixels).
TEST(ChessboardMatch, SnappedClicksFitLeft07AsTheDetectorsCornersDo) {
    std::vector<Corner> corners = ReadCorners(std::string(ZT_EXAMPLES_DIR) + "/chessboard/left07-corners.json");
    ASSERT_EQ(corners.size(), 54u);
    const float offsets[][2] = {{3, 0}, {0, -3}, {-2, 2}, {2, 2}, {-3, -1}, {1, -2.5f}, {0, 0}};
    struct Case {
        const char* what;
        bool snap;
        bool offClicks;
        float low, high;
    };
    const Case cases[] = {
        {"whole pixels", false, false, 0.675f, 0.685f},
        {"snapped", true, false, 0.62f, 0.635f},
        {"snapped from 3 px off", true, true, 0.62f, 0.635f},
    };
    for (const Case& c : cases) {
        zhost::TheUndo().Clear();
        LensfitUtility& u = theLensfitUtility;
        FakeInterface ip;
        ASSERT_TRUE(LoadPhotograph(ip, kLeft07));
        for (size_t i = 0; i < corners.size(); ++i) ip.AddPoint("CamPoint" + std::to_string(i + 1), corners[i].world);
        {
            OpenUtility open(u, ip);
            u.settings.snapToCorner = c.snap;
            float pixels = MatchLeft07(u, ip, corners, [&](int i, float& dx, float& dy) {
                dx = c.offClicks ? offsets[i % 7][0] : 0.0f;
                dy = c.offClicks ? offsets[i % 7][1] : 0.0f;
            });
            std::printf("%s: Current Camera Error: %.4f\n", c.what, double(pixels));
            EXPECT_GT(pixels, c.low) << c.what;
            EXPECT_LT(pixels, c.high) << c.what;
            if (c.snap)
                for (int i = 0; i < 54; ++i) {
                    float px = (u.points[i]->screenX + 1.0f) * 320.0f, py = u.points[i]->screenY * 320.0f + 240.0f;
                    EXPECT_NEAR(px, corners[size_t(i)].px, 0.05f) << c.what << " " << i;
                    EXPECT_NEAR(py, corners[size_t(i)].py, 0.05f) << c.what << " " << i;
                }
        }
        u.settings = SolveSettings{};
        u.ClearReferences();
        u.ClearPoints();
        zhost::TheUndo().Clear();
    }
}

// Without a photograph, or where the window holds no corner, a snapped click
// stays on its pixel.
TEST(ChessboardMatch, SnapKeepsTheClickWithoutAPhotographOrACorner) {
    LensfitUtility& u = theLensfitUtility;
    zhost::TheUndo().Clear();
    struct Case {
        const char* what;
        bool photograph;
        IPoint2 click;
    };
    // (40, 440) lies on the plain floor left of the board.
    const Case cases[] = {{"no photograph", false, IPoint2(369, 138)}, {"no corner", true, IPoint2(40, 440)}};
    for (const Case& c : cases) {
        FakeInterface ip;
        if (c.photograph) {
            ASSERT_TRUE(LoadPhotograph(ip, kLeft07));
        }
        ip.AddPoint("CamPoint1", Point3(0, 0, 0));
        {
            OpenUtility open(u, ip);
            u.settings.snapToCorner = true;
            ip.EnterCommandMode(&theAssignPositionMode);
            u.currentIndex = 0;
            theAssignPositionMode.GetMouseHandler(nullptr)->proc(nullptr, MOUSE_CLICK, 0, 0, c.click);
            Point2 plain = u.PixelToScreen(c.click);
            EXPECT_EQ(u.points[0]->screenX, plain.x) << c.what;
            EXPECT_EQ(u.points[0]->screenY, plain.y) << c.what;
            ip.LeaveCommandMode();
        }
        u.settings = SolveSettings{};
        u.ClearReferences();
        u.ClearPoints();
        zhost::TheUndo().Clear();
    }
}

// "Lens Distortion": Modify Camera also fits the lens, writes the photograph
// straightened beside it as the view's background and moves the points with
// it, so the pinhole camera fits them to the lens fit's error; one undo
// gives back the points, the photograph and the camera.
TEST(ChessboardMatch, LensDistortionStraightensThePhotographAndThePoints) {
    std::vector<Corner> corners = ReadCorners(std::string(ZT_EXAMPLES_DIR) + "/chessboard/left07-corners.json");
    ASSERT_EQ(corners.size(), 54u);
    zhost::TheUndo().Clear();
    LensfitUtility& u = theLensfitUtility;
    FakeInterface ip;
    ASSERT_TRUE(LoadPhotograph(ip, kLeft07));
    std::vector<BYTE> photograph = ip.bkgPixels;
    for (size_t i = 0; i < corners.size(); ++i) ip.AddPoint("CamPoint" + std::to_string(i + 1), corners[i].world);
    {
        OpenUtility open(u, ip);
        u.settings.snapToCorner = true;
        u.settings.lensDistortion = true;
        float pixels = MatchLeft07(u, ip, corners, NoOffset);
        ASSERT_TRUE(u.lensFit.ok);
        std::printf("k1 %.4f k2 %.4f, error with the lens %.4f px, Current Camera Error: %.4f\n", u.lensFit.lens.k1,
                    u.lensFit.lens.k2, u.lensFit.error * 320.0, double(pixels));
        EXPECT_NEAR(u.lensFit.lens.k1, -0.358, 0.01);
        EXPECT_NEAR(u.lensFit.error * 320.0, 0.2246, 0.01);
        EXPECT_NEAR(pixels, u.lensFit.error * 320.0, 0.01);
        EXPECT_EQ(ip.bkgName, std::string(ZT_EXAMPLES_DIR) + "/chessboard/left07-undistorted.png");
        ASSERT_EQ(ip.bkgPixels.size(), photograph.size());
        EXPECT_NE(ip.bkgPixels, photograph);
        // Barrel distortion pulls the corners in: straightened, the outer
        // corner moves away from the centre.
        float cornerX = (u.points[53]->screenX + 1.0f) * 320.0f;
        EXPECT_LT(cornerX, corners[53].px - 1.0f);

        zhost::TheUndo().Undo();
        EXPECT_EQ(ip.bkgName, kLeft07);
        EXPECT_NEAR((u.points[53]->screenX + 1.0f) * 320.0f, corners[53].px, 0.05f);
    }
    u.settings = SolveSettings{};
    u.ClearReferences();
    u.ClearPoints();
    zhost::TheUndo().Clear();
}

// A straightened copy that cannot be written changes neither the
// background nor the points, and the pinhole camera is applied.
TEST(ChessboardMatch, LensCopyThatCannotBeWrittenLeavesThePhotographAndThePinholeCamera) {
    std::vector<Corner> corners = ReadCorners(std::string(ZT_EXAMPLES_DIR) + "/chessboard/left07-corners.json");
    ASSERT_EQ(corners.size(), 54u);
    zhost::TheUndo().Clear();
    LensfitUtility& u = theLensfitUtility;
    FakeInterface ip;
    ASSERT_TRUE(LoadPhotograph(ip, kLeft07));
    ip.acceptWrites = false;
    for (size_t i = 0; i < corners.size(); ++i) ip.AddPoint("CamPoint" + std::to_string(i + 1), corners[i].world);
    {
        OpenUtility open(u, ip);
        u.settings.snapToCorner = true;
        u.settings.lensDistortion = true;
        float pixels = MatchLeft07(u, ip, corners, NoOffset);
        EXPECT_TRUE(u.lensFit.ok);
        EXPECT_NEAR(pixels, 0.6262f, 0.005f);
        EXPECT_EQ(ip.bkgName, kLeft07);
        EXPECT_NEAR((u.points[53]->screenX + 1.0f) * 320.0f, corners[53].px, 0.05f);
    }
    u.settings = SolveSettings{};
    u.ClearReferences();
    u.ClearPoints();
    zhost::TheUndo().Clear();
}
