// The lensfit library's entry point, its four exports and its text loaders.
//
// Implements: the entry point (module handle, one-time control set-up),
// LibDescription, LibNumberClasses, LibClassDesc, LibVersion, LoadText and
// LoadCaption. The class descriptors are in class_descriptors.cpp, the
// utility in lensfit_utility.cpp, the CamPoint in campoint*.cpp.
#include "lensfit/lensfit.h"

#include "resources/lensfit_ids.h"

namespace {

HINSTANCE moduleInstance = nullptr;
bool controlsInitialised = false;

// Each loader has its own buffer so that a message and its caption can be
// held together.
char textBuffer[LENSFIT_TEXT_SIZE];
char captionBuffer[LENSFIT_TEXT_SIZE];

}  // namespace

const char* LoadTextInto(char* buffer, int id) {
    if (!moduleInstance) return nullptr;
    if (LoadStringA(moduleInstance, UINT(id), buffer, LENSFIT_TEXT_SIZE) == 0) return nullptr;
    return buffer;
}

HINSTANCE LensfitInstance() { return moduleInstance; }

const char* LoadText(int id) { return LoadTextInto(textBuffer, id); }

const char* LoadCaption(int id) { return LoadTextInto(captionBuffer, id); }

extern "C" {

BOOL DllMain(HINSTANCE module, DWORD reason, void* reserved) {
    (void)reason;
    (void)reserved;
    // Stored on every call: the handle is the same for the library's life.
    moduleInstance = module;
    if (!controlsInitialised) {
        controlsInitialised = true;
        InitCustomControls(module);
        InitCommonControls();
    }
    return TRUE;
}

const char* LibDescription() {
    static char description[LENSFIT_TEXT_SIZE];
    return LoadTextInto(description, IDS_LIB_DESCRIPTION);
}

int LibNumberClasses() { return 2; }

PluginClass* LibClassDesc(int i) {
    switch (i) {
        case 0:
            return GetLensfitUtilityDesc();
        case 1:
            return GetCamPointDesc();
        default:
            return nullptr;
    }
}

DWORD LibVersion() { return ZENTRAX_API_VERSION; }

}  // extern "C"
