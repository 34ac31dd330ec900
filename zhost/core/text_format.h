// Deterministic text for numbers and transforms: fixed four decimals, and a
// negative zero printed as zero, so that script output does not depend on
// rounding noise below the printed precision.
#pragma once

#include <string>

#include "host/geometry.h"

namespace zhost {

std::string FormatFloat(float v);
// "x y z"
std::string FormatPoint(const Point3& p);
// "[r0x r0y r0z] [r1...] [r2...] [r3...]"
std::string FormatMatrix(const Matrix3& m);
std::string FormatClassID(Class_ID id);  // "(0x1001, 0x0)"
std::string FormatHex(uint32_t v);       // "0x1001"

// Parses a whole float (no trailing characters); answers false otherwise.
bool ParseFloatText(const std::string& text, float& out);

}  // namespace zhost
