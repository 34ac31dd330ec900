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
//   MATERIALS      (optional, before NODES) nested: the materials the nodes
//                  carry and the textures those show, each list numbered
//                  from 1 in the order written:
//     TEXTURE ...    nested, one per texture:
//       TEXTURE_NAME   the name's bytes, no terminator
//       TEXTURE_MAP    the map file name's bytes as given, no terminator
//       TEXTURE_COORDINATES  52 bytes: the 13 values of its coordinate
//                      generator in their fixed order, each as its raw
//                      32-bit pattern (host/material.h)
//     MATERIAL ...   nested, one per material, after the textures it shows:
//       MATERIAL_INFO  12 bytes: flags (MATERIAL_... bits), displayed slot
//                      (uint32, 0 none, else the 1-based slot holding the
//                      displayed texture), displayed texture (uint32, 0
//                      unless the displayed texture is in no slot, then its
//                      1-based TEXTURE number); at most one of the two is
//                      nonzero
//       MATERIAL_NAME  the name's bytes, no terminator
//       MATERIAL_COLOUR 12 bytes: red, green, blue (floats)
//       MATERIAL_SLOTS 16 bytes: for each of the 4 slots the 1-based
//                      TEXTURE number it holds, or 0 for an empty slot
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
//       NODE_MATERIAL  (optional) 4 bytes: the 1-based MATERIAL number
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
constexpr uint16_t NODE_MATERIAL = 0x5A1A;
constexpr uint16_t CLASS_DATA = 0x5A20;
constexpr uint16_t CLASS_ENTRY = 0x5A21;
constexpr uint16_t MATERIALS = 0x5A30;
constexpr uint16_t TEXTURE = 0x5A31;
constexpr uint16_t TEXTURE_NAME = 0x5A32;
constexpr uint16_t TEXTURE_MAP = 0x5A33;
constexpr uint16_t TEXTURE_COORDINATES = 0x5A34;
constexpr uint16_t MATERIAL = 0x5A35;
constexpr uint16_t MATERIAL_INFO = 0x5A36;
constexpr uint16_t MATERIAL_NAME = 0x5A37;
constexpr uint16_t MATERIAL_COLOUR = 0x5A38;
constexpr uint16_t MATERIAL_SLOTS = 0x5A39;
constexpr uint16_t FILE_END = 0x5AFF;

constexpr char MAGIC[4] = {'Z', 'T', 'X', 'S'};
constexpr uint32_t FORMAT_VERSION = 1;

constexpr uint32_t FILE_HEADER_SIZE = 12;
constexpr uint32_t SCENE_INFO_SIZE = 4;
constexpr uint32_t NODE_INFO_SIZE = 12;
constexpr uint32_t NODE_TM_SIZE = 48;
constexpr uint32_t APPDATA_KEY_SIZE = 16;
constexpr uint32_t OBJECT_CLASS_SIZE = 12;
constexpr uint32_t NODE_MATERIAL_SIZE = 4;
constexpr uint32_t TEXTURE_COORDINATES_SIZE = 52;
constexpr uint32_t MATERIAL_INFO_SIZE = 12;
constexpr uint32_t MATERIAL_COLOUR_SIZE = 12;
constexpr uint32_t MATERIAL_SLOT_COUNT = 4;
constexpr uint32_t MATERIAL_SLOTS_SIZE = 4 * MATERIAL_SLOT_COUNT;

constexpr uint32_t NODE_FLAG_FROZEN = 1 << 0;

// Nesting deeper than this, more nodes, materials or textures than this, or
// longer names (node, material and texture names, map file names) are
// refused as damage rather than trusted. Every node may carry its own
// material, and each material show a texture beside its slots.
constexpr int MAX_DEPTH = 32;
constexpr uint32_t MAX_NODES = 1000000;
constexpr uint32_t MAX_MATERIALS = MAX_NODES;
constexpr uint32_t MAX_TEXTURES = (MATERIAL_SLOT_COUNT + 1) * MAX_MATERIALS;
constexpr uint32_t MAX_NAME = 4096;

}  // namespace zhost::scenefile
