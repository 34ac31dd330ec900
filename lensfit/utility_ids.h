// Identities the utility works with: its own class, the CamPoint class it
// looks for in the scene, and the tag that carries a point's identifier on
// its node.
#pragma once

#include "host/geometry.h"
#include "host/hosttypes.h"

inline const Class_ID LENSFIT_UTILITY_CLASS_ID(0x66387046, 0x225851E2);
inline const Class_ID CAMPOINT_CLASS_ID_VALUE(0x50BF00B8, 0x111F34A4);

// The point-id tag: an AppData chunk keyed by the utility's class, the
// utility super class and this sub-identifier, holding one unsigned 32-bit
// pointId (little-endian). Shorter chunks count as untagged.
constexpr DWORD POINT_ID_SUB_ID = 4;
constexpr DWORD POINT_ID_LENGTH = 4;
