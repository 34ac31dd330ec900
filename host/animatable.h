// Animatable: the root of every scene class. It names its class, carries
// AppData chunks, and is edited in the command panels.
//
// Ownership: once a data block is added with AddAppDataChunk the host owns
// it (it must come from malloc) and frees it with free() when the chunk is
// removed or the object dies. The host saves a node's chunks with the scene.
#pragma once

#include <vector>

#include "host/hosttypes.h"
#include "host/strclass.h"

struct AppDataChunk {
    Class_ID classID;
    SuperClassCode superClassID = 0;
    DWORD subID = 0;
    DWORD length = 0;
    void* data = nullptr;
};

// Flags of StartEditing and FinishEditing.
constexpr DWORD EDIT_START_CREATING = 1 << 0;
constexpr DWORD EDIT_END_REMOVE_PANELS = 1 << 0;

class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable();

    virtual void GetClassName(CStr& s) { s = "Animatable"; }
    virtual Class_ID ClassID() { return Class_ID(0, 0); }
    virtual SuperClassCode SuperClassID() = 0;
    // Destroys the object; the host calls this instead of delete.
    virtual void DeleteThis() { delete this; }

    // Command-panel editing: flags bit 0 means creating (begin) or remove
    // the user interface (end).
    virtual void StartEditing(EditInterface* ip, DWORD flags, Animatable* prev = nullptr) {
        (void)ip;
        (void)flags;
        (void)prev;
    }
    virtual void FinishEditing(EditInterface* ip, DWORD flags, Animatable* next = nullptr) {
        (void)ip;
        (void)flags;
        (void)next;
    }

    // The object's own part of a scene file, written and read in chunks.
    virtual IOResult Save(ISave* isave) {
        (void)isave;
        return CHUNK_OK;
    }
    virtual IOResult Load(ILoad* iload) {
        (void)iload;
        return CHUNK_OK;
    }

    // AppData: blocks keyed by class id, super class and sub-identifier.
    void AddAppDataChunk(Class_ID cid, SuperClassCode sid, DWORD sbid, DWORD len, void* data);
    AppDataChunk* GetAppDataChunk(Class_ID cid, SuperClassCode sid, DWORD sbid);
    BOOL RemoveAppDataChunk(Class_ID cid, SuperClassCode sid, DWORD sbid);
    void ClearAllAppData();
    // Every chunk, in the order they were added (for saving and undo).
    const std::vector<AppDataChunk>& AppDataChunks() const { return appData; }

private:
    std::vector<AppDataChunk> appData;
};
