// Layout of a scene file (.ztx).
//
// A file is a run of chunks. Each chunk is a 6-byte header, then its data:
//
//   offset 0  uint16  chunk id
//   offset 2  uint32  length of the data that follows (header excluded)
//
// All numbers are little-endian, floats IEEE single precision. A chunk's
// data is either bytes or a run of nested chunks, as its id says; a nested
// chunk never reaches past its parent's end. The top level of a file is:
//
//   FILE_HEADER    12 bytes: magic "ZTXS", format version, host version
//   SCENE_INFO      4 bytes: current time (int32)
//   NODES          nested:
//     NODE_COUNT     4 bytes: number of NODE chunks that follow
//     NODE ...       nested, in depth-first order, a parent before its children:
//       NODE_INFO      12 bytes: parent (uint32, 0 the root, else the 1-based
//                      position of an earlier NODE), flags (NODE_FLAG_*),
//                      selection order (uint32, 0 unselected, else 1-based)
//       NODE_NAME      the name's bytes, no terminator
//       NODE_TM        48 bytes: local transform, rows 0..3, 3 floats each
//       NODE_APPDATA   (optional, repeated) 16 bytes of key, then the data:
//                      class id a, class id b, super class, sub-id (uint32s)
//       NODE_OBJECT    (optional) nested:
//         OBJECT_CLASS   12 bytes: super class, class id a, class id b
//         OBJECT_DATA    nested: the object's own chunks (its Save)
//   CLASS_DATA     nested: one CLASS_ENTRY per descriptor that needs to save:
//     CLASS_ENTRY    nested:
//       OBJECT_CLASS   12 bytes, as above
//       OBJECT_DATA    nested: the descriptor's own chunks (its Save)
//   FILE_END       0 bytes: the last chunk, so a cut-off file is seen as one
//
// Readers skip chunks they do not know at any level, so later versions can
// add chunks. Limits below make absurd files fail cleanly.
#pragma once

#include <cstdint>

namespace zhost::scenefile {

constexpr uint32_t HEADER_SIZE = 6;

constexpr uint16_t FILE_HEADER = 0x5A00;
constexpr uint16_t SCENE_INFO = 0x5A01;
constexpr uint16_t NODES = 0x5A10;
constexpr uint16_t NODE_COUNT = 0x5A11;
constexpr uint16_t NODE = 0x5A12;
constexpr uint16_t NODE_INFO = 0x5A13;
constexpr uint16_t NODE_NAME = 0x5A14;
constexpr uint16_t NODE_TM = 0x5A15;
constexpr uint16_t NODE_APPDATA = 0x5A16;
constexpr uint16_t NODE_OBJECT = 0x5A17;
constexpr uint16_t OBJECT_CLASS = 0x5A18;
constexpr uint16_t OBJECT_DATA = 0x5A19;
constexpr uint16_t CLASS_DATA = 0x5A20;
constexpr uint16_t CLASS_ENTRY = 0x5A21;
constexpr uint16_t FILE_END = 0x5AFF;

constexpr char MAGIC[4] = {'Z', 'T', 'X', 'S'};
constexpr uint32_t FORMAT_VERSION = 1;

constexpr uint32_t FILE_HEADER_SIZE = 12;
constexpr uint32_t SCENE_INFO_SIZE = 4;
constexpr uint32_t NODE_INFO_SIZE = 12;
constexpr uint32_t NODE_TM_SIZE = 48;
constexpr uint32_t APPDATA_KEY_SIZE = 16;
constexpr uint32_t OBJECT_CLASS_SIZE = 12;

constexpr uint32_t NODE_FLAG_FROZEN = 1 << 0;

// Nesting deeper than this, more nodes than this, or longer names are
// refused as damage rather than trusted.
constexpr int MAX_DEPTH = 32;
constexpr uint32_t MAX_NODES = 1000000;
constexpr uint32_t MAX_NAME = 4096;

}  // namespace zhost::scenefile
