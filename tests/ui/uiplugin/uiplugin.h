// The user-interface test plug-in: a utility ("UI Probe") whose rollup
// shows the last spinner or button message it received and runs a pick
// mode, and a helper object ("UI Marker") created with the mouse or from a
// keyboard-entry parameter map, drawn, hit-tested and snapped as a marker,
// and a second utility ("UI Drop Probe") that drags from a tree into a
// viewport and lists what its drag mode heard.
// Scripts drive it through the host's panels and read what it shows.
#pragma once

#include "host/zentrax.h"

extern HINSTANCE pluginInstance;
PluginClass* ProbeUtilityDesc();
PluginClass* MarkerDesc();
PluginClass* DropProbeDesc();
