// The host's light object.
#include "host/hold.h"
#include "host/ioapi.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/text_format.h"

namespace zhost {

namespace {

// Keeps the light's intensity from both sides of a change and puts it back through SetIntensity,
// which also notifies dependents. The pointer does not own the light, which must outlive any use
// of the record.
class IntensityRestore : public RestoreObj {
public:
    IntensityRestore(HostLight* light, float before, float after) : light(light), before(before), after(after) {}
    void Restore(int) override { light->SetIntensity(before); }
    void Redo() override { light->SetIntensity(after); }
    CStr Description() override { return CStr("Light Intensity"); }

private:
    HostLight* light;
    float before, after;
};

}  // namespace

TargetPointer HostLight::Clone(ReferenceRemap&) {
    auto* l = new HostLight;
    // Bypasses SetIntensity, so that cloning is not recorded or announced as a change.
    l->intensity = intensity;
    return l;
}

void HostLight::SetIntensity(float v) {
    // Setting the same value again adds no empty step to the undo list.
    if (v == intensity) return;
    if (theHold.Holding()) theHold.Put(new IntensityRestore(this, intensity, v));
    intensity = v;
    NotifyDependents(ALL_TIME, PART_EVERY, NOTICE_CHANGED);
}

IOResult HostLight::Save(ISave* isave) {
    isave->StartChunk(LIGHT_INTENSITY_CHUNK);
    // The float's 4 bytes are written as they lie in memory, and Load reads them back the same
    // way.
    isave->Write(&intensity, 4, nullptr);
    isave->FinishChunk();
    return CHUNK_OK;
}

// Walks the chunks until CHUNK_END, skipping ids it does not know; without an intensity chunk the
// current value stays. If the chunk appears twice, the later one wins.
IOResult HostLight::Load(ILoad* iload) {
    IOResult r;
    while ((r = iload->EnterChunk()) == CHUNK_OK) {
        if (iload->CurrentChunkId() == LIGHT_INTENSITY_CHUNK) {
            float v;
            if (iload->Read(&v, 4, nullptr) != CHUNK_OK) return CHUNK_ERROR;
            intensity = v;
        }
        if ((r = iload->LeaveChunk()) != CHUNK_OK) return r;
    }
    return r == CHUNK_END ? CHUNK_OK : r;
}

std::vector<std::pair<std::string, std::string>> HostLight::Params(SceneTime) {
    return {{"intensity", FormatFloat(intensity)}};
}

bool HostLight::SetParam(SceneTime, const std::string& name, const std::string& value) {
    float v;
    // The name is checked first, so v is used only once parsing has filled it. No range is
    // imposed: zero and negative intensities are accepted.
    if (name != "intensity" || !ParseFloatText(value, v)) return false;
    SetIntensity(v);
    return true;
}

}  // namespace zhost
