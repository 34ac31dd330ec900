// Deterministic number text.
#include "zhost/core/text_format.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zhost {

// Turns floats, points, matrices and ids into text and parses a float back. Points and matrices
// are built from FormatFloat, so its rounding and zero rule hold for them too.
std::string FormatFloat(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", double(v));
    std::string s = buf;
    // -0.00001 rounds to "-0.0000", which would otherwise differ from the text of 0.
    if (s == "-0.0000") s = "0.0000";
    return s;
}

std::string FormatPoint(const Point3& p) { return FormatFloat(p.x) + " " + FormatFloat(p.y) + " " + FormatFloat(p.z); }

std::string FormatMatrix(const Matrix3& m) {
    std::string s;
    for (int i = 0; i < 4; ++i) {
        if (i) s += ' ';
        s += "[" + FormatPoint(m.GetRow(i)) + "]";
    }
    return s;
}

std::string FormatHex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return buf;
}

std::string FormatClassID(Class_ID id) { return "(" + FormatHex(id.a) + ", " + FormatHex(id.b) + ")"; }

bool ParseFloatText(const std::string& text, float& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use, so "1.5x" leaves end at the x and is
    // refused.
    if (errno != 0 || !end || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace zhost
