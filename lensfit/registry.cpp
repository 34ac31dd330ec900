// The control-point registry: finding the CamPoint nodes in the scene,
// tagging each with a permanent pointId, keeping the node array sorted by
// pointId and one ControlPoint entry paired with each node.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lensfit/lensfit_utility.h"
#include "lensfit/utility_ids.h"

namespace {

uint32_t IdOf(const ControlPoint* p) { return p ? p->pointId : 0; }

ControlPoint* NewEntry(uint32_t id) {
    auto* p = new ControlPoint();
    p->pointId = id;
    return p;
}

bool HoldsControlPoint(HostNode* node) {
    Object* obj = node->GetNodeObject();
    return obj && obj->SuperClassID() == SUPER_HELPER && obj->ClassID() == CAMPOINT_CLASS_ID;
}

// Calls fn for every control-point node under node (and node itself),
// depth first, a node before its children.
template <class Fn>
void ForEachPointNode(HostNode* node, Fn fn) {
    if (!node) return;
    if (HoldsControlPoint(node)) fn(node);
    for (int c = 0; c < node->ChildCount(); ++c) ForEachPointNode(node->GetChildNode(c), fn);
}

}  // namespace

int LensfitUtility::ScanScene() {
    if (!hostInterface) return -1;
    ClearReferences();
    HostNode* root = hostInterface->GetRootNode();
    // Scenes merged into this one number their points from 1 as well: the
    // next identifier goes above every tag and entry there is, and a tag met
    // a second time is replaced by a fresh one, so that every point has an
    // entry of its own.
    ScanState scan;
    uint32_t highest = 0;
    ForEachPointNode(root, [&](HostNode* n) { highest = std::max(highest, ReadPointId(n)); });
    for (int i = 0; i < points.Count(); ++i) highest = std::max(highest, IdOf(points[i]));
    if (highest != UINT32_MAX && nextPointId <= highest) nextPointId = highest + 1;
    int64_t s = VisitNode(root, scan);
    if (s < 0) return -1;
    for (int i = pointNodes.Count() - 1; i >= 0; --i)
        if (ReadPointId(pointNodes[i]) == static_cast<uint32_t>(s)) return i;
    return -1;
}

int64_t LensfitUtility::VisitNode(HostNode* node) {
    ScanState scan;
    return VisitNode(node, scan);
}

// Depth first, a node before its children; answers the pointId of the first
// selected control point met, or -1.
int64_t LensfitUtility::VisitNode(HostNode* node, ScanState& scan) {
    int64_t r = -1;
    if (!node) return -1;
    if (HoldsControlPoint(node)) {
        uint32_t id = ReadPointId(node);
        if (id == 0 || !scan.seen.insert(id).second) {
            id = FreshPointId(scan);
            WritePointId(node, id);
        }
        int pos = InsertNodeSlot(id);
        MakeRefByID(ALL_TIME, pos, node);
        if (node->Selected()) r = id;
    }
    for (int c = 0; c < node->ChildCount(); ++c) {
        int64_t found = VisitNode(node->GetChildNode(c), scan);
        if (r < 0) r = found;
    }
    return r;
}

// nextPointId, or past it when a damaged scene holds that tag already.
uint32_t LensfitUtility::FreshPointId(ScanState& scan) {
    uint32_t id = nextPointId++;
    while (id == 0 || !scan.seen.insert(id).second) id = nextPointId++;
    return id;
}

void LensfitUtility::ReferenceTaggedPoints(HostNode* root) {
    ForEachPointNode(root, [&](HostNode* n) {
        uint32_t id = ReadPointId(n);
        if (id == 0) return;
        int pos = InsertNodeSlot(id);
        MakeRefByID(ALL_TIME, pos, n);
    });
}

