/*
 * Moves a coordinate generator's settings to and from a fixed block of 4-byte values, and finds
 * that block in a TGA file. Gathering and applying are mirror images: both number the values from
 * 1 and must keep the same order and types, or files already written would be misread. Reading a
 * file fills a local block first and touches the generator only once the whole block is in.
 */
#include "dropkit/material_coordinates.h"

#include <bit>

#include "dropkit/byte_source.h"
#include "dropkit/tga_structures.h"
#include "winlayer/win_file.h"

namespace tf = tga_format;

namespace {

// Values are counted from 1, so value 1 is at byte 0 and value 13 at bytes 48 to 51, the end of
// the 52-byte record.
int32_t IntAt(const uint8_t* record, int value) { return int32_t(tf::ReadU32(record + 4 * (value - 1))); }
// A cast of the bits, not a numeric conversion: 0x3F800000 reads as 1.0.
float FloatAt(const uint8_t* record, int value) { return std::bit_cast<float>(tf::ReadU32(record + 4 * (value - 1))); }
void PutInt(uint8_t* record, int value, int32_t v) { tf::PutU32(record + 4 * (value - 1), uint32_t(v)); }
void PutFloat(uint8_t* record, int value, float v) { tf::PutU32(record + 4 * (value - 1), std::bit_cast<uint32_t>(v)); }

}  // namespace

void GatherCoordinates(CoordinateGenerator* g, uint8_t (&record)[tf::RECORD_SIZE]) {
    uint8_t* r = record;
    PutInt(r, 1, g->GetMapChannel(0));
    PutFloat(r, 2, g->GetUOffset(0));
    PutFloat(r, 3, g->GetVOffset(0));
    PutFloat(r, 4, g->GetUTiling(0));
    PutFloat(r, 5, g->GetVTiling(0));
    PutFloat(r, 6, g->GetUAngle(0));
    PutFloat(r, 7, g->GetVAngle(0));
    PutFloat(r, 8, g->GetWAngle(0));
    PutFloat(r, 9, g->GetBlur(0));
    PutFloat(r, 10, g->GetBlurOffset(0));
    PutInt(r, 11, g->GetNoiseLevels(0));
    PutFloat(r, 12, g->GetNoiseAmount(0));
    PutInt(r, 13, g->GetTilingFlags());
}

void ApplyCoordinates(const uint8_t (&record)[tf::RECORD_SIZE], CoordinateGenerator* g) {
    const uint8_t* r = record;
    g->SetMapChannel(IntAt(r, 1));
    g->SetUOffset(FloatAt(r, 2), 0);
    g->SetVOffset(FloatAt(r, 3), 0);
    g->SetUTiling(FloatAt(r, 4), 0);
    g->SetVTiling(FloatAt(r, 5), 0);
    g->SetUAngle(FloatAt(r, 6), 0);
    g->SetVAngle(FloatAt(r, 7), 0);
    g->SetWAngle(FloatAt(r, 8), 0);
    g->SetBlur(FloatAt(r, 9), 0);
    g->SetBlurOffset(FloatAt(r, 10), 0);
    g->SetNoiseLevels(IntAt(r, 11), 0);
    g->SetNoiseAmount(FloatAt(r, 12), 0);
    g->SetTilingFlags(IntAt(r, 13));
}

bool ReadMaterialCoordinates(const char* path, CoordinateGenerator* generator) {
    if (!path || !generator) return false;
    WinFile* file = WinFileOpen(path, "rb");
    if (!file) return false;
    FileBytes bytes(file);
    uint8_t record[tf::RECORD_SIZE];
    bool found = false;
    if (bytes.Ok()) {
        // Any damage in the structures leaves the defaults, even when the
        // record's own entry would read.
        TgaTail tail = ReadTgaTail(bytes);
        const TgaDirectoryEntry* field = tail.CoordinatesField();
        if (tail.kind == TgaTailKind::FOOTER && field) found = bytes.Read(field->offset, record, sizeof record);
    }
    // The file is closed on every path after a successful open, before the generator is touched.
    WinFileClose(file);
    // The record is uninitialised until a full read succeeds, so it may be applied only when found
    // is set.
    if (found) ApplyCoordinates(record, generator);
    return found;
}
