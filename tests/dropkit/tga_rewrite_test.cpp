// The new file the export plans, byte for byte, for each starting state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "dropkit/tga_rewrite.h"
#include "dropkit/tga_structures.h"
#include "tga_fixture.h"

namespace {

// Plans the rewrite of a TGA file built in memory, carries the plan out into a second buffer and
// compares the result with the old file, part by part. The letter of the layout case names the
// starting state: A has a record already, B a directory without one, C a footer without a
// directory, D no footer. Where parts move, the new file is read back with ReadTgaTail and
// followed through its own offsets, which proves that they were adjusted too. The last tests cover
// refusals and the copying in blocks.
struct Rewritten {
    TgaRewrite plan;
    Bytes bytes;
};

// The default first value differs from the values the tests put into their old files, so an old
// record cannot pass for the new one. When the plan is refused, bytes stays empty and only
// plan.outcome is of use.
Rewritten Rewrite(const Bytes& old, uint32_t first = 0x1000) {
    Bytes r = RecordBytes(first);
    uint8_t record[52];
    std::memcpy(record, r.data(), 52);
    MemoryBytes source(old);
    Rewritten out;
    out.plan = PlanCoordinatesRewrite(source, record);
    if (out.plan.outcome == TgaRewriteOutcome::PLANNED) {
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(BuildRewrite(out.plan, source, out.bytes));
    }
    return out;
}

Bytes Slice(const Bytes& b, size_t at, size_t n) {
    // A range that does not fit gives an empty result, so a wrong offset fails the comparison
    // instead of reading past the buffer.
    if (at + n > b.size()) return {};
    return Bytes(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + n));
}

// The footer at the end of b points at extensionAt and directoryAt.
void ExpectFooter(const Bytes& b, uint32_t extensionAt, uint32_t directoryAt) {
    // Needs at least 26 bytes; with fewer the subtraction would wrap.
    size_t f = b.size() - 26;
    EXPECT_EQ(extensionAt, U32At(b, f));
    EXPECT_EQ(directoryAt, U32At(b, f + 4));
    EXPECT_EQ(0, std::memcmp(b.data() + f + 8, "TRUEVISION-XFILE.", 18));  // with the zero byte
}

void ExpectEntry(const Bytes& b, size_t directoryAt, int i, uint16_t tag, uint32_t offset, uint32_t size) {
    // Entries of 10 bytes follow the 2-byte count, so entry 2 starts 22 bytes into the directory.
    // The count itself is left to the caller.
    size_t e = directoryAt + 2 + 10 * size_t(i);
    EXPECT_EQ(tag, U16At(b, e)) << "entry " << i;
    EXPECT_EQ(offset, U32At(b, e + 2)) << "entry " << i;
    EXPECT_EQ(size, U32At(b, e + 6)) << "entry " << i;
}

}  // namespace

TEST(CoordinatesRewrite, PlainImageGetsRecordDirectoryAndFooterAppended) {
    Bytes old = PlainTga(100);
    Rewritten r = Rewrite(old);
    ASSERT_EQ(TgaRewriteOutcome::PLANNED, r.plan.outcome);
    EXPECT_EQ('D', r.plan.layoutCase);
    // 100 image bytes, 52 for the record, 2 + 10 for a directory of one entry and 26 for the
    // footer.
    ASSERT_EQ(190u, r.bytes.size());
    EXPECT_EQ(old, Slice(r.bytes, 0, 100));
    EXPECT_EQ(RecordBytes(0x1000), Slice(r.bytes, 100, 52));
    EXPECT_EQ(1, U16At(r.bytes, 152));
    ExpectEntry(r.bytes, 152, 0, 21212, 100, 52);
    ExpectFooter(r.bytes, 0, 152);
}

TEST(CoordinatesRewrite, SecondExportChangesOnlyTheRecord) {
    Bytes once = Rewrite(PlainTga(100)).bytes;
    Rewritten twice = Rewrite(once, 0x2000);
    EXPECT_EQ('A', twice.plan.layoutCase);
    // The sizes must agree before the loop, which indexes both buffers by the length of the first.
    ASSERT_EQ(once.size(), twice.bytes.size());
    for (size_t i = 0; i < once.size(); ++i)
        if (i < 100 || i >= 152) {
            ASSERT_EQ(once[i], twice.bytes[i]) << "byte " << i;
        }
    EXPECT_EQ(RecordBytes(0x2000), Slice(twice.bytes, 100, 52));
}

