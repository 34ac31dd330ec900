// Chunk writer and reader over memory, for the utility's saved block: a flat
// list of chunks, each an identifier and its bytes. The reader can be told
// to claim a longer chunk than it holds, as a damaged file does.
#pragma once

#include <cstring>
#include <vector>

#include "host/ioapi.h"

struct MemoryChunk {
    uint16_t id = 0;
    std::vector<unsigned char> bytes;
    uint32_t claimedLength = 0xFFFFFFFF;  // what CurrentChunkLength answers, if set
};

class MemorySave : public ISave {
public:
    void StartChunk(uint16_t id) override { chunks.push_back(MemoryChunk{id, {}}); }
    void FinishChunk() override {}
    IOResult Write(const void* buf, uint32_t n, uint32_t* nwrit) override {
        const auto* b = static_cast<const unsigned char*>(buf);
        if (n) chunks.back().bytes.insert(chunks.back().bytes.end(), b, b + n);
        if (nwrit) *nwrit = n;
        return CHUNK_OK;
    }
    std::vector<MemoryChunk> chunks;
};

class MemoryLoad : public ILoad {
public:
    explicit MemoryLoad(std::vector<MemoryChunk> c) : chunks(std::move(c)) {}
    IOResult EnterChunk() override {
        if (next >= chunks.size()) return CHUNK_END;
        open = &chunks[next++];
        pos = 0;
        return CHUNK_OK;
    }
    uint16_t CurrentChunkId() override { return open ? open->id : 0; }
    uint32_t CurrentChunkLength() override {
        if (!open) return 0;
        return open->claimedLength != 0xFFFFFFFF ? open->claimedLength : uint32_t(open->bytes.size());
    }
    IOResult Read(void* buf, uint32_t n, uint32_t* nread) override {
        uint32_t left = open ? uint32_t(open->bytes.size()) - pos : 0;
        uint32_t k = n < left ? n : left;
        if (k) std::memcpy(buf, open->bytes.data() + pos, k);
        pos += k;
        bytesRead += k;
        if (nread) *nread = k;
        return k == n ? CHUNK_OK : CHUNK_ERROR;
    }
    IOResult LeaveChunk() override {
        open = nullptr;
        return CHUNK_OK;
    }
    std::vector<MemoryChunk> chunks;
    size_t next = 0;
    MemoryChunk* open = nullptr;
    uint32_t pos = 0;
    uint64_t bytesRead = 0;
};
