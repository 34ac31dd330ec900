// Chunk writer and reader of scene files. A chunk has a 16-bit identifier
// and a 32-bit length and may nest. Objects and class descriptors write and
// read their own chunks; the host frames them.
#pragma once

#include "host/hosttypes.h"

class ISave {
public:
    virtual ~ISave() = default;
    virtual void StartChunk(uint16_t id) = 0;
    virtual void FinishChunk() = 0;
    // Writes nbytes; *nwrit (when given) tells how many were written.
    virtual IOResult Write(const void* buf, uint32_t nbytes, uint32_t* nwrit) = 0;
};

class ILoad {
public:
    virtual ~ILoad() = default;
    // Opens the next chunk of the current level: CHUNK_OK, CHUNK_END when there is
    // none, CHUNK_ERROR when the file is damaged.
    virtual IOResult EnterChunk() = 0;
    virtual uint16_t CurrentChunkId() = 0;
    // Length of the open chunk's data.
    virtual uint32_t CurrentChunkLength() = 0;
    // Reads up to nbytes from the open chunk, never past it; *nread (when
    // given) tells how many were read. A short read answers CHUNK_ERROR.
    virtual IOResult Read(void* buf, uint32_t nbytes, uint32_t* nread) = 0;
    // Closes the open chunk, skipping what was not read.
    virtual IOResult LeaveChunk() = 0;
};