// The reader applies the first field of the tag, so the new values have to go there; the second
// field must keep its 0x400 values.
TEST(CoordinatesRewrite, CaseAWritesTheFirstFieldOfTheTagOnly) {
    TgaTailBuilder t;
    t.AddField(5, Filler(8, 1));
    size_t first = t.AddField(21212, RecordBytes(0x300));
    size_t second = t.AddField(21212, RecordBytes(0x400));
    t.AddDirectory();
    Bytes old = t.Finish();
    Rewritten r = Rewrite(old);
    EXPECT_EQ('A', r.plan.layoutCase);
    Bytes expected = old;
    // The temporary record lives until the end of this statement, which is long enough for the
    // copy.
    std::copy_n(RecordBytes(0x1000).begin(), 52, expected.begin() + std::ptrdiff_t(first));
    EXPECT_EQ(expected, r.bytes);
    EXPECT_EQ(RecordBytes(0x400), Slice(r.bytes, second, 52));
}

// Two other fields before the directory, the extension area after it.
TEST(CoordinatesRewrite, DirectoryWithOtherTagsGetsTheRecordAsThirdEntry) {
    TgaTailBuilder t;
    size_t a = t.AddField(5, Filler(12, 1));
    size_t b = t.AddField(7, Filler(6, 2));
    size_t d = t.AddDirectory();
    size_t e = t.AddExtension();
    Bytes old = t.Finish();
    Rewritten r = Rewrite(old);
    ASSERT_EQ('B', r.plan.layoutCase);
    // The record takes the place of the old directory and pushes the rest back. Here d is 118, so
    // the new directory is at 170 and, with three entries in 32 bytes, the extension area at 202.
    // The file grows by 62 bytes: the record and one entry.
    const size_t newD = d + 52, newE = newD + 2 + 30;
    ASSERT_EQ(newE + 495 + 26, r.bytes.size());
    EXPECT_EQ(Slice(old, 0, d), Slice(r.bytes, 0, d));
    EXPECT_EQ(RecordBytes(0x1000), Slice(r.bytes, d, 52));
    EXPECT_EQ(3, U16At(r.bytes, newD));
    ExpectEntry(r.bytes, newD, 0, 5, uint32_t(a), 12);
    ExpectEntry(r.bytes, newD, 1, 7, uint32_t(b), 6);
    ExpectEntry(r.bytes, newD, 2, 21212, uint32_t(d), 52);
    // The area can be compared whole because its three table offsets are zero and so have nothing
    // to adjust.
    EXPECT_EQ(Slice(old, e, 495), Slice(r.bytes, newE, 495));
    EXPECT_EQ(495, U16At(r.bytes, newE));
    ExpectFooter(r.bytes, uint32_t(newE), uint32_t(newD));
}

TEST(CoordinatesRewrite, FooterWithBothOffsetsZeroGetsTheRecordWhereItWas) {
    // A builder with nothing added gives the image and a footer only. The record then starts at
    // 100, where that footer stood.
    Bytes old = TgaTailBuilder(PlainTga(100)).Finish();
    Rewritten r = Rewrite(old);
    ASSERT_EQ('C', r.plan.layoutCase);
    ASSERT_EQ(100u + 52 + 12 + 26, r.bytes.size());
    EXPECT_EQ(Slice(old, 0, 100), Slice(r.bytes, 0, 100));
    EXPECT_EQ(RecordBytes(0x1000), Slice(r.bytes, 100, 52));
    ExpectEntry(r.bytes, 152, 0, 21212, 100, 52);
    ExpectFooter(r.bytes, 0, 152);
}

TEST(CoordinatesRewrite, ExtensionAreaWithoutDirectoryFollowsTheNewDirectory) {
    TgaTailBuilder t;
    size_t e = t.AddExtension();
    Bytes old = t.Finish();
    Rewritten r = Rewrite(old);
    ASSERT_EQ('C', r.plan.layoutCase);
    EXPECT_EQ(RecordBytes(0x1000), Slice(r.bytes, e, 52));
    ExpectEntry(r.bytes, e + 52, 0, 21212, uint32_t(e), 52);
    // The area moves back by 64 bytes: 52 for the record and 12 for the directory with its one
    // entry.
    EXPECT_EQ(Slice(old, e, 495), Slice(r.bytes, e + 64, 495));
    ExpectFooter(r.bytes, uint32_t(e + 64), uint32_t(e + 52));
    EXPECT_EQ(e + 64 + 495 + 26, r.bytes.size());
}

