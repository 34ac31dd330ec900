// Files whose extension area has every field filled, as painting programs
// write them: a key colour, aspect ratio, gamma and attributes that are not
// zero, and the postage stamp, scan-line and colour-correction tables placed
// before the area or after it. Such files are sound: their record is read,
// and the export rewrites them keeping every field and table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "dropkit/coordinates_export.h"
#include "dropkit/material_coordinates.h"
#include "dropkit/tga_rewrite.h"
#include "dropkit/tga_structures.h"
#include "temp_folder.h"
#include "tga_fixture.h"
#include "winlayer/automation.h"
#include "winlayer/win.h"

namespace {

std::string AsText(const Bytes& b) { return std::string(b.begin(), b.end()); }

// A range past the end gives an empty result, so a wrong offset shows up as a failed comparison
// instead of a read outside the buffer.
Bytes Slice(const Bytes& b, size_t at, size_t n) {
    if (at + n > b.size()) return {};
    return Bytes(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + n));
}

// A scan-line table of the one-row test image: the offset of its only row.
Bytes ScanLines() {
    Bytes b(4);
    // 18 is the length of the TGA header; the row follows it directly.
    PutU32At(b, 0, 18);
    return b;
}

// 256 entries of four 16-bit values, 2048 bytes in all.
Bytes ColourTable() { return Filler(256 * 8, 0x11); }

// One file with the facts the tests expect of it. hasRecord tells whether the coordinates can be
// read before any export, and extensionAt is where the old area starts, for comparing it with the
// rewritten one.
struct Layout {
    const char* what;
    Bytes file;
    bool hasRecord;
    // Where each table starts in file, 0 for none: colour, stamp, scan lines.
    size_t tables[3];
    size_t extensionAt;
};

// The same tables in four places around the area and the directory.
std::vector<Layout> Layouts() {
    std::vector<Layout> out;
    {
        TgaTailBuilder t;
        t.AddField(21212, RecordBytes(0x700));
        size_t stamp = t.AddBytes(PostageStamp(4, 0x20));
        size_t scan = t.AddBytes(ScanLines());
        t.AddDirectory();
        // The tables are already in place, so their offsets are known when the area is built.
        size_t e = t.AddExtensionArea(FilledExtension(0, uint32_t(stamp), uint32_t(scan)));
        out.push_back({"tables before the directory and the area", t.Finish(), true, {0, stamp, scan}, e});
    }
    {
        TgaTailBuilder t;
        t.AddField(21212, RecordBytes(0x700));
        t.AddDirectory();
        // The tables come after the area, so it is first written with zero offsets. They are
        // patched in the finished file at 482, 486 and 490 from the start of the area; Finish adds
        // its footer at the end, so nothing before it moves.
        Bytes area = FilledExtension(0, 0, 0);
        size_t e = t.AddExtensionArea(area);
        size_t stamp = t.AddBytes(PostageStamp(4, 0x20));
        size_t scan = t.AddBytes(ScanLines());
        size_t colours = t.AddBytes(ColourTable());
        Bytes file = t.Finish();
        PutU32At(file, e + 482, uint32_t(colours));
        PutU32At(file, e + 486, uint32_t(stamp));
        PutU32At(file, e + 490, uint32_t(scan));
        out.push_back({"tables after the area", file, true, {colours, stamp, scan}, e});
    }
    {
        // No field and no directory are added, so this file has no record to read and hasRecord is
        // false.
        TgaTailBuilder t;
        size_t stamp = t.AddBytes(PostageStamp(3, 0x50));
        size_t e = t.AddExtensionArea(FilledExtension(0, uint32_t(stamp), 0));
        size_t scan = t.AddBytes(ScanLines());
        Bytes file = t.Finish();
        PutU32At(file, e + 490, uint32_t(scan));
        out.push_back({"stamp before and scan lines after, no directory", file, false, {0, stamp, scan}, e});
    }
    {
        TgaTailBuilder t;
        t.AddField(21212, RecordBytes(0x700));
        size_t colours = t.AddBytes(ColourTable());
        size_t e = t.AddExtensionArea(FilledExtension(uint32_t(colours), 0, 0));
        t.AddDirectory();
        // The stamp follows both the area and the directory, so only its offset is patched
        // afterwards; the colour table's was known in time.
        size_t stamp = t.AddBytes(PostageStamp(2, 0x90));
        Bytes file = t.Finish();
        PutU32At(file, e + 486, uint32_t(stamp));
        out.push_back({"area before the directory, a stamp after both", file, true, {colours, stamp, 0}, e});
    }
    return out;
}

// ReadMaterialCoordinates takes a path, so the bytes go through a real file that is removed on
// return. The result is its own success flag; the values land in g.
bool ReadRecord(const Bytes& file, FakeGenerator& g) {
    TempFolder folder;
    folder.Write("t.tga", AsText(file));
    return ReadMaterialCoordinates(folder.WindowsPath("t.tga").c_str(), &g);
}

// Matches what RecordBytes(first) writes: for 0x700 the 13 values run from 0x700 to 0x70C.
bool HasBits(const FakeGenerator& g, uint32_t first) {
    for (uint32_t i = 0; i < 13; ++i)
        if (g.bits[i] != first + i) return false;
    return true;
}

// The table lengths of the fixtures, by what the table is.
size_t TableLength(const Bytes& file, int i, size_t at) {
    // The index follows Layout::tables. A stamp is one width byte, one height byte and one byte
    // for each pixel, so a side of 4 gives 2 + 16 = 18 bytes.
    if (i == 0) return 256 * 8;
    if (i == 1) return 2 + size_t(file[at]) * file[at + 1];
    return 4;
}

}  // namespace

