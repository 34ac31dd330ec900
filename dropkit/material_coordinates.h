// The material-coordinates record: the 13 values of a texture's coordinate
// generator kept as a developer field (tag 21212) of a TGA file, and its
// reading back into a generator.
#pragma once

#include "host/material.h"

// Sets generator from the record of the TGA file at path (a Windows path),
// when the file carries a whole one; otherwise leaves it as it is. Answers
// whether the values were applied.
bool ReadMaterialCoordinates(const char* path, CoordinateGenerator* generator);
