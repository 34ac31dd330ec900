// The CamPoint tests' stand-ins for a viewport, its graphics window and a
// scene node are the tests' shared ones.
#pragma once

#include "tests/common/host_doubles.h"
