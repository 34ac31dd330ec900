// ObjectParams: the host's own object classes list their parameters as
// name/value text, so scripts can print and set them and the viewports can
// read them. Values print with fixed precision so output is deterministic.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/geometry.h"

namespace zhost {

class ObjectParams {
public:
    virtual ~ObjectParams() = default;
    // Name and value of every parameter at time t, in a fixed order.
    virtual std::vector<std::pair<std::string, std::string>> Params(SceneTime t) = 0;
    // Sets one parameter from text; answers false for an unknown name or a
    // value that does not parse. Recorded for undo when holding.
    virtual bool SetParam(SceneTime t, const std::string& name, const std::string& value) = 0;
};

}  // namespace zhost
