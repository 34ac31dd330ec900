// Names in scene files (node, material and texture names, map file names;
// limits in scene_format.h): the writer refuses what the reader would, with
// one rule for both sides.
#pragma once

#include <string>

#include "zhost/core/chunk_reader.h"
#include "zhost/core/status.h"

namespace zhost::scenefile {

// Ok, or why a save cannot hold the text; what says whose it is ("the name
// of node 3").
Status CheckName(const std::string& text, const std::string& what);

// The open chunk's data as a name: "" with text set, or what was wrong,
// where and what saying whose it is. label names the data in the reader's
// message when the chunk is cut short (what when null).
std::string ReadName(ChunkReader& r, std::string& text, const std::string& where, const char* what,
                     const char* label = nullptr);

}  // namespace zhost::scenefile
