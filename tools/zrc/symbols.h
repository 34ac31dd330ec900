// Names the resource compiler knows without a header: window, dialog and
// control styles, standard command ids and the version-resource constants.
#pragma once

#include <cstdint>
#include <string>

namespace zrc {

// Answers true and the value for a built-in name.
bool LookUpBuiltinSymbol(const std::string& name, int64_t& value);

}  // namespace zrc
