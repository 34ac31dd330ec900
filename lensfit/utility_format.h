// The utility's part of a scene file: two chunks written through its class
// descriptor. All numbers little-endian, floats IEEE single precision.
//
//   0x0100 header, exactly 12 bytes:
//     0  nextPointId   unsigned 32
//     4  iterations    signed 32
//     8  optionFlags   32-bit flag word
//   0x0110 points, 28 bytes per entry in registry order (may hold none):
//     0  screenX       float
//     4  screenY       float
//     8  active        signed 32
//     12 pointId       unsigned 32
//     16 reserved      12 bytes, written as zeros, ignored when read
//
// A points chunk whose length is not a multiple of 28 loses the remainder.
#pragma once

#include <cstdint>
#include <cstring>

constexpr uint16_t UTILITY_HEADER_CHUNK = 0x0100;
constexpr uint16_t UTILITY_POINTS_CHUNK = 0x0110;
constexpr uint32_t UTILITY_HEADER_SIZE = 12;
constexpr uint32_t UTILITY_POINT_RECORD_SIZE = 28;

inline void PutU32(unsigned char* b, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[k] = static_cast<unsigned char>(v >> (8 * k));
}
inline uint32_t GetU32(const unsigned char* b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
inline void PutF32(unsigned char* b, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(b, v);
}
inline float GetF32(const unsigned char* b) {
    uint32_t v = GetU32(b);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}
