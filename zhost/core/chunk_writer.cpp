// ChunkWriter: chunked bytes in memory.
#include "zhost/core/chunk_writer.h"

#include <cstring>

#include "host/assert1.h"
#include "zhost/core/scene_format.h"

namespace zhost {

namespace {
// Overwrites n bytes in place, low byte first, so out must already reach at + n. For v = 0x0110
// and n = 2 it stores 10 01.
void PutLE(std::vector<uint8_t>& out, size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out[at + size_t(i)] = uint8_t(v >> (8 * i));
}
}  // namespace

void ChunkWriter::StartChunk(uint16_t id) {
    size_t at = bytes.size();
    bytes.resize(at + scenefile::HEADER_SIZE);
    PutLE(bytes, at, id, 2);
    PutLE(bytes, at + 2, 0, 4);
    // An offset is kept, not a pointer, because bytes may move as it grows.
    open.push_back(at);
    if (int(open.size()) > maxDepth) maxDepth = int(open.size());
}

void ChunkWriter::FinishChunk() {
    if (open.empty()) {
        assert1(__LINE__, __FILE__);  // an FinishChunk without its StartChunk
        return;
    }
    size_t at = open.back();
    open.pop_back();
    // Counts all that follows the header, inner chunks with their own headers included, so chunks
    // must be finished innermost first.
    size_t length = bytes.size() - at - scenefile::HEADER_SIZE;
    // The flag is never cleared; the length field itself keeps only the low 32 bits.
    if (length > UINT32_MAX) oversized = true;
    PutLE(bytes, at + 2, uint32_t(length), 4);
}

// Needs no open chunk: bytes written outside one are appended at the top level. A null buffer is
// accepted only with a length of zero.
IOResult ChunkWriter::Write(const void* buf, uint32_t nbytes, uint32_t* nwrit) {
    if (nbytes && !buf) {
        if (nwrit) *nwrit = 0;
        return CHUNK_ERROR;
    }
    const auto* p = static_cast<const uint8_t*>(buf);
    bytes.insert(bytes.end(), p, p + nbytes);
    if (nwrit) *nwrit = nbytes;
    return CHUNK_OK;
}

void ChunkWriter::WriteChunk(uint16_t id, const void* data, uint32_t size) {
    StartChunk(id);
    Write(data, size, nullptr);
    FinishChunk();
}

void ChunkWriter::WriteU32(uint32_t v) {
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    Write(b, 4, nullptr);
}

// Stores the bit pattern, not a converted number: 1.0f is 0x3F800000 and is written as 00 00 80
// 3F.
void ChunkWriter::WriteFloat(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    WriteU32(v);
}

}  // namespace zhost
