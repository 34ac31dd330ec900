// Where the TGA structures are read from: an open file or bytes in memory.
// A read answers false unless every byte asked for lies inside the source
// and was read, so a caller never sees bytes from outside the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct WinFile;

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual uint64_t Size() const = 0;
    virtual bool Read(uint64_t offset, void* buffer, size_t count) = 0;
};

class MemoryBytes : public ByteSource {
public:
    MemoryBytes(const uint8_t* data, size_t size) : data(data), size(size) {}
    explicit MemoryBytes(const std::vector<uint8_t>& bytes) : data(bytes.data()), size(bytes.size()) {}
    uint64_t Size() const override { return size; }
    bool Read(uint64_t offset, void* buffer, size_t count) override;

private:
    const uint8_t* data;
    size_t size;
};

// An open file read in place; the caller keeps it open and closes it. The
// size is taken once, when made; Ok() is false when it could not be.
class FileBytes : public ByteSource {
public:
    explicit FileBytes(WinFile* file);
    bool Ok() const { return sizeKnown; }
    uint64_t Size() const override { return size; }
    bool Read(uint64_t offset, void* buffer, size_t count) override;

private:
    WinFile* file;
    uint64_t size = 0;
    bool sizeKnown = false;
};
