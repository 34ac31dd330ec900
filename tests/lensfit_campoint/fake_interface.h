// The CamPoint's rollup and keyboard-entry tests run on the tests' shared
// Interface, which makes rollup pages as real dialogs and records the calls
// a CamPoint makes.
#pragma once

#include "tests/common/fake_host.h"
