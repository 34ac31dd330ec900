// The host's coordinate generator.
#include "zhost/core/texture_coordinates.h"

#include <cstring>

#include "zhost/core/material_records.h"

namespace zhost {

namespace {

constexpr uint32_t ONE = 0x3F800000;  // 1.0f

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
    if (slot == next) return;
    if (theHold.Holding()) theHold.Put(new CoordinateValueRestore(this, number, slot, next));
    slot = next;
    NotifyDependents(ALL_TIME, PART_EVERY, NOTICE_CHANGED);
}

void TextureCoordinates::LoadValueBits(int number, uint32_t next) {
    if (number >= 1 && number <= COORDINATE_VALUE_COUNT) bits[number - 1] = next;
}

int TextureCoordinates::Int(int number) const {
    uint32_t b = bits[number - 1];
    int v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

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
