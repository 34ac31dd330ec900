// Splitting a script line into words: blanks separate words; double quotes
// hold a word with blanks, in which \" is a quote, \\ a backslash, \n a
// line break and \$ a dollar; any other backslash stays as it is (so a
// pattern's \( is \(). A line that is empty or starts with # has no words.
//
// ${NAME} inside or outside quotes is replaced by the value the lookup
// answers; a name it does not know is an error. $$ stands for one $.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zhost {

// Answers false for a name that has no value.
using ScriptLookup = std::function<bool(const std::string& name, std::string& value)>;

// Answers false (with why set) for an unterminated quote, an unclosed ${ or
// an unknown name. Without a lookup, ${...} stays as written.
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& why,
                     const ScriptLookup& lookup = nullptr);

// The word as a script line writes it, so that SplitScriptLine (with or
// without a lookup) reads it back as it is: as it stands when it can, else
// in quotes with \\, \", \$ and \n for a backslash, a quote, a dollar and a
// line break.
std::string QuoteScriptWord(const std::string& word);

}  // namespace zhost
