// Built only by the core_plugin_boundary test, which expects it not to compile:
// a plug-in sees host/ and the layer's public headers, never zhost/.
#include "host/zentrax.h"
#include "zhost/core/scene.h"
