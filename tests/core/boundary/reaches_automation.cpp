// Built only by the plugin_cannot_see_automation test, which expects it not
// to compile: the layer's test automation is the host's, a plug-in runs its
// own message loop.
#include "winlayer/automation.h"
#include "winlayer/win.h"
