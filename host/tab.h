// Tab<T>: the host's growable array of plain values (pointers, small
// records). Storage is grown and shrunk through the host's utility library
// (TBInsertAt, TBDelete, zfree); indexing out of range calls assert1.
#pragma once

#include <cstring>
#include <type_traits>

#include "host/assert1.h"

// Raw storage of a Tab: count, room and the elements.
struct TabHeader {
    int count = 0;
    int room = 0;
    void* data = nullptr;
};

// Inserts num elements of size bytes at index at (copying from el when it is
// not null, else zero-filling) and answers at, or -1 when at is out of range.
// reserve asks for that many more slots of room when the array grows.
int TBInsertAt(TabHeader& t, int size, int at, int num, const void* el, int reserve);
// Removes num elements from start on; answers the new count.
int TBDelete(TabHeader& t, int size, int start, int num);
void zfree(void* p);

template <class T>
class Tab {
    static_assert(std::is_trivially_copyable_v<T>, "Tab holds plain values");

public:
    Tab() = default;
    Tab(const Tab& o) { *this = o; }
    Tab& operator=(const Tab& o) {
        if (this != &o) {
            ZeroCount();
            if (o.h.count) TBInsertAt(h, sizeof(T), 0, o.h.count, o.h.data, 0);
        }
        return *this;
    }
    ~Tab() { zfree(h.data); }

    int Count() const { return h.count; }
    void ZeroCount() { h.count = 0; }
    void SetCount(int n) {
        if (n > h.count)
            TBInsertAt(h, sizeof(T), h.count, n - h.count, nullptr, 0);
        else if (n >= 0)
            h.count = n;
    }
    T* Addr(int i) const {
        if (i < 0 || i >= h.count) {
            assert1(__LINE__, __FILE__);
            return nullptr;
        }
        return static_cast<T*>(h.data) + i;
    }
    T& operator[](int i) const { return *Addr(i); }

    int Insert(int at, int num, const T* el) { return TBInsertAt(h, sizeof(T), at, num, el, 0); }
    int Append(int num, const T* el, int reserve = 0) { return TBInsertAt(h, sizeof(T), h.count, num, el, reserve); }
    int Delete(int start, int num) { return TBDelete(h, sizeof(T), start, num); }
    void Resize(int room) {
        if (room > h.room) {
            int n = h.count;
            TBInsertAt(h, sizeof(T), n, 0, nullptr, room - n);
        }
    }
    void Shrink() {}

private:
    TabHeader h;
};
