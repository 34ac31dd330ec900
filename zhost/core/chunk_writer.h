// ChunkWriter: the host's ISave, building a chunked byte image in memory
// (see scene_format.h for the chunk header). StartChunk writes a header with
// a zero length and FinishChunk fills it in, so chunks nest freely.
#pragma once

#include <cstdint>
#include <vector>

#include "host/ioapi.h"

namespace zhost {

class ChunkWriter : public ISave {
public:
    void StartChunk(uint16_t id) override;
    void FinishChunk() override;
    IOResult Write(const void* buf, uint32_t nbytes, uint32_t* nwrit) override;

    // Helpers for the host's own chunks.
    void WriteChunk(uint16_t id, const void* data, uint32_t size);
    void WriteU32(uint32_t v);
    void WriteFloat(float f);

    // Chunks left open (a writer's mistake) answer the depth.
    int OpenDepth() const { return int(open.size()); }
    // The deepest nesting since StartDepthCount (or ever), and whether a
    // chunk outgrew the 32-bit length of its header: the reader refuses
    // both, so the saver must too.
    void StartDepthCount() { maxDepth = int(open.size()); }
    int MaxDepth() const { return maxDepth; }
    bool Oversized() const { return oversized; }
    const std::vector<uint8_t>& Bytes() const { return bytes; }

private:
    std::vector<uint8_t> bytes;
    std::vector<size_t> open;  // offsets of open chunk headers
    int maxDepth = 0;
    bool oversized = false;
};

}  // namespace zhost
