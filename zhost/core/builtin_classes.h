// Class descriptors of the host's own object classes (host_objects.h), in
// the order they are registered: camera, box, light.
#pragma once

#include <vector>

#include "host/classdesc.h"

namespace zhost {

const std::vector<PluginClass*>& BuiltinClassDescs();

}  // namespace zhost
