// Splitting a script line into words: blanks separate words; double quotes
// hold a word with blanks, in which \" is a quote, \\ a backslash and \n a
// line break. A line that is empty or starts with # has no words.
#pragma once

#include <string>
#include <vector>

namespace zhost {

// Answers false (with why set) for an unterminated quote.
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& why);

}  // namespace zhost
