// The class identities of the library's two classes, each written once: the
// utility's (also the key of the point-id tag on a node) and CamPoint's,
// which the class descriptors answer and the registry looks for in a scene.
#pragma once

#include "host/geometry.h"

inline const Class_ID LENSFIT_UTILITY_CLASS_ID(0x66387046, 0x225851E2);
inline const Class_ID CAMPOINT_CLASS_ID(0x50BF00B8, 0x111F34A4);
