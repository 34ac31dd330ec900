// PathHash and the cache file name it gives.
#include "dropkit/path_hash.h"

#include <cstdio>

uint32_t PathHash(const char* text) {
    uint32_t h = 0;
    for (const char* p = text; *p; ++p) {
        // Bytes 0x80 to 0xFF count as negative, as a signed char does.
        int32_t c = static_cast<int8_t>(static_cast<unsigned char>(*p));
        h = ((h << 3) | (h >> 29)) + static_cast<uint32_t>(c);
    }
    return h;
}

std::string CacheFileName(const char* path) {
    char name[16];
    std::snprintf(name, sizeof name, "%x.bmp", PathHash(path));
    return name;
}
