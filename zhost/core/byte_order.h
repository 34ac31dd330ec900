// Little-endian numbers in the bytes of a scene file.
#pragma once

#include <bit>
#include <cstdint>

namespace zhost {

inline uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The float whose bit pattern the four bytes hold.
inline float F32(const uint8_t* p) { return std::bit_cast<float>(U32(p)); }

}  // namespace zhost
