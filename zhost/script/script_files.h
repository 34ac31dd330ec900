// Reading the text files a script names (scripts, included scripts, the
// rows of a loop) whole, with messages that name the path and the reason.
#pragma once

#include <string>

namespace zhost {

// Files past this size are refused rather than read into memory.
inline constexpr long long MAX_SCRIPT_FILE_BYTES = 64ll << 20;

// Answers false with why set to "<path>: <reason>" for a file that does not
// exist, cannot be read, is a folder or a device, or is too large.
bool ReadScriptFile(const std::string& path, std::string& text, std::string& why);

// The folder part of a path ("" for a bare name), without the last slash.
std::string FolderOf(const std::string& path);
// The folder of a script file as an absolute path (the current folder for
// a bare name), for ${script_folder} and for relative names in the script.
std::string AbsoluteFolderOf(const std::string& path);
// path taken from folder when it is relative; as it is when absolute or
// when folder is empty.
std::string PathFrom(const std::string& folder, const std::string& path);

}  // namespace zhost
