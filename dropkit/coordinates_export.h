// The panel's "Save TGA File Material Coordinate" button: the first selected
// object's texture coordinates written as a material-coordinates record
// into the TGA file its texture shows (material_coordinates.h,
// tga_rewrite.h).
//
// The texture is the material's displayed texture; it must be a bitmap
// texture with a coordinate generator. Its file is found as the texture
// finds it (Interface::FindImageFile), never in the current folder. The new
// file is written whole beside the old one and put in its place only when
// every write succeeded, so a failure leaves the old file as it was. Each
// failure shows one message (caption "Material coordinates to .TGA").
//
// User-interface thread only.
#pragma once

#include <string>

class Interface;

// Answers 0 when the file was written, 1 after a message.
int ExportMaterialCoordinates();
// The same through the given host interface (the one above uses the host
// the bitmap manager holds).
int ExportMaterialCoordinates(Interface* ip);

// text with its first "%hs" replaced by name (at most MAX_PATH - 1 of its
// characters); nothing else in text is interpreted.
std::string WithName(const char* text, const char* name);
