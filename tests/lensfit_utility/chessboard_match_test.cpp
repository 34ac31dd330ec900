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
