// The utility's saved block: a round trip, and a corrupting fixture that
// drops, shortens, lengthens, reorders and inflates the chunks.
#include <gtest/gtest.h>

#include <functional>

#include "lensfit/lensfit_utility.h"
#include "lensfit/utility_format.h"
#include "memory_chunks.h"

namespace {

// A saved block with three entries (ids 1, 2, 5) and settings 42 / 1.
std::vector<MemoryChunk> SavedBlock() {
    LensfitUtility u;
    // One above the highest id, 5, and a value no fresh utility starts with (that is 1), so the
    // tests can tell a header that was taken from one that was refused.
    u.nextPointId = 6;
    u.settings.iterations = 42;
    u.settings.freezeFov = true;
    u.optionFlags = 0;  // no marker bit: the word holds the switch alone
    uint32_t ids[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i) {
        auto* p = new ControlPoint();
        p->pointId = int32_t(ids[i]);
        p->screenX = 0.1f * float(i + 1);
        p->screenY = -0.2f * float(i + 1);
        // Only the middle entry, id 2, is inactive; the layout test reads that zero back from the
        // second record.
        p->active = i != 1;
        p->projX = 3.0f;  // not saved
        u.points.Append(1, &p);
    }
    MemorySave save;
    // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and so
    // can't be used in a function that returns one.
    EXPECT_EQ(u.SavePoints(&save), CHUNK_OK);
    return save.chunks;
}

// Copies of what a load left behind, since the utility itself is gone once Load returns.
struct Loaded {
    IOResult result;
    uint32_t nextPointId;
    SolveSettings settings;
    uint32_t optionFlags;
    std::vector<uint32_t> ids;
};

// Takes the chunks by value, so a caller's block stays as it was and can still be compared
// afterwards.
Loaded Load(std::vector<MemoryChunk> chunks) {
    LensfitUtility u;
    // Leftovers of a previous scene must not survive a load.
    auto* old = new ControlPoint();
    // An id that no saved block here holds: if the old entry survived, it would show up in the
    // ids.
    old->pointId = 77;
    u.points.Append(1, &old);
    u.settings.iterations = 9;
    MemoryLoad load(std::move(chunks));
    // The order matters: a braced list is evaluated from left to right, so LoadPoints has run
    // before the other fields are read. The same items as function arguments would have no such
    // guarantee.
    Loaded r{u.LoadPoints(&load), u.nextPointId, u.settings, u.optionFlags, {}};
    for (int i = 0; i < u.points.Count(); ++i) r.ids.push_back(uint32_t(u.points[i]->pointId));
    return r;
}

}  // namespace

// The header is three 32-bit words: next id, iterations, flags. A point record is 28 bytes: x, y,
// active and id at offsets 0, 4, 8 and 12, then 12 zero bytes.
TEST(UtilityStorage, SavedBlockHasTheDocumentedLayout) {
    auto chunks = SavedBlock();
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].id, UTILITY_HEADER_CHUNK);
    ASSERT_EQ(chunks[0].bytes.size(), 12u);
    EXPECT_EQ(GetU32(chunks[0].bytes.data()), 6u);
    EXPECT_EQ(GetU32(chunks[0].bytes.data() + 4), 42u);
    EXPECT_EQ(GetU32(chunks[0].bytes.data() + 8), 1u);
    EXPECT_EQ(chunks[1].id, UTILITY_POINTS_CHUNK);
    ASSERT_EQ(chunks[1].bytes.size(), 3u * 28u);
    // The second record (i = 1, id 2). Its coordinates can be compared exactly, because 0.1f * 2
    // and -0.2f * 2 only double the value and round nothing.
    const unsigned char* r = chunks[1].bytes.data() + 28;
    EXPECT_EQ(GetF32(r), 0.2f);
    EXPECT_EQ(GetF32(r + 4), -0.4f);
    EXPECT_EQ(GetU32(r + 8), 0u);
    EXPECT_EQ(GetU32(r + 12), 2u);
    // The tail is zero although projX was 3 in memory.
    for (int k = 16; k < 28; ++k) EXPECT_EQ(r[k], 0) << k;
}

