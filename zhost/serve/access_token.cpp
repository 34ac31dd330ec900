/*
 * Turns 16 bytes from the system's random device into hex text, and checks a presented token
 * against the expected one.
 */
#include "zhost/serve/access_token.h"

#include <cstdint>
#include <fstream>

namespace zhost {

std::string MakeAccessToken() {
    std::ifstream random("/dev/urandom", std::ios::binary);
    unsigned char bytes[16];
    if (!random.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return "";
    static const char digits[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        token += digits[b >> 4];
        token += digits[b & 15];
    }
    return token;
}

bool TokensMatch(const std::string& given, const std::string& expected) {
    // An empty expected token matches nothing, not even an empty given one, so a failed
    // MakeAccessToken lets nobody in.
    if (expected.empty() || given.size() != expected.size()) return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < expected.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

}  // namespace zhost