TEST(FilledExtensionArea, IsSoundAndItsTablesAreFound) {
    for (const Layout& l : Layouts()) {
        MemoryBytes bytes(l.file);
        TgaTail tail = ReadTgaTail(bytes);
        ASSERT_EQ(TgaTailKind::FOOTER, tail.kind) << l.what << ": " << (tail.fault ? tail.fault : "");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(l.tables[i], tail.ExtensionTable(i)) << l.what << " table " << i;
        FakeGenerator g;
        EXPECT_EQ(l.hasRecord, ReadRecord(l.file, g)) << l.what;
        // For the layout without a record the generator must not hold the pattern either.
        EXPECT_EQ(l.hasRecord, HasBits(g, 0x700)) << l.what;
    }
}

TEST(FilledExtensionArea, ExportKeepsEveryFieldAndTable) {
    for (const Layout& l : Layouts()) {
        MemoryBytes source(l.file);
        uint8_t record[52];
        // The new values start at 0x900 and the old record's at 0x700, so reading the result tells
        // the new record from a leftover.
        Bytes r = RecordBytes(0x900);
        std::memcpy(record, r.data(), 52);
        TgaRewrite plan = PlanCoordinatesRewrite(source, record);
        ASSERT_EQ(TgaRewriteOutcome::PLANNED, plan.outcome) << l.what << ": " << (plan.fault ? plan.fault : "");
        Bytes written;
        // The plan does not replace the source: building the file needs both, so source has to
        // live until here.
        ASSERT_TRUE(BuildRewrite(plan, source, written)) << l.what;

        MemoryBytes result(written);
        TgaTail tail = ReadTgaTail(result);
        ASSERT_EQ(TgaTailKind::FOOTER, tail.kind) << l.what;
        // Every field but the table offsets is the old area's.
        const Bytes oldArea = Slice(l.file, l.extensionAt, 495);
        const Bytes newArea = Slice(written, tail.extensionAt, 495);
        EXPECT_EQ(Slice(oldArea, 0, 482), Slice(newArea, 0, 482)) << l.what;
        EXPECT_EQ(oldArea[494], newArea[494]) << l.what;
        for (int i = 0; i < 3; ++i) {
            // A table the old file did not have must keep offset 0 and not gain one.
            if (!l.tables[i]) {
                EXPECT_EQ(0u, tail.ExtensionTable(i)) << l.what << " table " << i;
                continue;
            }
            // The length comes from the old file, and the bytes are then compared at the old and
            // the new offset.
            const size_t n = TableLength(l.file, i, l.tables[i]);
            EXPECT_EQ(Slice(l.file, l.tables[i], n), Slice(written, tail.ExtensionTable(i), n))
                << l.what << " table " << i;
        }
        FakeGenerator g;
        // Expected for every layout, also the one that had no record: the export adds it there.
        EXPECT_TRUE(ReadRecord(written, g)) << l.what;
        EXPECT_TRUE(HasBits(g, 0x900)) << l.what;
    }
}

// GraphicsMagick writes no TGA 2.0 tail, so its image gets the filled area
// appended; after the export GraphicsMagick still reads the same picture.
TEST(FilledExtensionArea, ImageFromGraphicsMagickIsExportedAndStillReads) {
    if (std::system("gm version > /dev/null 2>&1") != 0) GTEST_SKIP() << "GraphicsMagick is not installed";
    TempFolder folder;
    const std::string made = folder.LinuxPath() + "/made.tga";
    ASSERT_EQ(0, std::system(("gm convert -size 9x5 gradient:red-blue -type TrueColor " + made).c_str()));
    std::ifstream in(made, std::ios::binary);
    Bytes image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // More than the header alone, so there is picture data to compare later.
    ASSERT_GT(image.size(), 18u);

    TgaTailBuilder t(image);
    size_t stamp = t.AddBytes(PostageStamp(2, 0x33));
    t.AddExtensionArea(FilledExtension(0, uint32_t(stamp), 0));
    folder.Write("brick.tga", AsText(t.Finish()));
    const std::string before = folder.LinuxPath() + "/before.png";
    // The picture is saved as PNG before the export, because the export changes brick.tga itself.
    ASSERT_EQ(0, std::system(("gm convert " + folder.LinuxPath() + "/brick.tga " + before).c_str()));

    TexturedScene scene("brick.tga", folder.WindowsPath());
    // The export takes its values from the scene's generator, so these 13 are the ones expected
    // back from the file.
    for (uint32_t i = 0; i < 13; ++i) scene.generator.bits[i] = 0x400 + i;
    // Cleared first, so that a message box found afterwards can only come from this export.
    ClearMessageBoxesShown();
    EXPECT_EQ(0, ExportMaterialCoordinates(&scene.host));
    EXPECT_TRUE(MessageBoxesShown().empty());

    FakeGenerator g;
    ASSERT_TRUE(ReadMaterialCoordinates(folder.WindowsPath("brick.tga").c_str(), &g));
    EXPECT_TRUE(HasBits(g, 0x400));
    const std::string after = folder.LinuxPath() + "/after.png";
    ASSERT_EQ(0, std::system(("gm convert " + folder.LinuxPath() + "/brick.tga " + after).c_str()));
    // With a maximum error of 0 the compare command fails on a pixel difference, which makes its
    // exit code the test.
    EXPECT_EQ(
        0, std::system(("gm compare -metric mae -maximum-error 0 " + before + " " + after + " > /dev/null").c_str()));
}