TEST(UtilityStorage, RoundTripKeepsEntriesAndSetsTheMarkerBit) {
    Loaded r = Load(SavedBlock());
    EXPECT_EQ(r.result, CHUNK_OK);
    EXPECT_EQ(r.nextPointId, 6u);
    EXPECT_EQ(r.settings.iterations, 42);
    EXPECT_TRUE(r.settings.freezeFov);
    EXPECT_FALSE(r.settings.freezePosition);
    // The stored word was 1. Its one bit went to settings.freezeFov and does not stay in
    // optionFlags, where the load sets only the marker bit.
    EXPECT_EQ(r.optionFlags, OPTION_SHOW_MARKERS);
    EXPECT_EQ(r.ids, (std::vector<uint32_t>{1, 2, 5}));
}

TEST(UtilityStorage, NoEntriesWritesAnEmptyPointsChunk) {
    LensfitUtility u;
    MemorySave save;
    u.SavePoints(&save);
    ASSERT_EQ(save.chunks.size(), 2u);
    EXPECT_TRUE(save.chunks[1].bytes.empty());
    Loaded r = Load(save.chunks);
    EXPECT_EQ(r.result, CHUNK_OK);
    EXPECT_TRUE(r.ids.empty());
}

// One way to damage a fresh SavedBlock and what the load must then give.
struct Corruption {
    const char* name;
    std::function<void(std::vector<MemoryChunk>&)> damage;
    IOResult result;
    uint32_t nextPointId;  // 1 = defaults
    std::vector<uint32_t> ids;
};

class CorruptBlockTest : public ::testing::TestWithParam<Corruption> {};

// A refused header leaves the defaults. Once the header is accepted, damage to the points no
// longer undoes it: an unknown second chunk gives an error, yet the next id is still 6.
TEST_P(CorruptBlockTest, LoadsWholeRecordsOrNothing) {
    auto chunks = SavedBlock();
    GetParam().damage(chunks);
    Loaded r = Load(chunks);
    EXPECT_EQ(r.result, GetParam().result);
    EXPECT_EQ(r.nextPointId, GetParam().nextPointId);
    EXPECT_EQ(r.ids, GetParam().ids);
    // Load put iterations at 9 beforehand, so this also checks that a refused block resets the
    // settings.
    if (GetParam().nextPointId == 1) {
        EXPECT_EQ(r.settings, SolveSettings());
        EXPECT_EQ(r.optionFlags, OPTION_SHOW_MARKERS);
    }
}

