// Entry point and exports of the user-interface test plug-in.
#include "uiplugin.h"

HINSTANCE pluginInstance = nullptr;

extern "C" BOOL DllMain(HINSTANCE module, DWORD reason, void*) {
    // Runs for every reason code, thread notifications included, so the handle is stored again
    // with the same value; the controls are set up at process attach alone.
    pluginInstance = module;
    if (reason == DLL_PROCESS_ATTACH) InitCustomControls(module);
    return TRUE;
}

extern "C" const char* LibDescription() { return "UIPLUGIN.DLU: panels, modes and viewports under test"; }
// Must match the cases below: valid indices are 0 to 2.
extern "C" int LibNumberClasses() { return 3; }
extern "C" PluginClass* LibClassDesc(int i) {
    switch (i) {
        case 0:
            return ProbeUtilityDesc();
        case 1:
            return MarkerDesc();
        case 2:
            return DropProbeDesc();
        default:
            return nullptr;
    }
}
extern "C" DWORD LibVersion() { return ZENTRAX_API_VERSION; }
