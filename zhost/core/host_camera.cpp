// The host's camera object.
#include <cmath>

#include "host/hold.h"
#include "host/ioapi.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/text_format.h"

namespace zhost {

namespace {

class FovRestore : public RestoreObj {
public:
    FovRestore(HostCamera* cam, float before, float after) : cam(cam), before(before), after(after) {}
    // The time passed is 0 because SetFieldOfView ignores it.
    void Restore(int) override { cam->SetFieldOfView(0, before); }
    void Redo() override { cam->SetFieldOfView(0, after); }
    CStr Description() override { return CStr("Camera FOV"); }

private:
    HostCamera* cam;
    float before, after;
};

// Degrees per radian: Params multiplies by it to show the angle, SetParam divides by it to store
// one.
constexpr float DEGREES = 180.0f / PI;

}  // namespace

TargetPointer HostCamera::Clone(ReferenceRemap&) {
    auto* c = new HostCamera;
    // The fields are set directly, so the copy makes no undo record and sends no notice.
    c->fov = fov;
    c->cone = cone;
    return c;
}

void HostCamera::SetFieldOfView(SceneTime, float f) {
    if (f == fov) return;
    // The record takes fov as the old value, so it must be made before the assignment below.
    if (theHold.Holding()) theHold.Put(new FovRestore(this, fov, f));
    fov = f;
    NotifyDependents(ALL_TIME, PART_EVERY, NOTICE_CHANGED);
}

float HostCamera::GetFieldOfView(SceneTime, Interval& valid) {
    // The angle does not vary with time. The caller's interval is overwritten, not narrowed.
    valid = ALL_TIME;
    return fov;
}

IOResult HostCamera::Save(ISave* isave) {
    // Copied to a fixed-width type so that the chunk holds exactly the 4 bytes Load reads.
    int32_t c = cone;
    isave->StartChunk(CAMERA_FOV_CHUNK);
    isave->Write(&fov, 4, nullptr);
    isave->FinishChunk();
    isave->StartChunk(CAMERA_CONE_CHUNK);
    isave->Write(&c, 4, nullptr);
    isave->FinishChunk();
    return CHUNK_OK;
}

// The two chunks may come in either order, and a missing one leaves its field as it was. Values
// pass through a local, so a failed read does not disturb the field. The fields are set without
// undo or notice.
IOResult HostCamera::Load(ILoad* iload) {
    IOResult r;
    while ((r = iload->EnterChunk()) == CHUNK_OK) {
        if (iload->CurrentChunkId() == CAMERA_FOV_CHUNK) {
            float f;
            if (iload->Read(&f, 4, nullptr) != CHUNK_OK) return CHUNK_ERROR;
            fov = f;
        } else if (iload->CurrentChunkId() == CAMERA_CONE_CHUNK) {
            int32_t c;
            if (iload->Read(&c, 4, nullptr) != CHUNK_OK) return CHUNK_ERROR;
            cone = c;
        }
        if ((r = iload->LeaveChunk()) != CHUNK_OK) return r;
    }
    return r == CHUNK_END ? CHUNK_OK : r;
}

std::vector<std::pair<std::string, std::string>> HostCamera::Params(SceneTime) {
    // The default of 0.7853982 radians is shown as about 45 degrees.
    return {{"fov", FormatFloat(fov * DEGREES)}, {"cone", std::to_string(cone)}};
}

bool HostCamera::SetParam(SceneTime t, const std::string& name, const std::string& value) {
    float v;
    if (!ParseFloatText(value, v)) return false;
    if (name == "fov") {
        // Both ends are excluded, and the negated form also refuses a NaN, for which each
        // comparison is false. An accepted "90" is stored as about 1.5708 radians.
        if (!(v > 0.0f && v < 180.0f)) return false;
        SetFieldOfView(t, v / DEGREES);
        return true;
    }
    // Only whole numbers are taken: "2.5" falls through to the refusal below.
    if (name == "cone" && v == std::floor(v)) {
        SetConeShown(int(v));
        return true;
    }
    return false;
}

}  // namespace zhost