INSTANTIATE_TEST_SUITE_P(
    UtilityStorage, CorruptBlockTest,
    ::testing::Values(
        Corruption{"Empty", [](auto& c) { c.clear(); }, CHUNK_ERROR, 1, {}},
        Corruption{"HeaderOnly", [](auto& c) { c.pop_back(); }, CHUNK_OK, 6, {}},
        Corruption{"PointsFirst", [](auto& c) { std::swap(c[0], c[1]); }, CHUNK_ERROR, 1, {}},
        Corruption{"ShortHeader", [](auto& c) { c[0].bytes.resize(11); }, CHUNK_ERROR, 1, {}},
        Corruption{"LongHeader", [](auto& c) { c[0].bytes.resize(16); }, CHUNK_ERROR, 1, {}},
        Corruption{"HeaderClaimsMoreThanItHolds",
                   [](auto& c) {
                       // The claimed length of 12 passes for a whole header, but only 8 bytes are
                       // there, so the reader's Read returns CHUNK_ERROR.
                       c[0].bytes.resize(8);
                       c[0].claimedLength = 12;
                   },
                   CHUNK_ERROR,
                   1,
                   {}},
        Corruption{"SecondChunkUnknown", [](auto& c) { c[1].id = 0x0120; }, CHUNK_ERROR, 6, {}},
        Corruption{"RemainderLost", [](auto& c) { c[1].bytes.resize(2 * 28 + 27); }, CHUNK_OK, 6, {1, 2}},
        Corruption{"ExtraBytes", [](auto& c) { c[1].bytes.resize(3 * 28 + 5, 0xAB); }, CHUNK_OK, 6, {1, 2, 5}},
        Corruption{"AbsurdCountShortRead", [](auto& c) { c[1].claimedLength = 0xFFFFFFF0; }, CHUNK_OK, 6, {1, 2, 5}},
        Corruption{"ShortReadMidRecord",
                   [](auto& c) {
                       // Holds 66 bytes and claims 84. The read fails part way through the third
                       // record, and the two whole ones are kept with CHUNK_OK.
                       c[1].bytes.resize(2 * 28 + 10);
                       c[1].claimedLength = 3 * 28;
                   },
                   CHUNK_OK,
                   6,
                   {1, 2}},
        Corruption{"PointsTwice", [](auto& c) { c.push_back(c[1]); }, CHUNK_OK, 6, {1, 2, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UtilityStorage, LoadSetsTheMarkerBitWhateverWasStored) {
    for (uint32_t stored : {0u, 1u, 2u, 3u}) {
        auto chunks = SavedBlock();
        PutU32(chunks[0].bytes.data() + 8, stored);
        // For example, stored 3 loses bit 0 to the settings and keeps the marker bit.
        EXPECT_EQ(Load(chunks).optionFlags, (stored & ~1u) | OPTION_SHOW_MARKERS) << stored;
    }
}

// The settings' switches travel in the flag word at their own bits; bits of
// no known meaning come back as they were, so that a block saved again
// after a load is the same bytes.
TEST(UtilityStorage, FlagWordRoundTripsBitForBit) {
    struct Case {
        uint32_t stored;
        bool freezeFov, freezePosition;
    };
    // Each word has 0x2 set, since a load turns that bit on and a word without it would come back
    // changed.
    for (Case c : {Case{0x2, false, false}, Case{0x3, true, false}, Case{0x6, false, true}, Case{0x7, true, true},
                   Case{0x80000002, false, false}, Case{0xFFFFFFFF, true, true}}) {
        auto chunks = SavedBlock();
        PutU32(chunks[0].bytes.data() + 8, c.stored);
        // Not the Load helper: the same utility has to save again after loading.
        LensfitUtility u;
        MemoryLoad load(chunks);
        ASSERT_EQ(u.LoadPoints(&load), CHUNK_OK);
        EXPECT_EQ(u.settings.freezeFov, c.freezeFov) << c.stored;
        EXPECT_EQ(u.settings.freezePosition, c.freezePosition) << c.stored;
        MemorySave save;
        u.SavePoints(&save);
        ASSERT_EQ(save.chunks.size(), 2u);
        EXPECT_EQ(save.chunks[0].bytes, chunks[0].bytes) << c.stored;
        EXPECT_EQ(save.chunks[1].bytes, chunks[1].bytes) << c.stored;
    }
}

// "Snap to Corner" and "Lens Distortion" travel at bits 0x100 and 0x200.
TEST(UtilityStorage, SnapAndLensSwitchesTravelAtTheirBits) {
    struct Case {
        uint32_t stored;
        bool snap, lens;
    };
    // 0x303 also carries bit 0, so the two switches are read correctly beside freezeFov.
    for (Case c :
         {Case{0x2, false, false}, Case{0x102, true, false}, Case{0x202, false, true}, Case{0x303, true, true}}) {
        auto chunks = SavedBlock();
        PutU32(chunks[0].bytes.data() + 8, c.stored);
        LensfitUtility u;
        MemoryLoad load(chunks);
        ASSERT_EQ(u.LoadPoints(&load), CHUNK_OK);
        EXPECT_EQ(u.settings.snapToCorner, c.snap) << c.stored;
        EXPECT_EQ(u.settings.lensDistortion, c.lens) << c.stored;
        MemorySave save;
        u.SavePoints(&save);
        ASSERT_EQ(save.chunks.size(), 2u);
        EXPECT_EQ(save.chunks[0].bytes, chunks[0].bytes) << c.stored;
    }
}
