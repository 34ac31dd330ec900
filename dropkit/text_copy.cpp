/*
 * Duplicates a string with its terminator; text must not be null.
 */
#include "dropkit/text_copy.h"

#include <cstring>

char* CopyText(const char* text) {
    size_t n = std::strlen(text) + 1;
    char* copy = new char[n];
    std::memcpy(copy, text, n);
    return copy;
}
