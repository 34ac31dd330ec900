// The dropkit library: a browser of scene and image files in the creation
// panel, whose files are dragged into the viewports. Loaded by the host as
// a plug-in with one class, "Drag".
//
// This header holds what every part of the library shares: the module
// handle, the text loader, the class descriptor and the module's objects.
// Everything runs on the host's user-interface thread except the thumbnail
// worker (thumbnail_worker.h).
#pragma once

#include "host/zentrax.h"
#include "winlayer/resource_table.h"

class BrowserSettings;
class DropTool;
class DropCommandMode;

// The library's module handle: null until the entry point has run.
HINSTANCE DropkitInstance();

// Copies string id of the library's string table into a buffer of 256
// characters and answers it, or null for a missing string. Each call has a
// buffer of its own among a few that are used in turn, so that two texts
// fetched for one message (its text and its caption) stay distinct.
constexpr int DROPKIT_TEXT_SIZE = 256;
const char* GetString(int id);

// The module's objects, made when the library loads in this order and
// destroyed in the reverse order when it unloads.
PluginClass* GetDropkitClassDesc();
DropCommandMode& TheDropCommandMode();
DropTool& TheDropTool();
BrowserSettings& CurrentSettings();

// The plug-in contract, with C linkage so the host finds the names.
extern "C" {
BOOL DllMain(HINSTANCE module, DWORD reason, void* reserved);
const char* LibDescription();
int LibNumberClasses();
PluginClass* LibClassDesc(int i);
DWORD LibVersion();
// The library's compiled resources (generated from resources/dropkit.rc).
const ResourceTable* ZtResourceTable();
}
