// Opening a script file to run: only a regular file is a script. A folder
// opens and reads as nothing, which would run no line and succeed.
#pragma once

#include <fstream>
#include <string>

namespace zhost {

// Answers "" with in open on the script, else why it cannot be run.
std::string OpenScriptFile(const std::string& path, std::ifstream& in);

}  // namespace zhost
