// The material-coordinates record: the 13 values of a texture's coordinate
// generator kept as a developer field (tag 21212) of a TGA file, and its
// reading back into a generator.
#pragma once

#include <cstdint>

#include "dropkit/tga_format.h"
#include "host/material.h"

// Sets generator from the record of the TGA file at path (a Windows path),
// when the file carries a whole one; otherwise leaves it as it is. Answers
// whether the values were applied.
bool ReadMaterialCoordinates(const char* path, CoordinateGenerator* generator);

// The generator's 13 values as the record's bytes: values 1 to 12 at time
// 0, little-endian, floats as their bit patterns.
void GatherCoordinates(CoordinateGenerator* generator, uint8_t (&record)[tga_format::RECORD_SIZE]);
// The record's bytes handed to the generator's setters (values 2 to 12 at
// time 0), bit for bit.
void ApplyCoordinates(const uint8_t (&record)[tga_format::RECORD_SIZE], CoordinateGenerator* generator);
