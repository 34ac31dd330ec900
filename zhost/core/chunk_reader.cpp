// ChunkReader: chunked bytes in memory, checked at every step.
#include "zhost/core/chunk_reader.h"

#include <cstdio>
#include <cstring>

#include "zhost/core/scene_format.h"

namespace zhost {

// Only the pointer is kept, not a copy, so the bytes must outlive the reader.
ChunkReader::ChunkReader(const uint8_t* data, size_t size) : data(data), size(size) {}

// The first reason wins, so follow-on failures cannot hide the original damage. The appended
// offset keeps error non-empty, which is what Failed() tests.
IOResult ChunkReader::Fail(const std::string& what) {
    if (error.empty()) error = what + " at byte " + std::to_string(pos);
    return CHUNK_ERROR;
}

// With no chunk open, the level is the whole image.
size_t ChunkReader::LevelEnd() const { return open.empty() ? size : open.back().end; }

IOResult ChunkReader::EnterChunk() {
    if (Failed()) return CHUNK_ERROR;
    size_t end = LevelEnd();
    if (pos >= end) return CHUNK_END;
    if (int(open.size()) >= scenefile::MAX_DEPTH) return Fail("chunks nested too deeply");
    if (end - pos < scenefile::HEADER_SIZE) return Fail("truncated chunk header");
    // The id is stored low byte first: bytes 10 01 give 0x0110.
    uint16_t id = uint16_t(data[pos] | (data[pos + 1] << 8));
    uint32_t len = uint32_t(data[pos + 2]) | uint32_t(data[pos + 3]) << 8 | uint32_t(data[pos + 4]) << 16 |
                   uint32_t(data[pos + 5]) << 24;
    size_t begin = pos + scenefile::HEADER_SIZE;
    // The length is compared with the bytes left after the header instead of adding it to begin
    // first, so a huge length cannot wrap round and pass.
    if (len > end - begin) {
        char what[96];
        std::snprintf(what, sizeof what, "chunk 0x%04X of length %u runs past the end of its %s", id, len,
                      open.empty() ? "file" : "parent chunk");
        return Fail(what);
    }
    open.push_back(Open{id, begin, begin + len});
    pos = begin;
    return CHUNK_OK;
}

// The floor is not consulted here: while a Load has nothing of its own open, this answers the
// chunk the host opened around it.
uint16_t ChunkReader::CurrentChunkId() { return open.empty() ? 0 : open.back().id; }

uint32_t ChunkReader::CurrentChunkLength() { return open.empty() ? 0 : uint32_t(open.back().end - open.back().begin); }

IOResult ChunkReader::Read(void* buf, uint32_t nbytes, uint32_t* nread) {
    if (nread) *nread = 0;
    if (Failed() || open.empty() || (nbytes && !buf)) return CHUNK_ERROR;
    // This cannot wrap: EnterChunk and LeaveChunk put pos inside the open chunk, and Read stops at
    // its end. With 10 bytes left and 12 asked for, 10 are copied, nread is 10 and the answer is
    // CHUNK_ERROR, but no error is kept.
    size_t avail = open.back().end - pos;
    uint32_t n = nbytes <= avail ? nbytes : uint32_t(avail);
    if (n) std::memcpy(buf, data + pos, n);
    pos += n;
    if (nread) *nread = n;
    // A short read is not damage by itself: the caller decides.
    return n == nbytes ? CHUNK_OK : CHUNK_ERROR;
}

// Turns the short read that Read tolerates into lasting damage. The offset in the message is the
// one after the bytes that could be read.
IOResult ChunkReader::ReadExact(void* buf, uint32_t size, const char* what) {
    uint32_t n = 0;
    if (Read(buf, size, &n) != CHUNK_OK) return Fail(std::string("short ") + what);
    return CHUNK_OK;
}

// Asks for the chunk's full length from the current position, so it must come before any other
// read in that chunk; otherwise it runs short and marks damage.
bool ChunkReader::ReadAll(std::vector<uint8_t>& buf, const char* what) {
    buf.resize(CurrentChunkLength());
    return ReadExact(buf.data(), uint32_t(buf.size()), what) == CHUNK_OK;
}

IOResult ChunkReader::LeaveChunk() {
    if (Failed()) return CHUNK_ERROR;
    if (int(open.size()) <= floor) return CHUNK_ERROR;  // nothing of the caller's is open
    // Jumps to the chunk's end whatever was read, so unread data and unvisited inner chunks are
    // skipped.
    pos = open.back().end;
    open.pop_back();
    return CHUNK_OK;
}

int ChunkReader::SetFloor() {
    int previous = floor;
    floor = int(open.size());
    return previous;
}

IOResult ChunkReader::RestoreFloor(int previous) {
    // What the Load left open is closed; after damage nothing is read on.
    while (int(open.size()) > floor) {
        // Closed by hand because LeaveChunk refuses after damage; the depth thus returns to the
        // floor in either case.
        pos = open.back().end;
        open.pop_back();
    }
    floor = previous;
    return Failed() ? CHUNK_ERROR : CHUNK_OK;
}

}  // namespace zhost
