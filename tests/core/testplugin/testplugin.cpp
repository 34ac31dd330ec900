// A small plug-in that proves the library contract: an entry point, the four
// exports, one helper class with its own chunks and class-wide data that is
// saved with the scene and reset with a file reset. It logs its life (load,
// unload, destruction of its static objects) to the file named by
// ZT_TESTPLUGIN_LOG, so a test can see what the host did.
#include <cstdio>
#include <cstdlib>

#include "host/zentrax.h"
#include "winlayer/resource_table.h"

#ifndef TEST_PLUGIN_VERSION
#define TEST_PLUGIN_VERSION ZENTRAX_API_VERSION
#endif

namespace {

void Log(const char* what) {
    const char* path = std::getenv("ZT_TESTPLUGIN_LOG");
    if (!path) return;
    if (FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "%s\n", what);
        std::fclose(f);
    }
}

const Class_ID TEST_POINT_CLASS_ID(0x7E570001, 0x7E570002);
constexpr uint16_t SIZE_CHUNK = 0x0100;
constexpr uint16_t COUNTER_CHUNK = 0x0200;

// Class-wide data, saved through the descriptor.
int classCounter = 0;

class TestPoint : public HelperObject {
public:
    float size = 1.0f;
    void GetClassName(CStr& s) override { s = "TestPoint"; }
    Class_ID ClassID() override { return TEST_POINT_CLASS_ID; }
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    IOResult Save(ISave* isave) override {
        isave->StartChunk(SIZE_CHUNK);
        isave->Write(&size, 4, nullptr);
        isave->FinishChunk();
        return CHUNK_OK;
    }
    IOResult Load(ILoad* iload) override {
        IOResult r;
        while ((r = iload->EnterChunk()) == CHUNK_OK) {
            if (iload->CurrentChunkId() == SIZE_CHUNK) iload->Read(&size, 4, nullptr);
            if ((r = iload->LeaveChunk()) != CHUNK_OK) return r;
        }
        return CHUNK_OK;
    }
};

class TestPointDesc : public PluginClass {
public:
    ~TestPointDesc() override { Log("static destroyed"); }
    int IsListed() override { return 1; }
    void* Create(BOOL) override { return new TestPoint; }
    const char* ClassName() override { return "TestPoint"; }
    SuperClassCode SuperClassID() override { return SUPER_HELPER; }
    Class_ID ClassID() override { return TEST_POINT_CLASS_ID; }
    const char* Category() override { return "Tests"; }
    void ResetClassSettings(BOOL fileReset) override {
        if (fileReset) classCounter = 0;
    }
    int NeedsToSave() override { return 1; }
    IOResult Save(ISave* isave) override {
        isave->StartChunk(COUNTER_CHUNK);
        isave->Write(&classCounter, 4, nullptr);
        isave->FinishChunk();
        return CHUNK_OK;
    }
    IOResult Load(ILoad* iload) override {
        if (iload->EnterChunk() != CHUNK_OK || iload->CurrentChunkId() != COUNTER_CHUNK) return CHUNK_ERROR;
        IOResult r = iload->Read(&classCounter, 4, nullptr);
        iload->LeaveChunk();
        return r;
    }
};

TestPointDesc testPointDesc;

}  // namespace

// Lets the tests change and read the class-wide data.
extern "C" int* TestPluginCounter() { return &classCounter; }

extern "C" BOOL DllMain(HINSTANCE, DWORD reason, void*) {
    Log(reason == DLL_PROCESS_ATTACH ? "attach" : "detach");
    return TRUE;
}
extern "C" const char* LibDescription() { return "Test plug-in"; }
extern "C" int LibNumberClasses() { return 1; }
extern "C" PluginClass* LibClassDesc(int i) { return i == 0 ? &testPointDesc : nullptr; }
extern "C" DWORD LibVersion() { return TEST_PLUGIN_VERSION; }

#ifdef TEST_PLUGIN_RESOURCE_FORMAT
// A resource table of another layout: only its format field is that of ours.
extern "C" const ResourceTable* ZtResourceTable() {
    static const ResourceTable table = {
        TEST_PLUGIN_RESOURCE_FORMAT, "testplugin.rc", nullptr, 0, nullptr, 0, nullptr, 0, nullptr};
    return &table;
}
#endif
