// A small helper object, "Marker", with one saved parameter: the least an
// object class needs (a class descriptor, its name and identity, saving and
// loading its chunk), written against the installed host interface only.
#include "host/zentrax.h"

namespace {

const Class_ID MARKER_CLASS_ID(0x4D41524B, 0x00000001);
constexpr uint16_t SIZE_CHUNK = 0x0100;

class Marker : public HelperObject {
public:
    float size = 5.0f;
    void GetClassName(CStr& s) override { s = "Marker"; }
    Class_ID ClassID() override { return MARKER_CLASS_ID; }
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    IOResult Save(ISave* isave) override {
        isave->StartChunk(SIZE_CHUNK);
        isave->Write(&size, sizeof size, nullptr);
        isave->FinishChunk();
        return CHUNK_OK;
    }
    IOResult Load(ILoad* iload) override {
        IOResult r;
        while ((r = iload->EnterChunk()) == CHUNK_OK) {
            if (iload->CurrentChunkId() == SIZE_CHUNK) iload->Read(&size, sizeof size, nullptr);
            if ((r = iload->LeaveChunk()) != CHUNK_OK) return r;
        }
        return CHUNK_OK;
    }
};

class MarkerDesc : public PluginClass {
public:
    int IsListed() override { return 1; }
    void* Create(BOOL) override { return new Marker; }
    const char* ClassName() override { return "Marker"; }
    SuperClassCode SuperClassID() override { return SUPER_HELPER; }
    Class_ID ClassID() override { return MARKER_CLASS_ID; }
    const char* Category() override { return "Examples"; }
};

MarkerDesc markerDesc;

}  // namespace

PluginClass* MarkerClass() { return &markerDesc; }
