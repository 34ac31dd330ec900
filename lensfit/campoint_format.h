// The CamPoint's part of a scene file: two chunks, always written in this
// order, each holding one four-byte little-endian value.
//
//   0x0100  showAxisTripod  int32, 0 or 1
//   0x0110  axisLength      IEEE-754 single precision
//
// Chunks with other identifiers are skipped on loading, so files with
// further chunks still load. Nothing of the class-wide state is saved.
#pragma once

#include <cstdint>

constexpr uint16_t CAMPOINT_TRIPOD_CHUNK = 0x0100;
constexpr uint16_t CAMPOINT_AXIS_LENGTH_CHUNK = 0x0110;
constexpr uint32_t CAMPOINT_VALUE_SIZE = 4;
