// Drawing a viewport's picture and hit-testing its nodes: the shared
// helpers of scene_draw.cpp, host_object_draw.cpp and node_pick.cpp.
#pragma once

#include <vector>

#include "host/inode.h"
#include "zhost/viewport/viewport.h"

namespace zhost {

class SceneNode;

// True for the objects of the host's own classes (camera, light, box):
// the host draws and hit-tests them itself.
bool IsHostObject(Object* obj);
// Draws a host object as a wireframe through gw at the node's transform
// (or, with LIMIT_HIT_TEST set, hit-tests it).
void DrawHostObject(ViewportGraphics& gw, HostNode* node, Object* obj, SceneTime t, float aspect);
// The wire colour the host gives a node before it draws.
Point3 NodeWireColor(HostNode* node, Object* obj, int index);

struct NodeHit {
    SceneNode* node = nullptr;
    DWORD distance = 0;
};
// Every node hit by the region (type, crossing, epsilon, points as for
// MakeHitRegion), in scene order. Frozen nodes and the viewport's own
// camera are never hit.
std::vector<NodeHit> HitTestNodes(Viewport& vp, int type, int crossing, int epsilon, IPoint2* p);
// The node drawn nearest to the window position, or null.
SceneNode* PickNodeAt(Viewport& vp, IPoint2 pt, int epsilon = 4);

}  // namespace zhost
