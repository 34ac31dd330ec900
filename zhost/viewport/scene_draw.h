// Drawing a viewport's picture and hit-testing its nodes: the shared
// helpers of scene_draw.cpp, host_object_draw.cpp and node_pick.cpp.
#pragma once

#include <vector>

#include "host/inode.h"
#include "zhost/core/object_faces.h"
#include "zhost/viewport/face_raster.h"
#include "zhost/viewport/viewport.h"

namespace zhost {

class SceneNode;

// True for the objects of the host's own classes (camera, light, box):
// the host draws and hit-tests them itself.
bool IsHostObject(Object* obj);
// Draws a host object as a wireframe through gw at the node's transform
// (or, with LIMIT_HIT_TEST set, hit-tests it).
void DrawHostObject(ViewportGraphics& gw, HostNode* node, Object* obj, SceneTime t, float aspect);
// The wire colour the host gives a node before it draws: white when
// selected, else its own colour (NodeColor).
Point3 NodeWireColor(HostNode* node, Object* obj, int index);
// The node's colour regardless of selection: grey when frozen, else the
// colour of its kind (geometric objects by their place in the scene).
Point3 NodeColor(HostNode* node, Object* obj, int index);

// The faces of a host geometric object, or null for any other object
// (helpers, cameras and lights stay wireframes; plug-ins draw themselves).
ObjectFaces* HostObjectFaces(Object* obj);
// The same for an object that IsHostObject has already accepted.
ObjectFaces* FacesOfHostObject(Object* obj);
// The object's triangles in world coordinates at its node's object
// transform tm.
void WorldTriangles(ObjectFaces* faces, const Matrix3& tm, SceneTime t, std::vector<FaceTriangle>& out);
// How the node's faces look: its material's displayed texture when the
// material shows it and its image can be found and read, else a standard
// material's colour (unless the node is frozen), else the given colour.
FaceStyle NodeFaceStyle(HostNode* node, SceneTime t, Rgb colour);
// The image file a bitmap texture's map name stands for ("" if none), found
// by the host's one image lookup (zhost/core/image_lookup.h).
std::string TextureFilePath(const char* mapName);

struct NodeHit {
    SceneNode* node = nullptr;
    DWORD distance = 0;
    // Depth along the view of what was hit (0 when not known, for objects
    // that hit-test in window positions).
    float depth = 0.0f;
    // Hit over a filled face rather than near a line or marker.
    bool onFace = false;
};
// Every node hit by the region (type, crossing, epsilon, points as for
// MakeHitRegion), in scene order. Frozen nodes and the viewport's own
// camera are never hit.
std::vector<NodeHit> HitTestNodes(Viewport& vp, int type, int crossing, int epsilon, IPoint2* p);
// The node drawn nearest to the window position, or null: a line or marker
// within epsilon pixels that no face hides (the nearest in pixels), else
// the nearest face under the position.
SceneNode* PickNodeAt(Viewport& vp, IPoint2 pt, int epsilon = 4);

}  // namespace zhost
