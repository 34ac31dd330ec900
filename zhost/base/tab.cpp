// Storage of the host's growable array. Elements are plain bytes moved with
// memmove; the room grows geometrically so that appending one at a time
// stays linear.
#include <cstdlib>
#include <cstring>

#include "host/tab.h"

namespace {

bool Grow(TabHeader& t, int size, int need) {
    int room = t.room + t.room / 2;
    if (room < need) room = need;
    void* p = std::realloc(t.data, size_t(room) * size_t(size));
    if (!p) return false;
    t.data = p;
    t.room = room;
    return true;
}

}  // namespace

int TBInsertAt(TabHeader& t, int size, int at, int num, const void* el, int reserve) {
    if (at < 0 || at > t.count || num < 0 || reserve < 0) return -1;
    // reserve asks for that much room beyond the new count, so a caller can
    // make room without inserting anything (num = 0).
    int need = t.count + num + reserve;
    if (need > t.room && !Grow(t, size, need)) return -1;
    if (num == 0) return at;
    char* base = static_cast<char*>(t.data);
    std::memmove(base + size_t(at + num) * size, base + size_t(at) * size, size_t(t.count - at) * size);
    if (el)
        std::memcpy(base + size_t(at) * size, el, size_t(num) * size);
    else
        std::memset(base + size_t(at) * size, 0, size_t(num) * size);
    t.count += num;
    return at;
}

int TBDelete(TabHeader& t, int size, int start, int num) {
    if (start < 0 || start >= t.count || num <= 0) return t.count;
    if (num > t.count - start) num = t.count - start;
    char* base = static_cast<char*>(t.data);
    std::memmove(base + size_t(start) * size, base + size_t(start + num) * size, size_t(t.count - start - num) * size);
    t.count -= num;
    return t.count;
}

void zfree(void* p) { std::free(p); }
