// The page's access token: 128 random bits in hex, made at start and
// printed with the page's address. Every request carries it; the server
// compares it in constant time, so its answers' timing tells nothing of how
// much of a guess was right.
#pragma once

#include <string>

namespace zhost {

// 32 lowercase hex digits from the system's random source; empty when it
// cannot be read (the server then refuses to start).
std::string MakeAccessToken();
// True when the two are equal; the time taken depends only on the lengths.
bool TokensMatch(const std::string& given, const std::string& expected);

}  // namespace zhost
