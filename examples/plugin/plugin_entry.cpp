// The example library's entry point and its four exports: the host calls
// DllMain with the module handle (which loads the library's resources),
// then asks for the version, the number of classes and each class.
#include "host/zentrax.h"
#include "scene_count_ids.h"
#include "winlayer/win.h"

PluginClass* MarkerClass();
PluginClass* SceneCountClass();

namespace {

HINSTANCE moduleInstance = nullptr;

}  // namespace

HINSTANCE PluginInstance() { return moduleInstance; }

extern "C" BOOL DllMain(HINSTANCE module, DWORD, void*) {
    moduleInstance = module;
    return TRUE;
}

extern "C" const char* LibDescription() {
    static char description[256];
    if (LoadStringA(moduleInstance, IDS_LIB_DESCRIPTION, description, sizeof description) == 0) return "";
    return description;
}

extern "C" int LibNumberClasses() { return 2; }

extern "C" PluginClass* LibClassDesc(int i) {
    switch (i) {
        case 0:
            return SceneCountClass();
        case 1:
            return MarkerClass();
    }
    return nullptr;
}

extern "C" DWORD LibVersion() { return ZENTRAX_API_VERSION; }
