// ObjectFaces: what the host's geometric objects hand the viewports so
// that they can be drawn shaded and picked over their faces. It is the
// host's own (plug-ins make no geometry here), so it lives beside the host
// objects and not in host/.
//
// Triangles are in the object's own frame, wound counter-clockwise seen
// from outside; every corner carries its face's texture coordinates (s
// across, t up, 0..1 over each face, so one image shows once per face).
#pragma once

#include <vector>

#include "host/geometry.h"

namespace zhost {

struct FaceCorner {
    Point3 p;
    float s = 0.0f, t = 0.0f;
};

struct FaceTriangle {
    FaceCorner c[3];
};

class ObjectFaces {
public:
    virtual ~ObjectFaces() = default;
    // Replaces out with the object's triangles at time t.
    virtual void GetFaceTriangles(SceneTime t, std::vector<FaceTriangle>& out) = 0;
};

}  // namespace zhost
