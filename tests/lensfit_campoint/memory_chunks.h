// A chunk writer and reader over memory: a flat list of chunks, each an
// identifier and its bytes. The reader never hands out more than a chunk
// holds, counts what each chunk was asked for, and can be made to fail the
// close of one chunk, as a damaged file does.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/ioapi.h"

struct MemoryChunk {
    uint16_t id = 0;
    std::vector<unsigned char> bytes;
};

class MemorySave : public ISave {
public:
    void StartChunk(uint16_t id) override {
        ++depth;
        chunks.push_back(MemoryChunk{id, {}});
    }
    void FinishChunk() override { --depth; }
    IOResult Write(const void* buf, uint32_t n, uint32_t* nwrit) override {
        const auto* b = static_cast<const unsigned char*>(buf);
        if (n) chunks.back().bytes.insert(chunks.back().bytes.end(), b, b + n);
        if (nwrit) *nwrit = n;
        return CHUNK_OK;
    }
    std::vector<MemoryChunk> chunks;
    int depth = 0;
};

class MemoryLoad : public ILoad {
public:
    explicit MemoryLoad(std::vector<MemoryChunk> c) : chunks(std::move(c)), asked(chunks.size(), 0) {}

    IOResult EnterChunk() override {
        if (next >= chunks.size()) return CHUNK_END;
        open = int(next++);
        offset = 0;
        return CHUNK_OK;
    }
    uint16_t CurrentChunkId() override { return chunks[size_t(open)].id; }
    uint32_t CurrentChunkLength() override { return uint32_t(chunks[size_t(open)].bytes.size()); }
    IOResult Read(void* buf, uint32_t n, uint32_t* nread) override {
        const auto& b = chunks[size_t(open)].bytes;
        asked[size_t(open)] += n;
        uint32_t have = uint32_t(b.size()) - offset;
        uint32_t k = std::min(n, have);
        if (k) std::memcpy(buf, b.data() + offset, k);
        offset += k;
        if (nread) *nread = k;
        return k == n ? CHUNK_OK : CHUNK_ERROR;
    }
    IOResult LeaveChunk() override {
        ++closes;
        return open == failCloseAt ? closeError : CHUNK_OK;
    }

    std::vector<MemoryChunk> chunks;
    std::vector<uint32_t> asked;  // bytes asked of each chunk
    int failCloseAt = -1;
    IOResult closeError = CHUNK_ERROR;  // what the failing close answers
    int closes = 0;

private:
    size_t next = 0;
    int open = -1;
    uint32_t offset = 0;
};

inline MemoryChunk IntChunk(uint16_t id, int32_t v) {
    MemoryChunk c{id, std::vector<unsigned char>(4)};
    std::memcpy(c.bytes.data(), &v, 4);
    return c;
}

inline MemoryChunk FloatChunk(uint16_t id, float v) {
    MemoryChunk c{id, std::vector<unsigned char>(4)};
    std::memcpy(c.bytes.data(), &v, 4);
    return c;
}
