// Checked integer arithmetic of resource-script expressions.
#include "arithmetic.h"

namespace zrc {

namespace {
const char* const OVERFLOW_TEXT = "arithmetic overflow in expression";
}

std::string ApplyOperator(const std::string& op, int64_t a, int64_t b, int64_t& result) {
    bool overflow = false;
    if (op == "+") {
        overflow = __builtin_add_overflow(a, b, &result);
    } else if (op == "-") {
        overflow = __builtin_sub_overflow(a, b, &result);
    } else if (op == "*") {
        overflow = __builtin_mul_overflow(a, b, &result);
    } else if (op == "/" || op == "%") {
        if (b == 0) return "division by zero";
        // The most negative number divided by -1 has no 64-bit quotient.
        if (a == INT64_MIN && b == -1) return OVERFLOW_TEXT;
        result = op == "/" ? a / b : a % b;
    } else if (op == "<<" || op == ">>") {
        if (b < 0 || b > 63) return "shift by " + std::to_string(b) + " is out of range 0..63";
        if (op == ">>") {
            result = a >> b;
        } else {
            // Shifted as bits: the result must shift back to what it was.
            auto shifted = static_cast<int64_t>(static_cast<uint64_t>(a) << b);
            if ((shifted >> b) != a) return OVERFLOW_TEXT;
            result = shifted;
        }
    } else if (op == "&") {
        result = a & b;
    } else if (op == "|") {
        result = a | b;
    } else if (op == "^") {
        result = a ^ b;
    } else {
        return "unknown operator '" + op + "'";
    }
    return overflow ? OVERFLOW_TEXT : "";
}

std::string Negate(int64_t a, int64_t& result) {
    if (a == INT64_MIN) return OVERFLOW_TEXT;
    result = -a;
    return "";
}

}  // namespace zrc
