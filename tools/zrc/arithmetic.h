// Integer arithmetic of resource-script expressions, in 64 bits, checked:
// a result that does not fit is an error for the script's author, never a
// wrapped number or undefined behaviour of the compiler.
#pragma once

#include <cstdint>
#include <string>

namespace zrc {

// How deeply parentheses and unary operators may nest in one expression.
constexpr int MAX_EXPRESSION_DEPTH = 256;

// Applies the binary operator op (one of + - * / % << >> & | ^) to a and b.
// Answers "" and sets result, or says what was wrong.
std::string ApplyOperator(const std::string& op, int64_t a, int64_t b, int64_t& result);
// Unary minus; fails only for the most negative number.
std::string Negate(int64_t a, int64_t& result);

}  // namespace zrc