// What the extension area and the directory point at after the point the
// tail is rewritten from moves with the tail, and its offsets with it.
TEST(CoordinatesRewrite, DataAfterTheRewrittenPointIsKept) {
    TgaTailBuilder t;
    size_t before = t.AddField(5, Filler(10, 0x10));
    t.AddEntry(9, 0, 0);  // a field of no bytes
    t.AddEntry(6, 0, 0);  // the field after the directory, placed below
    // The directory, then a field, the extension area and its tables.
    size_t d = t.AddDirectory();
    size_t after = t.AddBytes(Filler(16, 0x60));
    size_t e = t.AddExtension(495, 0, 0, 0);
    size_t stamp = t.AddBytes(Filler(30, 0x80));
    size_t colours = t.AddBytes(Filler(40, 0xA0));
    Bytes old = t.Finish();
    // The offsets of parts that follow the directory or the area are known only now, so they are
    // patched in. Within an entry the offset is at +2 and the size at +6.
    PutU32At(old, d + 2 + 20 + 2, uint32_t(after));  // entry 2: tag 6
    PutU32At(old, d + 2 + 20 + 6, 16);
    PutU32At(old, e + 482, uint32_t(colours));
    PutU32At(old, e + 486, uint32_t(stamp));
    {
        // Proves that the patched file is sound, so that a failure further down belongs to the
        // rewrite.
        MemoryBytes check(old);
        ASSERT_EQ(TgaTailKind::FOOTER, ReadTgaTail(check).kind);
    }

    Rewritten r = Rewrite(old);
    ASSERT_EQ('B', r.plan.layoutCase);
    const Bytes& n = r.bytes;
    EXPECT_EQ(RecordBytes(0x1000), Slice(n, d, 52));
    // Reading the result back finds the moved parts through the new offsets. Tag 6 moves from 142
    // to 162, directly behind the record at 110.
    MemoryBytes source(n);
    TgaTail tail = ReadTgaTail(source);
    ASSERT_EQ(TgaTailKind::FOOTER, tail.kind) << tail.fault;
    ASSERT_EQ(4u, tail.entries.size());
    EXPECT_EQ(before, tail.entries[0].offset);
    EXPECT_EQ(Filler(10, 0x10), Slice(n, tail.entries[0].offset, 10));
    EXPECT_EQ(0u, tail.entries[1].size);
    EXPECT_EQ(6, tail.entries[2].tag);
    EXPECT_EQ(Filler(16, 0x60), Slice(n, tail.entries[2].offset, 16));
    EXPECT_EQ(21212, tail.entries[3].tag);
    EXPECT_EQ(d, tail.entries[3].offset);
    // The tables run to the next structure or the footer.
    EXPECT_EQ(Filler(30, 0x80), Slice(n, tail.ExtensionTable(1), 30));
    // Tables 0, 1 and 2 are the offsets at 482, 486 and 490 of the area. The stamp lies before the
    // colours in the file, against the order of their offsets. Table 2 was zero and must stay
    // zero, not be shifted like a real offset.
    EXPECT_EQ(Filler(40, 0xA0), Slice(n, tail.ExtensionTable(0), 40));
    EXPECT_EQ(0u, tail.ExtensionTable(2));
    // The rest of the area is the old one.
    EXPECT_EQ(Slice(old, e, 482), Slice(n, tail.extensionAt, 482));
    // The kept data follows the record, in its old order.
    EXPECT_EQ(d + 52, tail.entries[2].offset);
}

TEST(CoordinatesRewrite, TablesAfterTheExtensionAreaAreKeptWithoutDirectory) {
    TgaTailBuilder t;
    size_t e = t.AddExtension();
    size_t scan = t.AddBytes(Filler(8, 0x30));
    Bytes old = t.Finish();
    PutU32At(old, e + 490, uint32_t(scan));
    Rewritten r = Rewrite(old);
    ASSERT_EQ('C', r.plan.layoutCase);
    MemoryBytes source(r.bytes);
    TgaTail tail = ReadTgaTail(source);
    ASSERT_EQ(TgaTailKind::FOOTER, tail.kind) << tail.fault;
    // The area began at 100 and the table at 595, behind it. Now the record fills 100 to 151 and
    // the table follows at 152, ahead of the directory and the area.
    EXPECT_EQ(e + 52, tail.ExtensionTable(2));
    EXPECT_EQ(Filler(8, 0x30), Slice(r.bytes, tail.ExtensionTable(2), 8));
    ASSERT_EQ(1u, tail.entries.size());
    EXPECT_EQ(RecordBytes(0x1000), Slice(r.bytes, tail.entries[0].offset, 52));
}

