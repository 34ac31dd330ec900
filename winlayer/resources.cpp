// Resource modules and what loads from them: strings, dialog templates,
// cursors and bitmaps (made as drawing objects, bitmaps.cpp).
#include "winlayer/resources.h"

#include "winlayer/automation.h"
#include "winlayer/errors.h"
#include "winlayer/image_codec.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace winlayer;

namespace {

// Keeps the registered resource tables and serves strings, dialog templates, version data, cursors
// and bitmaps from them by integer id. A module is registered first, and the handle this gives is
// passed to the later lookups. Module and cursor handles are the addresses of records held in one
// registry behind one mutex. Nothing here removes a record, so a handle stays valid once given.
// Cursors are cached in the registry, while a bitmap is decoded again on each load.
struct Module {
    const ResourceTable* table;
    std::string name;
};

struct CursorRecord {
    std::string name;
    // Empty for a system cursor, which has only a name.
    std::string picture;  // a module's cursor: its PNG bytes
};

struct Registry {
    std::mutex mutex;
    // Held by pointer so that a record keeps its address, and so its handle, when the vector
    // grows.
    std::vector<std::unique_ptr<Module>> modules;
    // Keyed by module handle and id; the handle is null for system cursors.
    std::map<std::pair<const void*, int>, std::unique_ptr<CursorRecord>> cursors;
    HCURSOR current = nullptr;
};

Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

// Under the registry lock.
const Module* FindModule(Registry& r, HINSTANCE instance) {
    // The handle is only compared, never followed, so an unknown or null one gives null.
    for (auto& m : r.modules)
        if (reinterpret_cast<HINSTANCE>(m.get()) == instance) return m.get();
    return nullptr;
}

const ImageResource* FindImage(const ResourceTable* table, ImageKind kind, int id) {
    if (!table) return nullptr;
    // Ids are unique only within a kind: a bitmap and a cursor may share a number, so both must
    // match.
    for (int i = 0; i < table->imageCount; ++i)
        if (table->images[i].kind == kind && table->images[i].id == id) return &table->images[i];
    return nullptr;
}

struct SystemCursor {
    int id;
    const char* name;
};
constexpr SystemCursor kSystemCursors[] = {{32512, "arrow"}, {32513, "ibeam"},   {32514, "wait"},
                                           {32515, "cross"}, {32516, "uparrow"}, {32646, "sizeall"},
                                           {32648, "no"},    {32649, "hand"},    {32650, "appstarting"}};

}  // namespace

HINSTANCE RegisterResourceModule(const ResourceTable* table, const char* moduleName) {
    if (!table) return nullptr;
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Registering a table again gives the same handle and keeps the first name.
    for (auto& m : r.modules)
        if (m->table == table) return reinterpret_cast<HINSTANCE>(m.get());
    r.modules.push_back(std::make_unique<Module>(Module{table, moduleName ? moduleName : ""}));
    return reinterpret_cast<HINSTANCE>(r.modules.back().get());
}

const ResourceTable* ModuleResources(HINSTANCE instance) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    const Module* m = FindModule(r, instance);
    return m ? m->table : nullptr;
}

const char* ModuleName(HINSTANCE instance) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    const Module* m = FindModule(r, instance);
    // The text belongs to the module's record, whose name is not changed after registration, so
    // the pointer stays good after the lock is released.
    return m ? m->name.c_str() : "";
}

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, LPCSTR name) {
    const ResourceTable* table = ModuleResources(instance);
    // Templates are found by integer id only; a name given as a string fails like an unknown id.
    if (!table || !IS_INTRESOURCE(name)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    int id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    for (int i = 0; i < table->dialogCount; ++i)
        if (table->dialogs[i].id == id) return &table->dialogs[i];
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

const VersionResource* ModuleVersion(HINSTANCE instance) {
    const ResourceTable* table = ModuleResources(instance);
    return table ? table->version : nullptr;
}

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Ends the buffer before the lookup, so a failed load leaves an empty string in it.
    buffer[0] = 0;
    const ResourceTable* table = ModuleResources(instance);
    if (!table) return 0;
    for (int i = 0; i < table->stringCount; ++i) {
        if (table->strings[i].id != id) continue;
        const char* text = table->strings[i].text ? table->strings[i].text : "";
        // Leaves room for the NUL: "hello" into a buffer of 4 stores "hel" and answers 3.
        int n = std::min<int>(static_cast<int>(std::strlen(text)), size - 1);
        std::memcpy(buffer, text, n);
        buffer[n] = 0;
        return n;
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (!IS_INTRESOURCE(name)) return nullptr;
    int id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::string label;
    // A null instance asks for a system cursor; otherwise the module must have a cursor image with
    // this id.
    if (!instance) {
        for (const SystemCursor& c : kSystemCursors)
            if (c.id == id) label = c.name;
    } else if (const Module* m = FindModule(r, instance); m && FindImage(m->table, ImageKind::Cursor, id)) {
        // Cursor 7 of a module named "tools" is labelled "tools:7".
        label = m->name + ":" + std::to_string(id);
    }
    // Checked before the cache is touched, because indexing the map below would add an empty slot
    // for an unknown id.
    if (label.empty()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // A second load of the same cursor finds the slot filled and answers the same handle.
    auto& slot = r.cursors[{instance, id}];
    if (!slot) {
        slot = std::make_unique<CursorRecord>(CursorRecord{label, ""});
        // Copied: the record outlives the module's table.
        if (const Module* m = instance ? FindModule(r, instance) : nullptr)
            if (const ImageResource* image = FindImage(m->table, ImageKind::Cursor, id))
                slot->picture.assign(reinterpret_cast<const char*>(image->bytes), image->size);
    }
    return reinterpret_cast<HCURSOR>(slot.get());
}

HCURSOR SetCursor(HCURSOR cursor) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    HCURSOR previous = r.current;
    // The handle is stored as given, without a lookup; null means no cursor.
    r.current = cursor;
    return previous;
}

HCURSOR GetCursor() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.current;
}

const char* CursorName(HCURSOR cursor) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Searches by address, so a null or foreign handle matches no record and falls through to the
    // empty answer.
    for (auto& [key, record] : r.cursors)
        if (reinterpret_cast<HCURSOR>(record.get()) == cursor) return record->name.c_str();
    return "";
}

std::string CursorPicture(HCURSOR cursor) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // The bytes are answered as a copy, which the caller may keep.
    for (auto& [key, record] : r.cursors)
        if (reinterpret_cast<HCURSOR>(record.get()) == cursor) return record->picture;
    return "";
}

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    if (!IS_INTRESOURCE(name)) return nullptr;
    int id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    const ImageResource* image;
    {
        // The lock covers only the lookup; decoding runs outside it so that other threads are not
        // held up. The image still points into the module's table, which must stay loaded until
        // decoding ends.
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        const Module* m = FindModule(r, instance);
        image = m ? FindImage(m->table, ImageKind::Bitmap, id) : nullptr;
    }
    if (!image) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    DecodedImage decoded;
    // DecodeImage answers a message, and an empty one means success.
    if (!DecodeImage(image->bytes, image->size, decoded).empty()) return nullptr;
    return CreateBitmapFromPixels(decoded.width, decoded.height, decoded.pixels.data());
}
