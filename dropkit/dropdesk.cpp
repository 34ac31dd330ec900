// The dropkit library's entry point, its four exports, its text loader and
// its module-wide objects.
//
// Implements: the entry point (module handle, one-time control set-up),
// LibDescription, LibNumberClasses, LibClassDesc, LibVersion, GetString.
// The class descriptor is in class_descriptor.cpp, the panel in
// browser_panel.cpp, the tree in tree_build.cpp, pictures in
// thumbnail_cache.cpp and the worker in thumbnail_worker.cpp.
#include "dropkit/dropdesk.h"

#include "dropkit/browser_settings.h"
#include "dropkit/browser_state.h"
#include "dropkit/drop_tool.h"
#include "resources/dropkit_ids.h"

namespace {

HINSTANCE moduleInstance = nullptr;
bool controlsInitialised = false;

// Made in this order when the library loads, destroyed in the reverse.
DropCommandMode dropCommandMode;
DropTool dropTool;
BrowserSettings currentSettings;
BrowserState browserState;

}  // namespace

HINSTANCE DropkitInstance() { return moduleInstance; }

DropCommandMode& TheDropCommandMode() { return dropCommandMode; }
DropTool& TheDropTool() { return dropTool; }
BrowserSettings& CurrentSettings() { return currentSettings; }
BrowserState& TheBrowser() { return browserState; }

const char* GetString(int id) {
    // Used in turn, so that a message and its caption fetched one after the
    // other stay distinct.
    static char buffers[4][DROPKIT_TEXT_SIZE];
    static int next = 0;
    if (!moduleInstance) return nullptr;
    char* buffer = buffers[next];
    next = (next + 1) % 4;
    if (LoadStringA(moduleInstance, UINT(id), buffer, DROPKIT_TEXT_SIZE) == 0) return nullptr;
    return buffer;
}

extern "C" {

BOOL DllMain(HINSTANCE module, DWORD reason, void* reserved) {
    (void)reason;
    (void)reserved;
    moduleInstance = module;
    if (!controlsInitialised) {
        controlsInitialised = true;
        InitCustomControls(module);
        InitCommonControls();
    }
    return TRUE;
}

const char* LibDescription() {
    static char description[DROPKIT_TEXT_SIZE];
    if (!moduleInstance || LoadStringA(moduleInstance, IDS_DROPKIT_DESCRIPTION, description, sizeof description) == 0)
        return nullptr;
    return description;
}

int LibNumberClasses() { return GetZENTRAXVersion() >= 120 ? 1 : 0; }

PluginClass* LibClassDesc(int i) { return i == 0 ? GetDropkitClassDesc() : nullptr; }

DWORD LibVersion() { return 120; }

}  // extern "C"
