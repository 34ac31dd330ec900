// The lensfit library: a camera-matching utility and its CamPoint control
// points, loaded by the host as a plug-in.
//
// This header holds what every part of the library shares: the module
// handle, the two text loaders and the class descriptors. The exports of
// the plug-in contract are declared in host/classdesc.h and defined in
// lensfit.cpp. Everything runs on the host's user-interface thread.
#pragma once

#include "host/zentrax.h"
#include "winlayer/resource_table.h"

// The library's module handle: null until the entry point has run.
HINSTANCE LensfitInstance();

// Copies string id of the library's string table into a buffer of 256
// characters that the loader owns and answers it; null while the module
// handle is unknown or when the string is missing or empty. Each call
// overwrites the previous text of the same loader. LoadCaption has a buffer
// of its own, so a message text and its title can be held at once.
const char* LoadText(int id);
const char* LoadCaption(int id);
// The same into a caller's buffer of LENSFIT_TEXT_SIZE characters, for
// texts that the host keeps (class names, the category).
constexpr int LENSFIT_TEXT_SIZE = 256;
const char* LoadTextInto(char* buffer, int id);

// The two class descriptors, static objects that live as long as the library.
PluginClass* GetLensfitUtilityDesc();
PluginClass* GetCamPointDesc();

// The plug-in contract, with C linkage so the host finds the names.
extern "C" {
BOOL DllMain(HINSTANCE module, DWORD reason, void* reserved);
const char* LibDescription();
int LibNumberClasses();
PluginClass* LibClassDesc(int i);
DWORD LibVersion();
// The library's compiled resources (generated from resources/lensfit.rc).
const ResourceTable* ZtResourceTable();
}
