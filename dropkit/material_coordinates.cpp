#include "dropkit/material_coordinates.h"

// Not read yet: every file leaves the generator's defaults.
bool ReadMaterialCoordinates(const char* path, CoordinateGenerator* generator) {
    (void)path;
    (void)generator;
    return false;
}
