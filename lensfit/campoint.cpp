// CamPoint: construction, identity, class-wide defaults, the scene-file
// chunks, cloning, evaluation and the IParamArray face.
#include "lensfit/campoint.h"

#include "lensfit/campoint_format.h"
#include "lensfit/lensfit.h"
#include "resources/lensfit_ids.h"

int32_t CamPoint::defaultShowAxisTripod = CAMPOINT_DEFAULT_SHOW_TRIPOD;
float CamPoint::defaultAxisLength = CAMPOINT_DEFAULT_AXIS_LENGTH;
Point3 CamPoint::keyboardEntryPoint(0.0f, 0.0f, 0.0f);

CamPoint::CamPoint() : showAxisTripod(defaultShowAxisTripod), axisLength(defaultAxisLength) {}

void CamPoint::ResetClassDefaults() {
    defaultShowAxisTripod = CAMPOINT_DEFAULT_SHOW_TRIPOD;
    defaultAxisLength = CAMPOINT_DEFAULT_AXIS_LENGTH;
    keyboardEntryPoint = Point3(0.0f, 0.0f, 0.0f);
}

void CamPoint::GetClassName(CStr& s) { s = LoadText(IDS_CAMPOINT_DISPLAY_NAME); }

Class_ID CamPoint::ClassID() { return CAMPOINT_CLASS_ID; }

const char* CamPoint::GetObjectName() {
    // The host keeps the answer, so it lives in a buffer of its own rather
    // than in the loaders' shared one.
    static char name[LENSFIT_TEXT_SIZE];
    const char* text = LoadTextInto(name, IDS_CAMPOINT_DISPLAY_NAME);
    return text ? text : "";
}

void CamPoint::MakeUniqueNodeName(CStr& s) { s = LoadText(IDS_CAMPOINT_CLASS); }

IOResult CamPoint::Save(ISave* isave) {
    uint32_t written = 0;
    isave->StartChunk(CAMPOINT_TRIPOD_CHUNK);
    isave->Write(&showAxisTripod, CAMPOINT_VALUE_SIZE, &written);
    isave->FinishChunk();
    isave->StartChunk(CAMPOINT_AXIS_LENGTH_CHUNK);
    isave->Write(&axisLength, CAMPOINT_VALUE_SIZE, &written);
    isave->FinishChunk();
    return CHUNK_OK;
}

namespace {

// Reads one four-byte value from the open chunk. A chunk too short for it
// leaves the value as it was: the reader never reads past the chunk, and
// the part that was read is not trusted.
template <class T>
void ReadValue(ILoad* iload, T& value) {
    static_assert(sizeof(T) == CAMPOINT_VALUE_SIZE);
    T read;
    uint32_t count = 0;
    if (iload->Read(&read, CAMPOINT_VALUE_SIZE, &count) == CHUNK_OK && count == CAMPOINT_VALUE_SIZE) value = read;
}

}  // namespace

IOResult CamPoint::Load(ILoad* iload) {
    while (iload->EnterChunk() == CHUNK_OK) {
        switch (iload->CurrentChunkId()) {
            case CAMPOINT_TRIPOD_CHUNK:
                ReadValue(iload, showAxisTripod);
                break;
            case CAMPOINT_AXIS_LENGTH_CHUNK:
                ReadValue(iload, axisLength);
                break;
            default:
                break;  // unknown chunks are skipped unread
        }
        IOResult res = iload->LeaveChunk();
        if (res != CHUNK_OK) return res;
    }
    return CHUNK_OK;
}

ReferenceResult CamPoint::ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) {
    return REF_DONE;
}

TargetPointer CamPoint::Clone(ReferenceRemap& remap) {
    (void)remap;
    auto* copy = new CamPoint;
    copy->showAxisTripod = showAxisTripod;
    copy->axisLength = axisLength;
    return copy;
}

Interval CamPoint::GetValidity(SceneTime t) {
    (void)t;
    return ALL_TIME;
}

ObjectState CamPoint::Eval(SceneTime t) {
    (void)t;
    return ObjectState(this);
}

int CamPoint::CanConvertToType(Class_ID obtype) {
    (void)obtype;
    return 0;
}

Object* CamPoint::ConvertToType(SceneTime t, Class_ID obtype) {
    (void)t;
    (void)obtype;
    // CanConvertToType refuses every type, so the host never gets here.
    assert1(253, "lensfit.h");
    return nullptr;
}

BOOL CamPoint::SetValue(int i, SceneTime t, Point3& v) {
    (void)t;
    if (i != 0) return FALSE;
    keyboardEntryPoint = v;
    return TRUE;
}

BOOL CamPoint::SetValue(int i, SceneTime t, int v) {
    (void)i, (void)t, (void)v;
    return FALSE;
}

BOOL CamPoint::SetValue(int i, SceneTime t, float v) {
    (void)i, (void)t, (void)v;
    return FALSE;
}

BOOL CamPoint::GetValue(int i, SceneTime t, Point3& v, Interval& ivalid) {
    (void)t;
    (void)ivalid;
    if (i != 0) return FALSE;
    v = keyboardEntryPoint;
    return TRUE;
}

BOOL CamPoint::GetValue(int i, SceneTime t, int& v, Interval& ivalid) {
    (void)i, (void)t, (void)v, (void)ivalid;
    return FALSE;
}

BOOL CamPoint::GetValue(int i, SceneTime t, float& v, Interval& ivalid) {
    (void)i, (void)t, (void)v, (void)ivalid;
    return FALSE;
}
