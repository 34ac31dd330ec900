// PathHash: the 32-bit hash that names a path's cache file.
#pragma once

#include <cstdint>
#include <string>

// h := rotate-left(h, 3) + c over the bytes of text, each byte taken as a
// signed 8-bit number, modulo 2^32.
uint32_t PathHash(const char* text);
// "%x.bmp" of the hash: "abc" gives "1bb3.bmp".
std::string CacheFileName(const char* path);
