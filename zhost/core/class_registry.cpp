// The class registry.
#include "zhost/core/class_registry.h"

#include <algorithm>

#include "zhost/core/builtin_classes.h"
#include "zhost/core/text_format.h"

namespace zhost {

Status ClassRegistry::Add(PluginClass* desc, const std::string& library) {
    if (!desc) return Status::Error("a null class descriptor");
    // Both ids are asked of the descriptor once and stored, so lookups compare the stored values.
    ClassEntry e{desc, desc->SuperClassID(), desc->ClassID(), library};
    // Only the pair must be unique: the same class id under another super class is accepted.
    if (PluginClass* other = Find(e.superClass, e.classID)) {
        const char* name = other->ClassName();
        return Status::Error("class " + FormatClassID(e.classID) + " of super class " + FormatHex(e.superClass) +
                             " is already registered as \"" + (name ? name : "") + "\"");
    }
    entries.push_back(e);
    return Status::Ok();
}

// Must run while the library is still loaded, before its descriptors go away. The remaining
// entries keep their order; passing "" would remove the host's own classes.
void ClassRegistry::RemoveLibrary(const std::string& library) {
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [&](const ClassEntry& e) { return e.library == library; }),
        entries.end());
}

PluginClass* ClassRegistry::Find(SuperClassCode superClass, Class_ID classID) const {
    for (const ClassEntry& e : entries) {
        if (e.superClass == superClass && e.classID == classID) return e.desc;
    }
    return nullptr;
}

// Add does not check names for duplicates, so the earliest registered class of that name wins.
// Descriptors without a name are passed over.
PluginClass* ClassRegistry::FindByName(const std::string& className) const {
    for (const ClassEntry& e : entries) {
        const char* name = e.desc->ClassName();
        if (name && className == name) return e.desc;
    }
    return nullptr;
}

// The untyped result has to be cast according to the super class; MakesNodeObjects tells whether
// it may be taken for an Object.
void* ClassRegistry::CreateInstance(SuperClassCode superClass, Class_ID classID, bool loading) const {
    PluginClass* d = Find(superClass, classID);
    return d ? d->Create(loading ? TRUE : FALSE) : nullptr;
}

void ClassRegistry::ResetAll(bool fileReset) const {
    // A descriptor must not add or remove classes from within this call, as that would invalidate
    // the running loop.
    for (const ClassEntry& e : entries) e.desc->ResetClassSettings(fileReset ? TRUE : FALSE);
}

bool MakesNodeObjects(SuperClassCode superClass) {
    switch (superClass) {
        case SUPER_UTILITY:
        case SUPER_MATERIAL:
        case SUPER_TEXTURE:
        case SUPER_COORDINATES:
        case SUPER_MODIFIER:
        case SUPER_NODE:
            return false;
        // A super class not listed above, including one unknown to the host, counts as making node
        // objects.
        default:
            return true;
    }
}

ClassRegistry& TheClassRegistry() {
    // Built once, on the first call, with the host's classes added before anyone can see the
    // registry; that keeps them ahead of the plug-ins'. BuiltinClassDescs must not call back into
    // this function while it runs.
    static ClassRegistry registry = [] {
        ClassRegistry r;
        for (PluginClass* d : BuiltinClassDescs()) r.Add(d, "");
        return r;
    }();
    return registry;
}

}  // namespace zhost
