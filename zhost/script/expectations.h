// How "expect" compares what a command printed with what the script says it
// should print: exactly, number by number within a tolerance, or against a
// pattern. Each answers an empty string when the output matches, else why
// not.
#pragma once

#include <string>

namespace zhost {

std::string CompareExact(const std::string& expected, const std::string& got);
// Words are separated by blanks and line breaks; words that are both
// numbers may differ by at most tolerance, other words must be equal, and
// there must be as many words.
std::string CompareNear(const std::string& expected, const std::string& got, double tolerance);
// The whole output must match the regular expression (ECMAScript syntax).
std::string CompareMatch(const std::string& pattern, const std::string& got);

// Shows line breaks as \n, so a message stays on one line.
std::string Visible(const std::string& s);

}  // namespace zhost