uint32_t LensfitUtility::ReadPointId(HostNode* node) {
    if (!node) return 0;
    AppDataChunk* tag = node->GetAppDataChunk(LENSFIT_UTILITY_CLASS_ID, SUPER_UTILITY, POINT_ID_SUB_ID);
    if (!tag || !tag->data || tag->length < POINT_ID_LENGTH) return 0;
    const auto* b = static_cast<const unsigned char*>(tag->data);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void LensfitUtility::WritePointId(HostNode* node, uint32_t id) {
    if (!node) return;
    // The host owns the block from here on and frees it with free().
    auto* b = static_cast<unsigned char*>(std::malloc(POINT_ID_LENGTH));
    if (!b) return;
    for (int k = 0; k < 4; ++k) b[k] = static_cast<unsigned char>(id >> (8 * k));
    node->RemoveAppDataChunk(LENSFIT_UTILITY_CLASS_ID, SUPER_UTILITY, POINT_ID_SUB_ID);
    node->AddAppDataChunk(LENSFIT_UTILITY_CLASS_ID, SUPER_UTILITY, POINT_ID_SUB_ID, POINT_ID_LENGTH, b);
}

// Equal pointIds keep the order in which the scan met them.
int LensfitUtility::InsertNodeSlot(uint32_t id) {
    int n = pointNodes.Count();
    int i = 0;
    while (i < n && ReadPointId(pointNodes[i]) <= id) ++i;
    HostNode* empty = nullptr;
    if (i == n)
        pointNodes.Append(1, &empty, 4);
    else
        pointNodes.Insert(i, 1, &empty);
    return i;
}

// Pairs the entries with the nodes by pointId: entries of points that no
// longer exist go, nodes without an entry get a new one.
void LensfitUtility::AlignPoints() {
    for (int i = 0; i < pointNodes.Count(); ++i) {
        uint32_t n = ReadPointId(pointNodes[i]);
        while (i < points.Count() && n > IdOf(points[i])) {
            delete points[i];
            points.Delete(i, 1);
        }
        if (i == points.Count()) {
            ControlPoint* p = NewEntry(n);
            points.Append(1, &p, 5);
        } else if (IdOf(points[i]) != n) {
            ControlPoint* p = NewEntry(n);
            points.Insert(i, 1, &p);
        }
    }
    while (points.Count() > pointNodes.Count()) {
        int last = points.Count() - 1;
        delete points[last];
        points.Delete(last, 1);
    }
}

int LensfitUtility::FindOrAddPoint(uint32_t id) {
    int p = -1;
    for (int i = 0; i < points.Count(); ++i)
        if (points[i] && IdOf(points[i]) < id) p = i;
    ++p;
    if (p < points.Count() && points[p] && IdOf(points[p]) == id) return p;
    ControlPoint* entry = NewEntry(id);
    if (p < points.Count()) {
        if (!points[p])
            points[p] = entry;
        else
            points.Insert(p, 1, &entry);
    } else {
        points.Append(1, &entry);
    }
    return p;
}

Point3 LensfitUtility::PointWorldPosition(int i) {
    if (i < 0 || i >= pointNodes.Count() || !pointNodes[i] || !hostInterface) return Point3(0, 0, 0);
    return pointNodes[i]->GetNodeTransform(hostInterface->GetTime()).GetTranslation();
}

void LensfitUtility::ClearReferences() {
    DeleteAllRefsFromMe();
    pointNodes.ZeroCount();
}

void LensfitUtility::ClearPoints() {
    for (int i = 0; i < points.Count(); ++i) delete points[i];
    points.ZeroCount();
}

void LensfitUtility::ResetSettings() {
    nextPointId = 1;
    settings = SolveSettings();
    optionFlags = OPTION_SHOW_MARKERS;
    // A new scene has no lens fitted yet.
    lensFit = LensFit();
}

uint32_t LensfitUtility::SavedFlags() const { return optionFlags | SwitchFlags(settings); }

ControlPoint* LensfitUtility::PointAt(int i) const {
    if (i < 0 || i >= points.Count()) return nullptr;
    return points[i];
}

ControlPoint* LensfitUtility::PairedPoint(int i) const {
    ControlPoint* p = PointAt(i);
    if (!p || i >= pointNodes.Count() || !pointNodes[i]) return nullptr;
    return ReadPointId(pointNodes[i]) == IdOf(p) ? p : nullptr;
}

// Every point asks this at every redraw: the slots are sorted by pointId, so
// the node's own tag finds its slot in a few steps; a node whose tag does
// not lead to it (changed since the scan) is looked for slot by slot.
int LensfitUtility::IndexOfNode(HostNode* node) const {
    if (!node) return -1;
    // The views draw the nodes in scene order, mostly the order of the
    // slots: the one after the last found is tried first.
    int hint = lastFoundIndex + 1;
    for (int i : {hint, 0})
        if (i >= 0 && i < pointNodes.Count() && pointNodes[i] == node) return lastFoundIndex = i;
    uint32_t id = ReadPointId(node);
    int lo = 0, hi = pointNodes.Count();
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (ReadPointId(pointNodes[mid]) < id)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (int i = lo; i < pointNodes.Count() && ReadPointId(pointNodes[i]) == id; ++i)
        if (pointNodes[i] == node) return lastFoundIndex = i;
    for (int i = 0; i < pointNodes.Count(); ++i)
        if (pointNodes[i] == node) return lastFoundIndex = i;
    return -1;
}

void LensfitUtility::RemovePoint(int i) {
    if (i >= 0 && i < points.Count()) {
        delete points[i];
        points.Delete(i, 1);
    }
    if (i >= 0 && i < pointNodes.Count()) pointNodes.Delete(i, 1);
}
