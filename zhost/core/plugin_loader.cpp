// Plug-in loading through the system's dynamic loader, as the host's
// contract describes it (see plugin_loader.h).
#include "zhost/core/plugin_loader.h"

#include <dirent.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <deque>

#include "host/classdesc.h"
#include "winlayer/resources.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/scene.h"
#include "zhost/core/undo.h"

namespace zhost {

namespace {

using EntryFn = BOOL (*)(HINSTANCE, DWORD, void*);
using DescriptionFn = const char* (*)();
using CountFn = int (*)();
using ClassDescFn = PluginClass* (*)(int);
using VersionFn = DWORD (*)();

// ".dlu", ".dlo", ".dlx", ... : ".dl" and one more letter.
bool IsPluginName(const std::string& name) {
    size_t n = name.size();
    return n > 4 && name.compare(n - 4, 3, ".dl") == 0 && std::isalpha(static_cast<unsigned char>(name[n - 1]));
}

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

template <class F>
F Symbol(void* handle, const char* name) {
    return reinterpret_cast<F>(dlsym(handle, name));
}

}  // namespace

PluginLoader::~PluginLoader() { UnloadAll(); }

std::string PluginLoader::FoldersSearched() const {
    if (folders.empty()) return "no plug-in folder was loaded";
    std::string text = folders.size() == 1 ? "plug-in folder searched: " : "plug-in folders searched: ";
    for (size_t i = 0; i < folders.size(); ++i) text += (i ? ", " : "") + folders[i];
    return text;
}

Status PluginLoader::LoadFolder(const std::string& folder, std::vector<Status>* errors) {
    folders.push_back(folder);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return Status::FileError(folder, std::string("cannot read the plug-in folder: ") + std::strerror(errno));
    std::vector<std::string> names;
    while (dirent* e = readdir(dir)) {
        if (IsPluginName(e->d_name)) names.push_back(e->d_name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        Status s = LoadLibrary(folder + "/" + name);
        if (!s.ok() && errors) errors->push_back(s);
    }
    return Status::Ok();
}

Status PluginLoader::LoadLibrary(const std::string& path) {
    std::string file = BaseName(path);
    for (const PluginLibrary& l : libraries) {
        if (l.fileName == file) return Status::FileError(path, "a library of that name is already loaded");
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return Status::FileError(path, std::string("cannot load: ") + (why ? why : "unknown reason"));
    }
    auto entry = Symbol<EntryFn>(handle, "DllMain");
    auto describe = Symbol<DescriptionFn>(handle, "LibDescription");
    auto count = Symbol<CountFn>(handle, "LibNumberClasses");
    auto classDesc = Symbol<ClassDescFn>(handle, "LibClassDesc");
    auto version = Symbol<VersionFn>(handle, "LibVersion");
    auto resources = Symbol<ResourceTableAccessor>(handle, ZT_RESOURCE_TABLE_SYMBOL);
    if (!describe || !count || !classDesc || !version) {
        dlclose(handle);
        return Status::FileError(
            path, "not a plug-in: LibDescription, LibNumberClasses, LibClassDesc or LibVersion is missing");
    }

    PluginLibrary lib;
    lib.path = path;
    lib.fileName = file;
    lib.handle = handle;
    // The module handle is the library's resource module; a library without
    // resources still gets a distinct handle of its own.
    // Handles outlive the library in winlayer, so the empty tables are kept.
    static std::deque<ResourceTable> emptyTables;
    const ResourceTable* table = resources ? resources() : nullptr;
    // The format comes first in every layout, so it can be read from a table
    // of any other layout; the rest of such a table must not be.
    if (table && table->format != RESOURCE_TABLE_FORMAT) {
        int format = table->format;
        dlclose(handle);
        return Status::FileError(path, "resource table format " + std::to_string(format) +
                                           ", but the host reads format " + std::to_string(RESOURCE_TABLE_FORMAT) +
                                           "; rebuild the plug-in with this host's resource compiler");
    }
    if (!table) {
        emptyTables.push_back(ResourceTable{RESOURCE_TABLE_FORMAT, "", nullptr, 0, nullptr, 0, nullptr, 0, nullptr});
        table = &emptyTables.back();
    }
    lib.instance = RegisterResourceModule(table, file.c_str());

    if (entry && !entry(lib.instance, DLL_PROCESS_ATTACH, nullptr)) {
        dlclose(handle);
        return Status::FileError(path, "its entry point refused to load");
    }
    lib.version = version();
    if (lib.version != DWORD(ZENTRAX_API_VERSION)) {
        if (entry) entry(lib.instance, DLL_PROCESS_DETACH, nullptr);
        dlclose(handle);
        return Status::FileError(path, "plug-in version " + std::to_string(lib.version) + ", but the host needs " +
                                           std::to_string(ZENTRAX_API_VERSION));
    }
    int n = count();
    Status result;
    for (int i = 0; i < n; ++i) {
        Status s = TheClassRegistry().Add(classDesc(i), file);
        if (!s.ok() && result.ok()) result = Status::FileError(path, "class " + std::to_string(i) + ": " + s.message());
    }
    lib.classCount = n;
    const char* d = describe();
    lib.description = d ? d : "";
    libraries.push_back(lib);
    return result;
}

void PluginLoader::UnloadAll() {
    while (!libraries.empty()) {
        PluginLibrary lib = libraries.back();
        libraries.pop_back();
        TheClassRegistry().RemoveLibrary(lib.fileName);
        auto entry = Symbol<EntryFn>(lib.handle, "DllMain");
        if (entry) entry(lib.instance, DLL_PROCESS_DETACH, nullptr);
        dlclose(lib.handle);
    }
}

PluginLoader& ThePlugins() {
    // The registry is made first so that it outlives the loader, whose
    // destructor unloads the libraries and takes their classes out of it.
    TheClassRegistry();
    static PluginLoader loader;
    return loader;
}

void ShutdownHost() {
    TheUndo().Clear();
    ReplaceScene(std::make_unique<Scene>());
    ThePlugins().UnloadAll();
}

}  // namespace zhost
