// The utility's unit tests run on the tests' shared stand-ins (a small
// scene, its viewports and the Interface the utility is given while it is
// open). Rollups are not made: the tests drive the registry, the undo
// records, the conversions and the overlay directly.
#pragma once

#include "tests/common/fake_host.h"

// The utility under test, open on a FakeInterface; closing forgets the
// interface as end editing does, without rollups.
struct OpenUtility {
    explicit OpenUtility(class LensfitUtility& u, FakeInterface& ip);
    ~OpenUtility();
    LensfitUtility& utility;
};
