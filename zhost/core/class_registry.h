// The class registry: every class descriptor the host knows, by super class
// and class id, in registration order: the host's own classes first (camera,
// box, light), then each plug-in library's in the order it offers them.
//
// Ownership: descriptors are not owned; a plug-in's stay valid until its
// library is unloaded, which removes them first.
#pragma once

#include <string>
#include <vector>

#include "host/classdesc.h"
#include "zhost/core/status.h"

namespace zhost {

struct ClassEntry {
    PluginClass* desc = nullptr;
    SuperClassCode superClass = 0;
    Class_ID classID;
    std::string library;  // file name of the plug-in, "" for the host's own
};

class ClassRegistry {
public:
    // Refuses a null descriptor and a pair that is already registered.
    Status Add(PluginClass* desc, const std::string& library);
    // Removes every descriptor of that library.
    void RemoveLibrary(const std::string& library);

    PluginClass* Find(SuperClassCode superClass, Class_ID classID) const;
    // Matched by class name, case-sensitive, or null.
    PluginClass* FindByName(const std::string& className) const;
    const std::vector<ClassEntry>& Entries() const { return entries; }

    // A new object through the descriptor of the pair (owned by the caller,
    // destroyed with DeleteThis), or null for unknown classes.
    void* CreateInstance(SuperClassCode superClass, Class_ID classID, bool loading = false) const;
    // Calls ResetClassSettings(fileReset) on every descriptor.
    void ResetAll(bool fileReset) const;

private:
    std::vector<ClassEntry> entries;
};

// Whether the classes of a super class make objects a node can carry (all
// but utilities, materials, textures, coordinate generators, modifiers and
// nodes): only theirs may be taken for an Object.
bool MakesNodeObjects(SuperClassCode superClass);

// The host's registry, with the host's own classes in it.
ClassRegistry& TheClassRegistry();

}  // namespace zhost
