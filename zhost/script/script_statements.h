// Helpers shared by the runner's files: splitting a script into lines,
// the first word of a line, the names the language accepts.
#pragma once

#include <string>
#include <vector>

namespace zhost {

// Deeper includes are taken for a script that includes itself.
inline constexpr size_t MAX_INCLUDE_DEPTH = 32;

std::string JoinLines(const std::vector<std::string>& lines);
std::vector<std::string> SplitLines(const std::string& text);
// The first word of a line as written, for finding where loops end.
std::string FirstWord(const std::string& line);
// Letters, digits and _, not starting with a digit.
bool IsVariableName(const std::string& s);
bool IsExpectForm(const std::string& word);

}  // namespace zhost
