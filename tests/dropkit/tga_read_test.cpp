// The TGA structures' checks and the reading of the material-coordinates
// record: a record is applied only from a file whose structures all fit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dropkit/material_coordinates.h"
#include "dropkit/tga_rewrite.h"
#include "dropkit/tga_structures.h"
#include "temp_folder.h"
#include "tga_fixture.h"

namespace {

// Checks the structure checks and the record reader on files built in memory. A file is written to
// disk and read through ReadMaterialCoordinates into a generator, whose bits then show what was
// applied. Where a file holds no usable record, the answer must be false and the generator must
// keep its initial values. The damage cases break a sound file and put the same bytes to
// ReadTgaTail, the reader and the export's plan, which must all turn them down. The image check is
// tested apart, on headers changed in memory.
std::string AsText(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Reads file through ReadMaterialCoordinates into generator.
bool ReadFromFile(const Bytes& file, FakeGenerator& generator) {
    // The folder object has to outlive the read: it is destroyed only after the return value has
    // been worked out.
    TempFolder folder;
    folder.Write("t.tga", AsText(file));
    return ReadMaterialCoordinates(folder.WindowsPath("t.tga").c_str(), &generator);
}

// Compares bit patterns, not floats, and expects consecutive values, so a value that lands in the
// wrong slot fails. With first 0x200, slot 3 must hold 0x203 although it passed through SetUTiling
// as a float.
bool HasBits(const FakeGenerator& g, uint32_t first) {
    for (uint32_t i = 0; i < 13; ++i)
        if (g.bits[i] != first + i) return false;
    return true;
}

// Never handed to the reader, so it keeps the values a new generator starts with.
const FakeGenerator DEFAULTS;

bool IsDefault(const FakeGenerator& g) { return std::equal(g.bits, g.bits + 13, DEFAULTS.bits); }

}  // namespace

// Each field starts from another number, so the bits tell which one was read: 0x100 would mean the
// tag was ignored, 0x300 that the last match won. The fields are added before the directory that
// lists them.
TEST(ReadMaterialCoordinates, FirstFieldOfTheTagIsApplied) {
    TgaTailBuilder t;
    t.AddField(5, RecordBytes(0x100));
    t.AddField(21212, RecordBytes(0x200));
    t.AddField(21212, RecordBytes(0x300));
    t.AddDirectory();
    FakeGenerator g;
    EXPECT_TRUE(ReadFromFile(t.Finish(), g));
    // Of the 13 values, the map channel and the tiling flags have setters without a time, which
    // leaves 11 timed calls.
    EXPECT_TRUE(HasBits(g, 0x200));
    // Values 2 to 12 are set for time 0.
    EXPECT_EQ(std::vector<SceneTime>(11, 0), g.times);
}

TEST(ReadMaterialCoordinates, FilesWithoutARecordLeaveTheDefaults) {
    struct Case {
        const char* what;
        Bytes file;
    };
    TgaTailBuilder empty;
    empty.AddDirectory();
    TgaTailBuilder otherTag;
    otherTag.AddField(5, RecordBytes(0x100));
    otherTag.AddDirectory();
    TgaTailBuilder noDirectory;
    noDirectory.AddExtension();
    Bytes signatureOnly = PlainTga(40);
    const char sig[] = "TRUEVISION-XFILE";
    std::copy(sig, sig + 16, signatureOnly.end() - 18);  // 2 bytes late
    const Case cases[] = {
        {"plain image", PlainTga()},
        {"empty file", {}},
        {"directory count 0", empty.Finish()},
        {"no tag 21212", otherTag.Finish()},
        {"extension area only", noDirectory.Finish()},
        {"signature not where the footer has it", signatureOnly},
    };
    // A new generator for each case, so that values applied by one file cannot show up in the
    // next.
    for (const Case& c : cases) {
        FakeGenerator g;
        EXPECT_FALSE(ReadFromFile(c.file, g)) << c.what;
        EXPECT_TRUE(IsDefault(g)) << c.what;
    }
    FakeGenerator g;
    // A path that cannot be opened must end like a file without a record: false, and nothing set.
    EXPECT_FALSE(ReadMaterialCoordinates("Q:\\no such drive\\t.tga", &g));
    EXPECT_TRUE(IsDefault(g));
}

// A valid file (directory with a record, extension area with a postage
// stamp) that each case breaks in one place.
struct Damage {
    // Streamed into the failure messages, because the generated test names tell the cases apart
    // only by number.
    const char* what;
    // Changes the file in place. The builder comes along because its directoryAt and extensionAt
    // say where the parts to break lie.
    std::function<void(Bytes&, const TgaTailBuilder&)> apply;
};

class DamagedTga : public testing::TestWithParam<Damage> {
protected:
    // With the 100-byte image the parts lie at 100 (tag 5), 112 (record), 164 (directory, 2 + 2 x
    // 10 bytes), 186 (stamp), 206 (extension area) and 701 (footer). The stamp is added before the
    // area because the area needs its offset.
    static Bytes Sound(TgaTailBuilder& t) {
        t.AddField(5, Filler(12, 1));
        t.AddField(21212, RecordBytes(0x500));
        t.AddDirectory();
        size_t stamp = t.AddBytes(Filler(20, 9));
        t.AddExtension(495, 0, uint32_t(stamp), 0);
        return t.Finish();
    }
};

TEST_P(DamagedTga, ReadsAsDamagedAndLeavesTheDefaults) {
    TgaTailBuilder t;
    Bytes file = Sound(t);
    FakeGenerator sound;
    // Without this check a mistake in the builder would make every damage case pass for the wrong
    // reason.
    ASSERT_TRUE(ReadFromFile(file, sound) && HasBits(sound, 0x500)) << "the sound file reads";
    GetParam().apply(file, t);
    // Made after the damage is applied, so the tail check and the plan below both see the broken
    // bytes.
    MemoryBytes bytes(file);
    EXPECT_EQ(TgaTailKind::DAMAGED, ReadTgaTail(bytes).kind) << GetParam().what;
    FakeGenerator g;
    EXPECT_FALSE(ReadFromFile(file, g)) << GetParam().what;
    EXPECT_TRUE(IsDefault(g)) << GetParam().what;
    // The export refuses it as it is.
    uint8_t record[52] = {};
    EXPECT_EQ(TgaRewriteOutcome::DAMAGED, PlanCoordinatesRewrite(bytes, record).outcome) << GetParam().what;
}

namespace {

// The footer is the last 26 bytes: the extension offset at +0, the directory offset at +4, then
// the signature.
size_t FooterAt(const Bytes& f) { return f.size() - 26; }
void SetDirectory(Bytes& f, uint32_t at) { PutU32At(f, FooterAt(f) + 4, at); }
void SetExtension(Bytes& f, uint32_t at) { PutU32At(f, FooterAt(f), at); }
// Entry i of the directory: tag at +2, offset at +4, size at +8.
size_t EntryAt(const TgaTailBuilder& t, int i) { return t.directoryAt + 2 + 10 * size_t(i); }

// Entry 1 is the record, entry 0 the field with tag 5. In the sound file a record moved to 661
// would end at 713, past the footer's start at 701, and one moved to 144 would end at 196, over
// the directory at 164. Offset 0xFFFFFFF0 plus 52 is 36 in 32 bits, which looks like a place
// inside the file if the sum is allowed to wrap. The stamp's offset is at byte 486 of the
// extension area.
const Damage DAMAGES[] = {
    {"directory offset past the end", [](Bytes& f, auto&) { SetDirectory(f, uint32_t(f.size() + 100)); }},
    {"directory offset inside the footer", [](Bytes& f, auto&) { SetDirectory(f, uint32_t(FooterAt(f) + 4)); }},
    {"directory offset inside the image header", [](Bytes& f, auto&) { SetDirectory(f, 4); }},
    {"directory offset with the top bit set", [](Bytes& f, auto&) { SetDirectory(f, 0x80000010u); }},
    {"negative entry count", [](Bytes& f, auto& t) { PutU16At(f, t.directoryAt, 0xFFFF); }},
    {"huge entry count", [](Bytes& f, auto& t) { PutU16At(f, t.directoryAt, 32767); }},
    // 6554 x 10 is 4 as a 16-bit number: the entries must not be believed.
    {"count whose bytes wrap in 16 bits", [](Bytes& f, auto& t) { PutU16At(f, t.directoryAt, 6554); }},
    {"entries running into the footer",
     [](Bytes& f, auto&) {
         // Two entries need 2 + 20 bytes but only 12 are left, so the last 10 would be read from
         // the footer.
         SetDirectory(f, uint32_t(FooterAt(f) - 12));
         PutU16At(f, FooterAt(f) - 12, 2);
     }},
    {"extension offset past the end", [](Bytes& f, auto&) { SetExtension(f, 0xFFFFFFF0u); }},
    {"extension offset inside the footer", [](Bytes& f, auto&) { SetExtension(f, uint32_t(FooterAt(f) + 1)); }},
    {"extension size 0", [](Bytes& f, auto& t) { PutU16At(f, t.extensionAt, 0); }},
    {"extension size 1", [](Bytes& f, auto& t) { PutU16At(f, t.extensionAt, 1); }},
    {"extension size past the end", [](Bytes& f, auto& t) { PutU16At(f, t.extensionAt, 0xFFFF); }},
    {"postage stamp past the end", [](Bytes& f, auto& t) { PutU32At(f, t.extensionAt + 486, uint32_t(f.size())); }},
    {"record field shorter than 52", [](Bytes& f, auto& t) { PutU32At(f, EntryAt(t, 1) + 6, 51); }},
    {"record field past the end",
     [](Bytes& f, auto& t) { PutU32At(f, EntryAt(t, 1) + 2, uint32_t(FooterAt(f) - 40)); }},
    {"record field offset that wraps", [](Bytes& f, auto& t) { PutU32At(f, EntryAt(t, 1) + 2, 0xFFFFFFF0u); }},
    {"record field over the directory", [](Bytes& f, auto& t) { PutU32At(f, EntryAt(t, 1) + 2, t.directoryAt - 20); }},
    {"record field inside the image header", [](Bytes& f, auto& t) { PutU32At(f, EntryAt(t, 1) + 2, 2); }},
    {"other field past the end", [](Bytes& f, auto& t) { PutU32At(f, EntryAt(t, 0) + 6, 0x7FFFFFFF); }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(EachStructure, DamagedTga, testing::ValuesIn(DAMAGES));

TEST(ReadMaterialCoordinates, ShortFilesHaveNoFooter) {
    // The last 25 bytes of a footer: one byte short.
    TgaTailBuilder t;
    t.AddDirectory();
    Bytes whole = t.Finish();
    // With 25 bytes the signature is still whole and only the first byte of the extension offset
    // is gone, so finding the signature is not enough. Size minus 26 would be below zero for all
    // three sizes.
    for (size_t size : {size_t(0), size_t(1), size_t(25)}) {
        Bytes b(whole.end() - std::ptrdiff_t(size), whole.end());
        MemoryBytes bytes(b);
        EXPECT_EQ(TgaTailKind::NO_FOOTER, ReadTgaTail(bytes).kind) << size;
        FakeGenerator g;
        EXPECT_FALSE(ReadFromFile(b, g)) << size;
    }
}

// The image check of the export: a header the file can hold.
TEST(IsTgaImage, HeaderMustDescribeAnImageTheFileHolds) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> change;
        bool image;
    };
    // The image has 18 header bytes and 82 pixels. Colour with 27 pixels takes 81 bytes; the
    // colour map takes 2 x 3 bytes, so 18 + 6 + 76 fills the 100 exactly. An encoded packet holds
    // its low seven bits plus one pixels: 0x80 | 81 is a run of 82, while 127 announces 128 raw
    // pixels, more than the file has.
    const Case cases[] = {
        {"grey, 8 bits", [](Bytes&) {}, true},
        {"true colour, 24 bits", [](Bytes& b) { b[2] = 2, b[16] = 24, PutU16At(b, 12, 27); }, true},
        {"encoded grey, one run", [](Bytes& b) { b[2] = 11, b[18] = 0x80 | 81; }, true},
        {"encoded grey, runs and raw pixels",
         [](Bytes& b) { b[2] = 11, b[18] = 0x80 | 40, b[20] = 40, b[62] = 0x80 | 0; }, true},
        {"encoded runs past the end", [](Bytes& b) { b[2] = 11, b[18] = 127; }, false},
        {"colour-mapped", [](Bytes& b) { b[1] = 1, b[2] = 1, PutU16At(b, 5, 2), b[7] = 24, PutU16At(b, 12, 76); },
         true},
        {"no image data (type 0)", [](Bytes& b) { b[2] = 0; }, false},
        {"type 4", [](Bytes& b) { b[2] = 4; }, false},
        {"type 32", [](Bytes& b) { b[2] = 32; }, false},
        {"colour map type 2", [](Bytes& b) { b[1] = 2; }, false},
        {"colour-mapped without a map", [](Bytes& b) { b[2] = 1; }, false},
        {"width 0", [](Bytes& b) { PutU16At(b, 12, 0); }, false},
        {"height 0", [](Bytes& b) { PutU16At(b, 14, 0); }, false},
        {"7 bits a pixel", [](Bytes& b) { b[16] = 7; }, false},
        {"pixels past the end", [](Bytes& b) { PutU16At(b, 14, 2); }, false},
        {"id text past the end", [](Bytes& b) { b[0] = 1; }, false},
        {"a PNG file", [](Bytes& b) { std::copy_n("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20, b.begin()); }, false},
    };
    for (const Case& c : cases) {
        // Each change starts from an untouched image, so the cases do not add up.
        Bytes b = PlainTga(100);
        c.change(b);
        MemoryBytes bytes(b);
        EXPECT_EQ(c.image, IsTgaImage(bytes)) << c.what;
    }
    // One byte less than the 18-byte header, so not even its fields can be read.
    Bytes tiny(17, 0);
    MemoryBytes bytes(tiny);
    EXPECT_FALSE(IsTgaImage(bytes));
}
