// Picking and hit testing the scene's nodes in a viewport.
#include "scene_fixture.h"

#include <cmath>

#include "zhost/viewport/scene_draw.h"

namespace zhost {
namespace {

using PickTest = TopView;

TEST_F(PickTest, BoxIsPickedOverItsFacesAndNearItsEdgesNotBeside) {
    SceneNode* box = AddBox("box", Point3(0, 0, 0));
    // The middle of the top face, the top face's right edge and a pixel
    // just outside it (3 pixels right), then empty space.
    EXPECT_EQ(PickNodeAt(vp, IPoint2(320, 240)), box);
    IPoint2 edge = PixelOf(Point3(5, 0, 10));
    EXPECT_EQ(PickNodeAt(vp, edge), box);
    EXPECT_EQ(PickNodeAt(vp, IPoint2(edge.x + 3, edge.y)), box);
    EXPECT_EQ(PickNodeAt(vp, IPoint2(edge.x + 10, edge.y)), nullptr);
    EXPECT_EQ(PickNodeAt(vp, IPoint2(100, 100)), nullptr);
}

TEST_F(PickTest, NearestOfTwoOverlappingBoxesWinsWhicheverComesFirst) {
    for (bool tallFirst : {false, true}) {
        ReplaceScene(std::make_unique<Scene>());
        SceneNode* tall = tallFirst ? AddBox("tall", Point3(12, 0, 0), 20.0f) : nullptr;
        SceneNode* low = AddBox("low", Point3(0, 0, 0), 10.0f);
        if (!tallFirst) tall = AddBox("tall", Point3(12, 0, 0), 20.0f);
        SCOPED_TRACE(tallFirst ? "tall box first" : "tall box last");
        EXPECT_EQ(PickNodeAt(vp, PixelOf(Point3(3, 0, 20))), tall);
        EXPECT_EQ(PickNodeAt(vp, PixelOf(Point3(-3, 0, 10))), low);
        // Both under the point, as HitTestNodes reports them.
        IPoint2 p = PixelOf(Point3(3, 0, 20));
        std::vector<NodeHit> hits = HitTestNodes(vp, REGION_POINT, 1, 4, &p);
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_TRUE(hits[0].onFace && hits[1].onFace);
    }
}

TEST_F(PickTest, CameraLinesInFrontOfABoxArePickedThoseBehindItAreNot) {
    // A camera looking along -Z from above the box's top: its pyramid's
    // lines lie over the box's top face in the view from straight above.
    SceneNode* box = AddBox("box", Point3(0, 0, 0), 40.0f);
    SceneNode* above = TheScene().CreateNode(new HostCamera, nullptr, "above");
    above->SetNodeTransform(0, TransMatrix(Point3(0, 0, 80)));
    // The pyramid's far corner at depth 30 (z = 50), half width 30 tan 22.5.
    const float hw = 30.0f * std::tan(HostCamera::DEFAULT_FOV * 0.5f);
    IPoint2 corner = PixelOf(Point3(hw, hw * 0.75f, 50));
    EXPECT_EQ(PickNodeAt(vp, corner), above);
    // The same camera under the box's top: its lines there are hidden.
    above->SetNodeTransform(0, TransMatrix(Point3(0, 0, 30)));
    corner = PixelOf(Point3(hw, hw * 0.75f, 0));
    EXPECT_EQ(PickNodeAt(vp, corner), box);
    // Beside the box the lines show and are picked.
    above->SetNodeTransform(0, TransMatrix(Point3(100, 0, 30)));
    corner = PixelOf(Point3(100 + hw, hw * 0.75f, 0));
    EXPECT_EQ(PickNodeAt(vp, corner), above);
}

TEST_F(PickTest, MarkerHiddenUnderABoxLosesToTheBox) {
    SceneNode* box = AddBox("box", Point3(0, 0, 0), 20.0f);
    AddMarker("inside", Point3(0, 0, 5));
    EXPECT_EQ(PickNodeAt(vp, PixelOf(Point3(0, 0, 20))), box);
    SceneNode* over = AddMarker("over", Point3(0, 0, 30));
    EXPECT_EQ(PickNodeAt(vp, PixelOf(Point3(0, 0, 30))), over);
}

TEST_F(PickTest, CrossingBoxInsideAFaceTakesTheBoxWindowBoxDoesNot) {
    AddBox("box", Point3(0, 0, 0), 40.0f);
    IPoint2 inside[2] = {PixelOf(Point3(-3, -3, 40)), PixelOf(Point3(3, 3, 40))};
    EXPECT_EQ(HitTestNodes(vp, REGION_RECTANGLE, 1, 0, inside).size(), 1u);
    EXPECT_TRUE(HitTestNodes(vp, REGION_RECTANGLE, 0, 0, inside).empty());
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
