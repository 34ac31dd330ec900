// Picking and hit testing the scene's nodes in a viewport.
#include "scene_fixture.h"

#include "zhost/viewport/scene_draw.h"

namespace zhost {
namespace {

using PickTest = TopView;

TEST_F(PickTest, BoxIsPickedOnItsEdgesNotInItsEmptyMiddle) {
    SceneNode* box = AddBox("box", Point3(0, 0, 0));
    // The bottom square's right edge, x = 5 on the ground.
    IPoint2 edge = PixelOf(Point3(5, 0, 0));
    EXPECT_EQ(PickNodeAt(vp, edge), box);
    EXPECT_EQ(PickNodeAt(vp, IPoint2(320, 240)), nullptr);
}

TEST_F(PickTest, PluginObjectIsPickedThroughItsOwnHitTest) {
    SceneNode* m = AddMarker("marker", Point3(30, 20, 0));
    IPoint2 at = PixelOf(Point3(30, 20, 0));
    EXPECT_EQ(PickNodeAt(vp, IPoint2(at.x + 3, at.y - 2)), m);
    EXPECT_EQ(PickNodeAt(vp, IPoint2(at.x + 20, at.y)), nullptr);
}

TEST_F(PickTest, FrozenNodesAreNotPicked) {
    SceneNode* m = AddMarker("marker", Point3(0, 0, 0));
    m->Freeze(1);
    EXPECT_EQ(PickNodeAt(vp, IPoint2(320, 240)), nullptr);
}

TEST_F(PickTest, NearestOfTwoHitsWins) {
    AddMarker("far", Point3(0, 0, 0));
    SceneNode* near = AddMarker("near", Point3(2, 0, 0));  // 6.4 pixels right
    EXPECT_EQ(PickNodeAt(vp, PixelOf(Point3(2, 0, 0)), 10), near);
}

TEST_F(PickTest, WindowBoxHitsOnlyWhatLiesWhollyInsideCrossingBoxTouches) {
    AddBox("box", Point3(0, 0, 0));
    AddMarker("marker", Point3(40, 0, 0));
    IPoint2 around[2] = {PixelOf(Point3(-12, -12, 0)), PixelOf(Point3(12, 12, 0))};
    auto names = [](const std::vector<NodeHit>& hits) {
        std::string s;
        for (const NodeHit& h : hits) s += h.node->Name() + ";";
        return s;
    };
    EXPECT_EQ(names(HitTestNodes(vp, REGION_RECTANGLE, 0, 0, around)), "box;");
    // Half of the box and the whole marker.
    IPoint2 half[2] = {PixelOf(Point3(0, -12, 0)), PixelOf(Point3(50, 12, 0))};
    EXPECT_EQ(names(HitTestNodes(vp, REGION_RECTANGLE, 0, 0, half)), "marker;");
    EXPECT_EQ(names(HitTestNodes(vp, REGION_RECTANGLE, 1, 0, half)), "box;marker;");
}

// Control points answer "hit" for every window box and leave the inside
// test to the host.
class AnyWindowHitObject : public MarkerObject {
public:
    int HitTest(SceneTime, HostNode*, int type, int crossing, int, IPoint2*, ViewportView*) override {
        return type == REGION_RECTANGLE && !crossing ? 1 : 0;
    }
};

TEST_F(PickTest, WindowBoxTakesAnObjectThatAlwaysAnswersHitOnlyAroundItsPosition) {
    SceneNode* node = TheScene().CreateNode(new AnyWindowHitObject, nullptr, "point");
    node->SetNodeTransform(0, TransMatrix(Point3(30, 20, 0)));
    IPoint2 around[2] = {PixelOf(Point3(25, 15, 0)), PixelOf(Point3(35, 25, 0))};
    IPoint2 elsewhere[2] = {PixelOf(Point3(-35, -25, 0)), PixelOf(Point3(-25, -15, 0))};
    EXPECT_EQ(HitTestNodes(vp, REGION_RECTANGLE, 0, 0, around).size(), 1u);
    EXPECT_TRUE(HitTestNodes(vp, REGION_RECTANGLE, 0, 0, elsewhere).empty());
}

TEST_F(PickTest, ViewportsOwnCameraIsNeverHit) {
    SceneNode* cam = TheScene().CreateNode(new HostCamera, nullptr, "cam");
    cam->SetNodeTransform(0, TransMatrix(Point3(0, 0, 100)));
    vp.SetCameraView(cam);
    EXPECT_TRUE(HitTestNodes(vp, REGION_POINT, 1, 50, std::vector<IPoint2>{IPoint2(320, 240)}.data()).empty());
}

}  // namespace
}  // namespace zhost
