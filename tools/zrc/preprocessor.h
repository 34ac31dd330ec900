// The resource compiler's preprocessor and tokenizer.
//
// Handles comments, #define (object-like macros), #undef, #include "file"
// (searched beside the including file, then in the include folders;
// #include <file> is skipped, since the compiler knows the window style
// names itself), #ifdef, #ifndef, #if, #elif, #else, #endif, #pragma
// (ignored) and #error. Macros are expanded in the token stream.
#pragma once

#include "script_model.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zrc {

enum class TokenKind { Identifier, Number, String, Punct, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;   // identifier, punctuation or decoded string
    int64_t value = 0;  // numbers
    std::string file;
    int line = 0;
};

struct PreprocessResult {
    std::vector<Token> tokens;  // ends with one End token
    std::vector<std::string> files;
    bool ok = true;
    Diagnostic error;
};

PreprocessResult Preprocess(const std::string& path, const std::vector<std::string>& includeDirs);
// For tests: the same over text that stands for the file named path.
PreprocessResult PreprocessText(const std::string& text, const std::string& path,
                                const std::vector<std::string>& includeDirs);

}  // namespace zrc
