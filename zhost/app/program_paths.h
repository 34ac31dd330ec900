// Where the zhost program finds its plug-ins when not told: beside itself,
// in the build's layout (bin/zhost, plugins/) or the installed one
// (bin/zhost, lib/zentrax/plugins/).
#pragma once

#include <string>
#include <vector>

namespace zhost {

// The folder the running program lives in ("" when it cannot be told).
std::string ProgramFolder();
// The plug-in folders tried, in order, for a program in that folder.
std::vector<std::string> DefaultPluginFolders(const std::string& programFolder);
// Answers "" when the folder exists and holds at least one plug-in
// library, else why not (naming the folder).
std::string CheckPluginFolder(const std::string& folder);

}  // namespace zhost
