// Scene drops: the merge and the objects following the mouse; the drop
// ends kept or discarded as every drop does (drop_end.h).
//
// The nodes the merge added are found by walking the tree before and after
// it: the nodes that stood before are kept in a hash set, so finding the
// new ones is linear in the scene.
// The objects moved are the added nodes whose parent is the root; their
// children follow through the link and keep their own transforms.
//
// A drop kept in the scene is one undo step, "Drag": the merge and every
// move are recorded in the drop's hold. A drop that ends otherwise deletes
// the merged nodes inside its hold and then drops the hold, whose records
// free them: nothing of the drop is left to undo, and the steps before it
// stay (a deletion outside any step would clear them). When the hold was
// open before the drop, the deletions join that step.
#include "dropkit/drop_scene.h"

#include <cmath>
#include <string>
#include <unordered_set>

#include "dropkit/drop_end.h"
#include "dropkit/drop_hold.h"
#include "dropkit/drop_node_list.h"
#include "dropkit/drop_state.h"
#include "dropkit/dropdesk.h"
#include "resources/dropkit_ids.h"

namespace {

// The longest message shown: the string's own text and a path.
constexpr size_t MESSAGE_SIZE = DROPKIT_TEXT_SIZE + MAX_PATH;

// Tells the user that the file could not be merged. The path takes the
// place of the string's "%hs" by plain replacement, cut to the message's
// bound, so no character of the path or the string is read as a format.
void ShowMergeFailed(const char* path) {
    const char* found = GetString(IDS_MERGE_FAILED);
    std::string text = found ? found : "%hs";
    if (size_t at = text.find("%hs"); at != std::string::npos) text.replace(at, 3, path ? path : "");
    if (text.size() >= MESSAGE_SIZE) text.resize(MESSAGE_SIZE - 1);
    const char* caption = GetString(IDS_MERGE_CAPTION);
    MessageBoxA(nullptr, text.c_str(), caption ? caption : "", MB_OK);
}

bool IsFinite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Moves every added top-level node from the offset from to the offset to,
// at the current time.
void MoveMergedNodes(Interface* ip, const Point3& from, const Point3& to) {
    SceneTime t = ip->GetTime();
    for (NodeCell* cell = TheDropState().mergedNodes; cell; cell = cell->next) {
        HostNode* parent = cell->node->GetParentNode();
        if (!parent || !parent->IsRootNode()) continue;
        Matrix3 tm = cell->node->GetNodeTransform(t);
        tm.Translate(-from);
        tm.Translate(to);
        cell->node->SetNodeTransform(t, tm);
    }
}

}  // namespace

bool DropPosition(ViewportView* vpt, IPoint2 m, Point3& position) {
    IPoint2 snapped = m;
    vpt->SnapPoint(snapped, snapped, nullptr, SNAP_ON_PLANE);
    position = vpt->MapScreenToWorld(float(snapped.x), float(snapped.y));
    return IsFinite(position);
}

int MergeDroppedScene(DropTool& tool, ViewportView* vpt, IPoint2 m, const BrowserItem& item) {
    Interface* ip = tool.hostInterface;
    DropState& s = TheDropState();

    BeginDropHold();
    std::unordered_set<HostNode*> before;
    WalkNodeTree(ip->GetRootNode(), [&](HostNode* node) { before.insert(node); });

    int merged = ip->MergeFromFile(item.path, 1, 0);

    FreeNodeCells(&s.mergedNodes);
    // The first node selected replaces the user's selection.
    bool first = true;
    WalkNodeTree(ip->GetRootNode(), [&](HostNode* node) {
        if (before.count(node)) return;
        PushNodeCell(&s.mergedNodes, node);
        // A failed merge selects nothing: whatever it left is removed below.
        if (!merged) return;
        ip->SelectNode(node, first ? 1 : 0);
        first = false;
    });

    if (!merged) {
        DiscardDrop(tool);
        ShowMergeFailed(item.path);
        return 0;
    }

    Point3 at;
    if (DropPosition(vpt, m, at)) {
        s.lastDropPosition = at;
        MoveMergedNodes(ip, Point3(0.0f, 0.0f, 0.0f), s.lastDropPosition);
    } else {
        // Nothing moved: the objects stand where the file put them, which
        // is where the next finite position is measured from.
        s.lastDropPosition = Point3(0.0f, 0.0f, 0.0f);
    }
    return 1;
}

void FollowDroppedScene(DropTool& tool, ViewportView* vpt, IPoint2 m, bool inside) {
    if (!inside) {
        SetCursor(tool.noDropCursor);
        return;
    }
    SetCursor(tool.arrowCursor);
    Point3 p;
    if (!DropPosition(vpt, m, p)) return;
    Interface* ip = tool.hostInterface;
    DropState& s = TheDropState();
    MoveMergedNodes(ip, s.lastDropPosition, p);
    ip->RedrawViewports(ip->GetTime(), VIEWS_REDRAW_START);
    s.lastDropPosition = p;
}

void FinishDroppedScene(DropTool& tool, bool inside) {
    if (inside)
        KeepDrop(tool, IDS_MERGE_CAPTION);
    else
        DiscardDrop(tool);
}
