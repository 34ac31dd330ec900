// The host's box object.
#include "host/hold.h"
#include "host/inode.h"
#include "host/ioapi.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/text_format.h"

namespace zhost {

namespace {

// Holds both sizes, so undo and redo need no state from each other. Both go through SetSize, so
// dependents are notified as for any other change. The box is not owned and must still exist when
// either is called.
class BoxSizeRestore : public RestoreObj {
public:
    BoxSizeRestore(HostBox* box, Point3 before, Point3 after) : box(box), before(before), after(after) {}
    void Restore(int) override { box->SetSize(before); }
    void Redo() override { box->SetSize(after); }
    CStr Description() override { return CStr("Box Size"); }

private:
    HostBox* box;
    Point3 before, after;
};

}  // namespace

TargetPointer HostBox::Clone(ReferenceRemap&) {
    auto* b = new HostBox;
    // Written straight to the field: copying makes no undo record and sends no notice.
    b->size = size;
    return b;
}

void HostBox::SetSize(const Point3& s) {
    // An unchanged size leaves neither an undo record nor a notice.
    if (s == size) return;
    // Recorded before the assignment, while size still holds the old value.
    if (theHold.Holding()) theHold.Put(new BoxSizeRestore(this, size, s));
    size = s;
    NotifyDependents(ALL_TIME, PART_SHAPE, NOTICE_CHANGED);
}

void HostBox::GetFaceTriangles(SceneTime, std::vector<FaceTriangle>& out) {
    const float x0 = -size.x / 2, x1 = size.x / 2, y0 = -size.y / 2, y1 = size.y / 2, z0 = 0.0f, z1 = size.z;
    // Each face from a corner along two edges whose cross product points
    // outwards, so that the image reads the right way round from outside.
    struct Face {
        Point3 origin, across, up;
    };
    // For example, the +x face of a 10 x 10 x 10 box has edges (0, 10, 0) and (0, 0, 10), whose
    // cross product is (100, 0, 0). Swapping or negating one edge would turn that face inside out.
    const Face faces[6] = {
        {Point3(x1, y0, z0), Point3(0, size.y, 0), Point3(0, 0, size.z)},   // +x
        {Point3(x0, y1, z0), Point3(0, -size.y, 0), Point3(0, 0, size.z)},  // -x
        {Point3(x1, y1, z0), Point3(-size.x, 0, 0), Point3(0, 0, size.z)},  // +y
        {Point3(x0, y0, z0), Point3(size.x, 0, 0), Point3(0, 0, size.z)},   // -y
        {Point3(x0, y0, z1), Point3(size.x, 0, 0), Point3(0, size.y, 0)},   // top
        {Point3(x0, y1, z0), Point3(size.x, 0, 0), Point3(0, -size.y, 0)},  // bottom
    };
    out.clear();
    out.reserve(12);
    for (const Face& f : faces) {
        // The corners run round the face in order: origin, along across, the opposite corner,
        // along up. The two triangles below share the diagonal q[0] to q[2] and keep the same
        // winding.
        const FaceCorner q[4] = {{f.origin, 0.0f, 0.0f},
                                 {f.origin + f.across, 1.0f, 0.0f},
                                 {f.origin + f.across + f.up, 1.0f, 1.0f},
                                 {f.origin + f.up, 0.0f, 1.0f}};
        out.push_back({{q[0], q[1], q[2]}});
        out.push_back({{q[0], q[2], q[3]}});
    }
}

void HostBox::GetLocalBounds(SceneTime, HostNode*, ViewportView*, Box3& box) {
    box = Box3(Point3(-size.x / 2, -size.y / 2, 0.0f), Point3(size.x / 2, size.y / 2, size.z));
}

// All eight corners are transformed, since a rotation can make any of them the outermost. With a
// 10 x 10 base turned 45 degrees about z, x reaches about -7.07 to 7.07, yet the corners (-5, -5)
// and (5, 5) alone would both land at x = 0.
void HostBox::GetWorldBounds(SceneTime t, HostNode* inode, ViewportView* vpt, Box3& box) {
    Box3 local;
    GetLocalBounds(t, inode, vpt, local);
    box.Init();
    Matrix3 tm = inode ? inode->GetObjectTransform(t) : Matrix3();
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the maximum in x, y and z: i = 5 takes pmax.x, pmin.y and
        // pmax.z.
        Point3 corner((i & 1) ? local.pmax.x : local.pmin.x, (i & 2) ? local.pmax.y : local.pmin.y,
                      (i & 4) ? local.pmax.z : local.pmin.z);
        box += corner * tm;
    }
}

IOResult HostBox::Save(ISave* isave) {
    float v[3] = {size.x, size.y, size.z};
    isave->StartChunk(BOX_SIZE_CHUNK);
    isave->Write(v, sizeof v, nullptr);
    isave->FinishChunk();
    return CHUNK_OK;
}

// Chunks with other ids are left unread and LeaveChunk skips them, so added chunks do not break
// loading. CHUNK_END is the normal way out and becomes CHUNK_OK. A short read returns with its
// chunk still open and size unchanged; with a ChunkReader, RestoreFloor closes it.
IOResult HostBox::Load(ILoad* iload) {
    IOResult r;
    while ((r = iload->EnterChunk()) == CHUNK_OK) {
        if (iload->CurrentChunkId() == BOX_SIZE_CHUNK) {
            float v[3];
            if (iload->Read(v, sizeof v, nullptr) != CHUNK_OK) return CHUNK_ERROR;
            size = Point3(v[0], v[1], v[2]);
        }
        if ((r = iload->LeaveChunk()) != CHUNK_OK) return r;
    }
    return r == CHUNK_END ? CHUNK_OK : r;
}

std::vector<std::pair<std::string, std::string>> HostBox::Params(SceneTime) {
    return {{"length", FormatFloat(size.x)}, {"width", FormatFloat(size.y)}, {"height", FormatFloat(size.z)}};
}

bool HostBox::SetParam(SceneTime, const std::string& name, const std::string& value) {
    float v;
    if (!ParseFloatText(value, v) || v < 0.0f) return false;
    // One component of a copy is changed, so an unknown name leaves the box untouched and SetSize
    // records a single step. Zero is accepted, negative sizes are not.
    Point3 s = size;
    if (name == "length")
        s.x = v;
    else if (name == "width")
        s.y = v;
    else if (name == "height")
        s.z = v;
    else
        return false;
    SetSize(s);
    return true;
}

}  // namespace zhost
