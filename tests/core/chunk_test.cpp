// Chunk writer and reader: nesting, bounds, and the floor given to objects.
#include <gtest/gtest.h>

#include "zhost/core/chunk_reader.h"
#include "zhost/core/chunk_writer.h"

using namespace zhost;

namespace {

// Makes 30 bytes: chunk 0x10 with a 6-byte header and 17 bytes of children, then chunk 0x20 with a
// header and one byte.
std::vector<uint8_t> Nested() {
    ChunkWriter w;
    w.StartChunk(0x10);
    w.WriteChunk(0x11, "ab", 2);
    w.WriteChunk(0x12, "cde", 3);
    w.FinishChunk();
    w.WriteChunk(0x20, "f", 1);
    return w.Bytes();
}

}  // namespace

TEST(Chunks, NestedChunksReadBackWithTheirIdsAndLengths) {
    std::vector<uint8_t> b = Nested();
    ChunkReader r(b.data(), b.size());
    ASSERT_EQ(r.EnterChunk(), CHUNK_OK);
    EXPECT_EQ(r.CurrentChunkId(), 0x10);
    // The length leaves out the chunk's own header but counts those of its children: (6 + 2) + (6
    // + 3) = 17.
    EXPECT_EQ(r.CurrentChunkLength(), 6u + 2 + 6 + 3);
    ASSERT_EQ(r.EnterChunk(), CHUNK_OK);
    EXPECT_EQ(r.CurrentChunkId(), 0x11);
    char buf[8] = {};
    uint32_t n = 0;
    // A read that asks for too much still delivers the two bytes there are, and unlike damage it
    // does not stop the calls that follow.
    EXPECT_EQ(r.Read(buf, 8, &n), CHUNK_ERROR);  // never past the chunk
    EXPECT_EQ(n, 2u);
    EXPECT_EQ(r.LeaveChunk(), CHUNK_OK);
    ASSERT_EQ(r.EnterChunk(), CHUNK_OK);
    EXPECT_EQ(r.CurrentChunkId(), 0x12);
    EXPECT_EQ(r.LeaveChunk(), CHUNK_OK);  // unread bytes are skipped
    // The end of a level is an answer, not a failure; the outer chunk still has to be left before
    // 0x20 can be entered.
    EXPECT_EQ(r.EnterChunk(), CHUNK_END);
    EXPECT_EQ(r.LeaveChunk(), CHUNK_OK);
    ASSERT_EQ(r.EnterChunk(), CHUNK_OK);
    EXPECT_EQ(r.CurrentChunkId(), 0x20);
    EXPECT_EQ(r.LeaveChunk(), CHUNK_OK);
    EXPECT_EQ(r.EnterChunk(), CHUNK_END);
    EXPECT_FALSE(r.Failed());
}

TEST(Chunks, LengthPastTheParentIsDamage) {
    std::vector<uint8_t> b = Nested();
    // Six bytes skip the outer header and two the inner id, which lands on the low byte of the
    // inner length.
    b[6 + 2] = 0x50;  // first inner chunk claims 80 bytes
    ChunkReader r(b.data(), b.size());
    ASSERT_EQ(r.EnterChunk(), CHUNK_OK);
    EXPECT_EQ(r.EnterChunk(), CHUNK_ERROR);
    EXPECT_NE(r.Error().find("parent chunk"), std::string::npos);
    EXPECT_EQ(r.EnterChunk(), CHUNK_ERROR);  // the error sticks
}

TEST(Chunks, FloorHidesTheLevelsAbove) {
    std::vector<uint8_t> b = Nested();
    ChunkReader r(b.data(), b.size());
    ASSERT_EQ(r.EnterChunk(), CHUNK_OK);
    int previous = r.SetFloor();
    ASSERT_EQ(r.EnterChunk(), CHUNK_OK);  // 0x11, left open by a careless Load
    // Restoring the floor also closes what was opened above it, so only 0x10 remains open.
    EXPECT_EQ(r.RestoreFloor(previous), CHUNK_OK);
    EXPECT_EQ(r.Depth(), 1);
    previous = r.SetFloor();
    EXPECT_EQ(r.LeaveChunk(), CHUNK_ERROR);  // a Load cannot close the host's chunk
    r.RestoreFloor(previous);
    // The refused LeaveChunk did no lasting harm: with the floor back, the same call succeeds.
    EXPECT_EQ(r.LeaveChunk(), CHUNK_OK);
}

TEST(Chunks, DeepNestingIsRefused) {
    ChunkWriter w;
    for (int i = 0; i < 40; ++i) w.StartChunk(1);
    while (w.OpenDepth()) w.FinishChunk();
    ChunkReader r(w.Bytes().data(), w.Bytes().size());
    IOResult res = CHUNK_OK;
    // There are 40 levels to enter, so running out of chunks cannot explain an error here; the
    // message check pins it to the depth limit.
    for (int i = 0; i < 40 && res == CHUNK_OK; ++i) res = r.EnterChunk();
    EXPECT_EQ(res, CHUNK_ERROR);
    EXPECT_NE(r.Error().find("nested too deeply"), std::string::npos);
}
