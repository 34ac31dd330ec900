// A scene seen from straight above: the viewport looks down -Z from
// (0, 0, 100) with a 90-degree field of view, so on the ground plane one
// world unit is 3.2 pixels and the origin is pixel (320, 240).
#pragma once

#include <gtest/gtest.h>

#include "host/zentrax.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/scene.h"
#include "zhost/viewport/viewport.h"

namespace zhost {

// A plug-in style helper that draws, hit-tests and snaps as a marker at its
// origin, the way control points do.
class MarkerObject : public HelperObject {
public:
    Class_ID ClassID() override { return Class_ID(0x7E57, 1); }
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    int Display(SceneTime t, HostNode* inode, ViewportView* vpt, int flags) override;
    int HitTest(SceneTime t, HostNode* inode, int type, int crossing, int flags, IPoint2* p,
                ViewportView* vpt) override;
    void Snap(SceneTime t, HostNode* inode, SnapRequest* snap, IPoint2* p, ViewportView* vpt) override;
    int displays = 0;
};

class TopView : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    SceneNode* AddBox(const char* name, Point3 at, float size = 10.0f);
    SceneNode* AddMarker(const char* name, Point3 at);
    // The window pixel of a world point.
    IPoint2 PixelOf(const Point3& w);

    Viewport vp{0, "Top"};
};

}  // namespace zhost
