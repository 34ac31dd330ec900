// The tag that carries a point's identifier on its node (the class
// identities are in class_ids.h).
#pragma once

#include "host/geometry.h"
#include "host/hosttypes.h"
#include "lensfit/class_ids.h"

// The point-id tag: an AppData chunk keyed by the utility's class, the
// utility super class and this sub-identifier, holding one unsigned 32-bit
// pointId (little-endian). Shorter chunks count as untagged.
constexpr DWORD POINT_ID_SUB_ID = 4;
constexpr DWORD POINT_ID_LENGTH = 4;
