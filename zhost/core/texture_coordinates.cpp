// The host's coordinate generator.
#include "zhost/core/texture_coordinates.h"

#include <bit>
#include <cstring>

#include "zhost/core/material_records.h"

namespace zhost {

namespace {

// Keeps a texture's placement values as 32-bit patterns in one array, addressed by numbers that
// start at 1. The typed setters pass through SetInt or SetFloat into SetValueBits, which records,
// stores and notifies; LoadValueBits only stores. The VALUES table supplies names, types and
// defaults, and CoordinateValueBits reads the same numbers from other generators through their
// getters.
constexpr uint32_t ONE = 0x3F800000;  // 1.0f

// The order is the numbering: "u-tiling" at index 3 is value 4, the number GetUTiling reads, so
// moving an entry breaks the getters and the switch below. Defaults are patterns, hence 1 for an
// integer but ONE for a float.
constexpr CoordinateValueInfo VALUES[COORDINATE_VALUE_COUNT] = {
    {"channel", false, 1},
    {"u-offset", true, 0},
    {"v-offset", true, 0},
    {"u-tiling", true, ONE},
    {"v-tiling", true, ONE},
    {"u-angle", true, 0},
    {"v-angle", true, 0},
    {"w-angle", true, 0},
    {"blur", true, ONE},
    {"blur-offset", true, 0},
    {"noise-levels", false, 1},
    {"noise-amount", true, ONE},
    {"tiling-flags", false, uint32_t(TILE_U | TILE_V)},
};

}  // namespace

const CoordinateValueInfo* FindCoordinateValue(int number) {
    if (number < 1 || number > COORDINATE_VALUE_COUNT) return nullptr;
    return &VALUES[number - 1];
}

int CoordinateValueNumber(const std::string& name) {
    for (int i = 0; i < COORDINATE_VALUE_COUNT; ++i) {
        if (name == VALUES[i].name) return i + 1;
    }
    return 0;
}

uint32_t CoordinateValueBits(CoordinateGenerator* g, int number) {
    // A null g also fails this cast and goes on to the default below.
    if (auto* own = dynamic_cast<TextureCoordinates*>(g)) return own->ValueBits(number);
    const CoordinateValueInfo* info = FindCoordinateValue(number);
    if (!info) return 0;
    if (!g) return info->defaultBits;
    switch (number) {
        case 1:
            return std::bit_cast<uint32_t>(g->GetMapChannel(0));
        case 2:
            return std::bit_cast<uint32_t>(g->GetUOffset(0));
        case 3:
            return std::bit_cast<uint32_t>(g->GetVOffset(0));
        case 4:
            return std::bit_cast<uint32_t>(g->GetUTiling(0));
        case 5:
            return std::bit_cast<uint32_t>(g->GetVTiling(0));
        case 6:
            return std::bit_cast<uint32_t>(g->GetUAngle(0));
        case 7:
            return std::bit_cast<uint32_t>(g->GetVAngle(0));
        case 8:
            return std::bit_cast<uint32_t>(g->GetWAngle(0));
        case 9:
            return std::bit_cast<uint32_t>(g->GetBlur(0));
        case 10:
            return std::bit_cast<uint32_t>(g->GetBlurOffset(0));
        case 11:
            return std::bit_cast<uint32_t>(g->GetNoiseLevels(0));
        case 12:
            return std::bit_cast<uint32_t>(g->GetNoiseAmount(0));
        // Only 13 arrives here, since FindCoordinateValue has already turned away numbers outside
        // the table.
        default:
            return std::bit_cast<uint32_t>(g->GetTilingFlags());
    }
}

TextureCoordinates::TextureCoordinates() {
    for (int i = 0; i < COORDINATE_VALUE_COUNT; ++i) bits[i] = VALUES[i].defaultBits;
}

uint32_t TextureCoordinates::ValueBits(int number) const {
    if (number < 1 || number > COORDINATE_VALUE_COUNT) return 0;
    return bits[number - 1];
}

void TextureCoordinates::SetValueBits(int number, uint32_t next) {
    if (number < 1 || number > COORDINATE_VALUE_COUNT) return;
    uint32_t& slot = bits[number - 1];
    // Patterns are compared, not floats: going from 0.0 to -0.0 counts as a change, while setting
    // the identical NaN again does not.
    if (slot == next) return;
    // Recorded before the assignment, while slot still has the old bits.
    if (theHold.Holding()) theHold.Put(new CoordinateValueRestore(this, number, slot, next));
    slot = next;
    NotifyDependents(ALL_TIME, PART_EVERY, NOTICE_CHANGED);
}

void TextureCoordinates::LoadValueBits(int number, uint32_t next) {
    if (number >= 1 && number <= COORDINATE_VALUE_COUNT) bits[number - 1] = next;
}

// Does not check number, which must be 1 to COORDINATE_VALUE_COUNT; the getters pass fixed numbers
// in that range.
int TextureCoordinates::Int(int number) const {
    uint32_t b = bits[number - 1];
    int v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// memcpy moves the pattern with no numeric conversion, so 0x3F800000 comes out as 1.0f.
float TextureCoordinates::Float(int number) const {
    uint32_t b = bits[number - 1];
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

void TextureCoordinates::SetInt(int number, int v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    SetValueBits(number, b);
}

void TextureCoordinates::SetFloat(int number, float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    SetValueBits(number, b);
}

}  // namespace zhost
