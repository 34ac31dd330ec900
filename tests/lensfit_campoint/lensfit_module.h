// The lensfit library as the unit tests see it: linked in, its resource
// table registered as a module and its entry point run once before the
// first test, as the host does when it loads the plug-in.
#pragma once

#include "host/zentrax.h"

// The module handle that the entry point was given.
HINSTANCE LensfitTestModule();
