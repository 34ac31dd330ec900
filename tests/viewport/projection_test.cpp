// The view through a camera node puts a world point exactly where the
// camera solver's model puts it, and the window-to-world map takes the
// pixel back to the point.
#include <gtest/gtest.h>

#include <cmath>

#include "lensfit/solver/projection.h"
#include "lensfit/solver/solver_camera.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/scene.h"
#include "zhost/viewport/viewport.h"

namespace zhost {
namespace {

struct CameraCase {
    const char* name;
    Matrix3 tm;
    float fovDegrees;
    int width, height;
};

// The camera solved for the left07 chessboard photograph, a camera looking
// straight down, and one tilted and scaled (scale must not change the view).
std::vector<CameraCase> Cases() {
    Matrix3 chess(Point3(-0.3194525f, -0.8875074f, 0.3320848f), Point3(-0.9474957f, 0.2939109f, -0.1259670f),
                  Point3(0.0141933f, -0.3548898f, -0.9348007f), Point3(3.4883728f, -4.4972639f, -12.9371147f));
    Matrix3 down(Point3(1, 0, 0), Point3(0, 1, 0), Point3(0, 0, 1), Point3(2, 3, 50));
    Matrix3 tilted = RotateXMatrix(1.1f) * RotateZMatrix(0.4f);
    tilted.Scale(Point3(2.0f, 2.0f, 2.0f));
    tilted.SetTranslation(Point3(-30, -60, 25));
    return {{"chessboard", chess, 68.3686218f, 640, 480},
            {"down", down, 45.0f, 640, 480},
            {"tilted odd size", tilted, 30.0f, 641, 377}};
}

std::vector<Point3> WorldPoints() {
    std::vector<Point3> pts;
    for (int c = 0; c < 9; c += 2)
        for (int r = 0; r < 6; r += 2) pts.emplace_back(float(c), float(r), 0.0f);
    pts.emplace_back(4.5f, 2.25f, 0.0f);
    return pts;
}

class CameraView : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override {
        const CameraCase& c = GetParam();
        ReplaceScene(std::make_unique<Scene>());
        auto* cam = new HostCamera;
        cam->SetFieldOfView(0, c.fovDegrees * PI / 180.0f);
        node = TheScene().CreateNode(cam, nullptr, "cam");
        node->SetNodeTransform(0, c.tm);
        vp.SetSize(c.width, c.height);
        vp.SetCameraView(node);
        CameraFromScene(model, node->GetNodeTransform(0), cam->GetFieldOfView(0));
    }
    Viewport vp{0, "test"};
    SceneNode* node = nullptr;
    SolverCamera model;
};

TEST_P(CameraView, WorldPointLandsOnThePixelTheCameraModelPredicts) {
    const CameraCase& c = GetParam();
    const float hw = float(c.width / 2), hh = float(c.height / 2);
    DrawingSurface* gw = vp.GetDrawingSurface();
    gw->SetTransform(Matrix3());
    for (const Point3& w : WorldPoints()) {
        ScreenPoint s = ProjectPoint(model, w);
        float px = (s.x + 1.0f) * hw, py = s.y * hw + hh;
        float vx, vy;
        ASSERT_TRUE(vp.Projection().WorldToWindow(w, vx, vy));
        // Bit for bit: the same arithmetic in the same order.
        EXPECT_EQ(vx, px) << c.name;
        EXPECT_EQ(vy, py) << c.name;
        // ProjectToScreen counts y upwards from the bottom row.
        Point3 in = w, out;
        EXPECT_EQ(gw->ProjectToScreen(&in, &out), 1u);
        EXPECT_EQ(out.x, px);
        EXPECT_FLOAT_EQ(out.y, float(c.height - 1) - py);
    }
}

TEST_P(CameraView, WindowToWorldMapReturnsThePointOnTheConstructionPlane) {
    for (const Point3& w : WorldPoints()) {
        float px, py;
        ASSERT_TRUE(vp.Projection().WorldToWindow(w, px, py));
        Point3 back = vp.MapScreenToWorld(px, py);
        EXPECT_NEAR(back.x, w.x, 2e-3f) << GetParam().name;
        EXPECT_NEAR(back.y, w.y, 2e-3f);
        EXPECT_NEAR(back.z, 0.0f, 1e-4f);
    }
}

TEST_P(CameraView, WorldWidthAtAPointSpansTheFieldOfView) {
    const CameraCase& c = GetParam();
    Point3 centre = vp.MapScreenToWorld(float(c.width / 2), float(c.height / 2));
    float width = vp.GetViewportWorldWidth(centre);
    // Half the width to the right of the centre lands on the right edge.
    ViewProjection v = vp.Projection();
    Point3 right = centre + v.rotation.GetRow(0) * (width * 0.5f);
    float px, py;
    ASSERT_TRUE(v.WorldToWindow(right, px, py));
    EXPECT_NEAR(px, float(c.width / 2) * 2.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraView, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (ch == ' ') ch = '_';
    return n;
});

TEST(CameraView, ChessboardCornersLandNearTheirPhotographedPixels) {
    // The solved camera fits the photograph to about a pixel.
    ReplaceScene(std::make_unique<Scene>());
    auto* cam = new HostCamera;
    cam->SetFieldOfView(0, 68.3686218f * PI / 180.0f);
    SceneNode* node = TheScene().CreateNode(cam, nullptr, "photo");
    node->SetNodeTransform(0, Cases()[0].tm);
    Viewport vp(0, "test");
    vp.SetCameraView(node);
    struct Corner {
        Point3 world;
        float px, py;
    } corners[] = {{Point3(0, 0, 0), 368.985f, 137.59f}, {Point3(8, 0, 0), 281.771f, 396.485f}};
    for (const Corner& c : corners) {
        float px, py;
        ASSERT_TRUE(vp.Projection().WorldToWindow(c.world, px, py));
        EXPECT_NEAR(px, c.px, 2.0f);
        EXPECT_NEAR(py, c.py, 2.0f);
    }
}

TEST(CameraView, ViewForgetsACameraNodeThatLeftTheScene) {
    ReplaceScene(std::make_unique<Scene>());
    SceneNode* node = TheScene().CreateNode(new HostCamera, nullptr, "cam");
    Viewport vp(0, "test");
    vp.SetCameraView(node);
    EXPECT_EQ(vp.GetViewCamera(), node);
    TheScene().DeleteNode(node);
    EXPECT_EQ(vp.GetViewCamera(), nullptr);
}

// The node is destroyed with its scene; a node of the next scene that
// happens to be made at the same address is not the view's camera.
TEST(CameraView, ViewForgetsACameraNodeDestroyedWithItsScene) {
    ReplaceScene(std::make_unique<Scene>());
    Viewport vp(0, "test");
    vp.SetCameraView(TheScene().CreateNode(new HostCamera, nullptr, "cam"));
    ReplaceScene(std::make_unique<Scene>());
    for (int i = 0; i < 4; ++i) TheScene().CreateNode(new HostCamera, nullptr, "cam");
    EXPECT_EQ(vp.GetViewCamera(), nullptr);
}

}  // namespace
}  // namespace zhost
