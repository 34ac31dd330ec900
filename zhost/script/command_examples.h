// An example line for each script command, for "help <command>". The table
// is made at configure time from the zs blocks of docs/*.md, which the docs
// check runs, so the examples shown are ones that work.
#pragma once

#include <string>

namespace zhost {

// The first docs example that runs the command ("" when docs/ has none).
std::string CommandExample(const std::string& name);

}  // namespace zhost