TEST(CoordinatesRewrite, TablesBeforeTheRewrittenPointStayWhereTheyAre) {
    TgaTailBuilder t;
    size_t stamp = t.AddBytes(Filler(20, 0x70));
    t.AddExtension(495, 0, uint32_t(stamp), 0);
    size_t d = t.AddDirectory();
    Bytes old = t.Finish();
    Rewritten r = Rewrite(old);
    ASSERT_EQ('B', r.plan.layoutCase);
    // The area before the directory stays, its copy follows the directory.
    EXPECT_EQ(Slice(old, 0, d), Slice(r.bytes, 0, d));
    MemoryBytes source(r.bytes);
    TgaTail tail = ReadTgaTail(source);
    ASSERT_EQ(TgaTailKind::FOOTER, tail.kind);
    // The footer points at the copy: the old directory was at 615, so the copy is at 679. The
    // stamp at 100 lies before the rewritten point, so its offset must not change.
    EXPECT_EQ(d + 52 + 12, tail.extensionAt);
    EXPECT_EQ(stamp, tail.ExtensionTable(1));
}

TEST(CoordinatesRewrite, RefusesWhatItCannotWrite) {
    Bytes png = PlainTga(100);
    // Image type 0 means no image data, which is enough to fail the image check.
    png[2] = 0;
    EXPECT_EQ(TgaRewriteOutcome::NOT_TGA, Rewrite(png).plan.outcome);
    // A directory that starts inside the pixels would overwrite them.
    TgaTailBuilder inside;
    inside.AddDirectory();
    Bytes overPixels = inside.Finish();
    // The directory offset is 22 bytes before the end. A count of 0 at 60 makes a well-formed
    // empty directory, so only its place within the pixels, which run from 18 to 99, can cause the
    // refusal.
    PutU32At(overPixels, overPixels.size() - 22, 60);
    PutU16At(overPixels, 60, 0);
    EXPECT_EQ(TgaRewriteOutcome::DAMAGED, Rewrite(overPixels).plan.outcome);
    // A full directory cannot take one entry more.
    TgaTailBuilder t;
    // 32767 is the largest signed 16-bit count; one more would read as negative. Entries of size 0
    // need no data in the file.
    for (int i = 0; i < 32767; ++i) t.AddEntry(5, 0, 0);
    t.AddDirectory();
    EXPECT_EQ(TgaRewriteOutcome::NO_ROOM, Rewrite(t.Finish()).plan.outcome);
}

// The export writes through the same copy: a field longer than two blocks
// before the directory arrives in blocks of 64 KiB, and a sink that fails
// stops the copy at once.
TEST(CoordinatesRewrite, TheOldFileIsCopiedInBlocksUntilTheSinkFails) {
    // The directory is at 150100, so the old bytes before it need at least three blocks of 65536.
    TgaTailBuilder t;
    t.AddField(5, Filler(150000, 1));
    t.AddDirectory();
    Bytes old = t.Finish();
    MemoryBytes source(old);
    Bytes r = RecordBytes(0x1000);
    uint8_t record[52];
    std::memcpy(record, r.data(), 52);
    TgaRewrite plan = PlanCoordinatesRewrite(source, record);
    ASSERT_EQ(TgaRewriteOutcome::PLANNED, plan.outcome);

    Bytes joined;
    size_t largest = 0;
    EXPECT_TRUE(CopyPieces(plan, source, [&](const uint8_t* bytes, size_t n) {
        joined.insert(joined.end(), bytes, bytes + n);
        largest = std::max(largest, n);
        return true;
    }));
    EXPECT_EQ(size_t(1) << 16, largest);
    // Rewrite uses the same record values by default, so the blocks joined together must equal
    // what BuildRewrite gives.
    EXPECT_EQ(Rewrite(old).bytes, joined);

    int calls = 0;
    // The sink accepts the first block and refuses the second. A count of 2 shows that it was not
    // called again after that.
    EXPECT_FALSE(CopyPieces(plan, source, [&](const uint8_t*, size_t) { return ++calls < 2; }));
    EXPECT_EQ(2, calls);
}
