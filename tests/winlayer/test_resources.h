// The test resource module compiled from data/panel.rc.
#pragma once

#include "winlayer/win.h"

extern "C" const ResourceTable* ZtResourceTable();

namespace wltest {
inline HINSTANCE PanelModule() { return RegisterResourceModule(ZtResourceTable(), "panel"); }
}  // namespace wltest
