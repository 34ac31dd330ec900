// Writes a ResourceScript as C++ source: static tables in the layout of
// winlayer/resource_table.h and the accessor ZtResourceTable with C linkage.
#pragma once

#include "script_model.h"

#include <string>

namespace zrc {

std::string EmitSource(const ResourceScript& script);
// A make-style dependency line: "<output>: <every file read>".
std::string EmitDepfile(const ResourceScript& script, const std::string& output);

}  // namespace zrc
