// Plug-in loading. At start-up the host loads every library of its plug-in
// folder (files ending in .dlu, .dlo, .dlx and the other .dl? extensions),
// in file-name order:
//   dlopen; register the library's resource table with winlayer (its
//   module handle is the HINSTANCE); the entry point with
//   DLL_PROCESS_ATTACH; LibVersion (a library answering another version
//   than the host's is refused, naming the file); LibNumberClasses;
//   LibClassDesc for each index; LibDescription.
// Its descriptors go into the class registry. UnloadAll calls each entry
// point with DLL_PROCESS_DETACH and dlcloses the libraries in reverse
// order, so their static objects are destroyed; the scene and the undo
// history must not hold their objects any more (see ShutdownHost).
#pragma once

#include <string>
#include <vector>

#include "host/hosttypes.h"
#include "zhost/core/status.h"

namespace zhost {

struct PluginLibrary {
    std::string path;
    std::string fileName;
    std::string description;
    void* handle = nullptr;
    HINSTANCE instance = nullptr;
    DWORD version = 0;
    int classCount = 0;
};

class PluginLoader {
public:
    ~PluginLoader();
    // Loads every plug-in library of folder; a library that fails is left
    // out and its error added to errors. Fails when folder cannot be read.
    Status LoadFolder(const std::string& folder, std::vector<Status>* errors);
    Status LoadLibrary(const std::string& path);
    void UnloadAll();
    const std::vector<PluginLibrary>& Libraries() const { return libraries; }
    // The folders LoadFolder was asked to load, in order.
    const std::vector<std::string>& Folders() const { return folders; }
    // For messages about a class no library has: "plug-in folders searched:
    // a, b" or "no plug-in folder was loaded".
    std::string FoldersSearched() const;

private:
    std::vector<PluginLibrary> libraries;
    std::vector<std::string> folders;
};

PluginLoader& ThePlugins();

// Ends a session in the order that keeps plug-in code alive while its
// objects die: undo history, scene, then the libraries.
void ShutdownHost();

}  // namespace zhost
