// ChunkReader: the host's ILoad over a chunked byte image in memory. It
// trusts nothing: a chunk whose length runs past the end of its parent (or
// of the data) is damage (CHUNK_ERROR), reads never pass the open chunk's end,
// and nesting is limited. An error sticks: once damage is seen every later
// call answers CHUNK_ERROR and Error() says what was wrong.
//
// A floor hides the levels above it: the host opens a chunk, sets the floor,
// and hands the reader to an object's Load, which then sees only the chunks
// inside; at its end EnterChunk answers CHUNK_END.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/ioapi.h"

namespace zhost {

class ChunkReader : public ILoad {
public:
    ChunkReader(const uint8_t* data, size_t size);

    IOResult EnterChunk() override;
    uint16_t CurrentChunkId() override;
    uint32_t CurrentChunkLength() override;
    IOResult Read(void* buf, uint32_t nbytes, uint32_t* nread) override;
    IOResult LeaveChunk() override;

    // Number of open chunks.
    int Depth() const { return int(open.size()); }
    // Makes the current depth the floor (answers the previous floor) and
    // restores it; RestoreFloor first closes what a Load left open.
    int SetFloor();
    IOResult RestoreFloor(int previous);

    // Reads exactly size bytes or fails (CHUNK_ERROR, with the reason kept).
    IOResult ReadExact(void* buf, uint32_t size, const char* what);
    // The whole data of the open chunk, or false on damage.
    bool ReadAll(std::vector<uint8_t>& buf, const char* what);
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }
    // What a reader says of damage: the reason kept, or else that the
    // chunks do not nest as they should.
    std::string Damage() const { return Failed() ? error : "damaged chunk structure"; }
    // Offset of the next byte to be read, for messages.
    size_t Offset() const { return pos; }

private:
    struct Open {
        uint16_t id;
        size_t begin;  // first data byte
        size_t end;    // one past the last data byte
    };
    IOResult Fail(const std::string& what);
    size_t LevelEnd() const;

    const uint8_t* data;
    size_t size;
    size_t pos = 0;
    std::vector<Open> open;
    int floor = 0;
    std::string error;
};

}  // namespace zhost
