// Animatable: AppData chunks. The host owns each data block from the moment
// it is added and frees it with free() when the chunk is replaced, removed
// or the object dies.
#include "host/animatable.h"

#include <cstdlib>

namespace {

bool SameKey(const AppDataChunk& c, Class_ID cid, SuperClassCode sid, DWORD sbid) {
    return c.classID == cid && c.superClassID == sid && c.subID == sbid;
}

}  // namespace

Animatable::~Animatable() { ClearAllAppData(); }

void Animatable::AddAppDataChunk(Class_ID cid, SuperClassCode sid, DWORD sbid, DWORD len, void* data) {
    // One chunk per key: a second add replaces the first.
    for (AppDataChunk& c : appData) {
        if (SameKey(c, cid, sid, sbid)) {
            if (c.data != data) std::free(c.data);
            c.length = len;
            c.data = data;
            return;
        }
    }
    appData.push_back(AppDataChunk{cid, sid, sbid, len, data});
}

AppDataChunk* Animatable::GetAppDataChunk(Class_ID cid, SuperClassCode sid, DWORD sbid) {
    for (AppDataChunk& c : appData) {
        if (SameKey(c, cid, sid, sbid)) return &c;
    }
    return nullptr;
}

BOOL Animatable::RemoveAppDataChunk(Class_ID cid, SuperClassCode sid, DWORD sbid) {
    for (auto it = appData.begin(); it != appData.end(); ++it) {
        if (SameKey(*it, cid, sid, sbid)) {
            std::free(it->data);
            appData.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

void Animatable::ClearAllAppData() {
    for (AppDataChunk& c : appData) std::free(c.data);
    appData.clear();
}
