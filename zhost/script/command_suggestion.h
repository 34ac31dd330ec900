// The registered command nearest to a mistyped name, for "did you mean".
#pragma once

#include <string>

namespace zhost {

// The command (or language word) fewest single-letter edits away, when it
// is close enough to be a likely typo; "" otherwise.
std::string NearestCommand(const std::string& typed);
// Edits (insert, delete, replace one letter) turning a into b.
size_t EditDistance(const std::string& a, const std::string& b);

}  // namespace zhost
