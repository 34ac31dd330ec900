// The host's plane object.
#include "zhost/core/host_plane.h"

#include <cstring>

#include "host/hold.h"
#include "host/inode.h"
#include "host/ioapi.h"
#include "zhost/core/text_format.h"

namespace zhost {

// Holds whichever set of sizes the plane does not have at the moment, so undo and redo are the
// same exchange and must alternate. When a length goes from 10 to 20, the record is made holding
// 10; undo puts 10 in the plane and keeps 20, and redo swaps them back.
class PlaneRestore : public RestoreObj {
public:
    // Reads the plane's present sizes, so it must be made before they are changed.
    PlaneRestore(HostPlane* plane)
        : plane(plane),
          length(plane->length),
          width(plane->width),
          lengthSegments(plane->lengthSegments),
          widthSegments(plane->widthSegments) {}
    void Restore(int) override { Swap(); }
    void Redo() override { Swap(); }
    CStr Description() override { return CStr("Plane Size"); }

private:
    void Swap() {
        const float l = plane->length, w = plane->width;
        const int ls = plane->lengthSegments, ws = plane->widthSegments;
        plane->length = length;
        plane->width = width;
        plane->lengthSegments = lengthSegments;
        plane->widthSegments = widthSegments;
        length = l;
        width = w;
        lengthSegments = ls;
        widthSegments = ws;
        // Sent once all four values are in place, so a dependent that reads the plane in answer
        // sees no mixture. The fields are written directly, not through Set, so undoing puts no
        // new record.
        plane->NotifyDependents(ALL_TIME, PART_SHAPE, NOTICE_CHANGED);
    }
    HostPlane* plane;
    float length, width;
    int lengthSegments, widthSegments;
};

// Fills the new plane's fields directly, so copying leaves no undo record and sends no notice. The
// remap is unused because the plane copies only plain values.
TargetPointer HostPlane::Clone(ReferenceRemap&) {
    auto* p = new HostPlane;
    p->length = length;
    p->width = width;
    p->lengthSegments = lengthSegments;
    p->widthSegments = widthSegments;
    return p;
}

// The one path by which SetParam changes the plane. Values are taken as given, so range checks
// belong to the caller.
void HostPlane::Set(float newLength, float newWidth, int newLengthSegments, int newWidthSegments) {
    // Setting what is already there leaves no undo record and sends no notice.
    if (newLength == length && newWidth == width && newLengthSegments == lengthSegments &&
        newWidthSegments == widthSegments)
        return;
    // Must come before the assignments, because the record copies the old values out of the plane.
    if (theHold.Holding()) theHold.Put(new PlaneRestore(this));
    length = newLength;
    width = newWidth;
    lengthSegments = newLengthSegments;
    widthSegments = newWidthSegments;
    NotifyDependents(ALL_TIME, PART_SHAPE, NOTICE_CHANGED);
}

// A flat box at z = 0 around the origin: length 10 and width 4 give (-5, -2, 0) to (5, 2, 0).
void HostPlane::GetLocalBounds(SceneTime, HostNode*, ViewportView*, Box3& box) {
    box = Box3(Point3(-length / 2, -width / 2, 0.0f), Point3(length / 2, width / 2, 0.0f));
}

void HostPlane::GetWorldBounds(SceneTime t, HostNode* inode, ViewportView* vpt, Box3& box) {
    Box3 local;
    GetLocalBounds(t, inode, vpt, local);
    box.Init();
    Matrix3 tm = inode ? inode->GetObjectTransform(t) : Matrix3();
    // The two low bits of i choose the corner: i = 1 is maximum x with minimum y. All four are
    // transformed, since under a rotation two opposite corners would not span the rectangle. Four
    // are enough because the local box has no height.
    for (int i = 0; i < 4; ++i)
        box += Point3((i & 1) ? local.pmax.x : local.pmin.x, (i & 2) ? local.pmax.y : local.pmin.y, 0.0f) * tm;
}

IOResult HostPlane::Save(ISave* isave) {
    // Layout: length at byte 0, width at 4, then the segment counts at 8 and 12 as 32-bit
    // integers. Load reads the same offsets, so the two must change together.
    unsigned char bytes[16];
    const int32_t ls = lengthSegments, ws = widthSegments;
    std::memcpy(bytes, &length, 4);
    std::memcpy(bytes + 4, &width, 4);
    std::memcpy(bytes + 8, &ls, 4);
    std::memcpy(bytes + 12, &ws, 4);
    isave->StartChunk(PLANE_SIZE_CHUNK);
    isave->Write(bytes, sizeof bytes, nullptr);
    isave->FinishChunk();
    return CHUNK_OK;
}

// Passes over chunks with other ids. Values are read into locals and checked before any field is
// assigned, so a refused chunk leaves the plane as it was. Set is not used, so loading makes no
// undo record and sends no notice.
IOResult HostPlane::Load(ILoad* iload) {
    IOResult r;
    while ((r = iload->EnterChunk()) == CHUNK_OK) {
        if (iload->CurrentChunkId() == PLANE_SIZE_CHUNK) {
            unsigned char bytes[16];
            uint32_t got = 0;
            if (iload->Read(bytes, sizeof bytes, &got) != CHUNK_OK || got != sizeof bytes) return CHUNK_ERROR;
            float l, w;
            int32_t ls, ws;
            std::memcpy(&l, bytes, 4);
            std::memcpy(&w, bytes + 4, 4);
            std::memcpy(&ls, bytes + 8, 4);
            std::memcpy(&ws, bytes + 12, 4);
            // A damaged file gets a plane that can be drawn.
            if (!(l >= 0.0f) || !(w >= 0.0f) || ls < 1 || ws < 1 || ls > kMaxSegments || ws > kMaxSegments)
                return CHUNK_ERROR;
            // The checks above are written as !(l >= 0) so that they also refuse NaN, for which
            // every ordered comparison is false.
            length = l;
            width = w;
            lengthSegments = ls;
            widthSegments = ws;
        }
        if ((r = iload->LeaveChunk()) != CHUNK_OK) return r;
    }
    // Running out of chunks is the normal end of the loop and counts as success.
    return r == CHUNK_END ? CHUNK_OK : r;
}

// These names are the ones SetParam accepts.
std::vector<std::pair<std::string, std::string>> HostPlane::Params(SceneTime) {
    return {{"length", FormatFloat(length)},
            {"width", FormatFloat(width)},
            {"lengthSegments", std::to_string(lengthSegments)},
            {"widthSegments", std::to_string(widthSegments)}};
}

// Answers false, with the plane unchanged, for an unknown name or an unacceptable value. Each
// change passes the other three values on as they are.
bool HostPlane::SetParam(SceneTime, const std::string& name, const std::string& value) {
    if (name == "lengthSegments" || name == "widthSegments") {
        char* end = nullptr;
        const long v = std::strtol(value.c_str(), &end, 10);
        // The whole text must be a number: "12x" leaves end at the x and is refused. Empty text
        // needs its own test, since there end already points at the terminator. A number too large
        // for long comes back as the largest or smallest long and fails the range check, as 1001
        // does.
        if (value.empty() || *end != '\0' || v < 1 || v > kMaxSegments) return false;
        if (name == "lengthSegments")
            Set(length, width, int(v), widthSegments);
        else
            Set(length, width, lengthSegments, int(v));
        return true;
    }
    float v;
    // Zero is allowed for a length or width, unlike for segments. The value is checked before the
    // name, and an unknown name still ends in false below.
    if (!ParseFloatText(value, v) || v < 0.0f) return false;
    if (name == "length")
        Set(v, width, lengthSegments, widthSegments);
    else if (name == "width")
        Set(length, v, lengthSegments, widthSegments);
    else
        return false;
    return true;
}

}  // namespace zhost
