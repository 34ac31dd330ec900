// PNG bytes for the page: the pictures change after every click, so they
// are packed for speed (zlib's fastest level, one filter for all rows)
// rather than for size; the page is read over the loopback or a local
// network.
#pragma once

#include <cstdint>
#include <string>

namespace zhost {

// Packed 8-bit RGB rows (width * 3 bytes each, top down) to a PNG file in
// memory; answers false (out empty) when libpng fails.
bool EncodePagePng(const uint8_t* rgb, int width, int height, std::string& out);

}  // namespace zhost
