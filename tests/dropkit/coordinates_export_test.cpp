// The panel's export through a stand-in host: its messages, which file it
// writes, and that a failed write leaves the file as it was.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "../common/file_size_limit.h"
#include "dropkit/coordinates_export.h"
#include "dropkit/dropdesk.h"
#include "dropkit/material_coordinates.h"
#include "temp_folder.h"
#include "tga_fixture.h"
#include "winlayer/automation.h"
#include "winlayer/win.h"

namespace fs = std::filesystem;

namespace {

// The static's initialiser runs on the first call and is skipped afterwards, so the module is
// registered and attached once however many tests call this.
void LoadDropkitStrings() {
    static bool loaded = [] {
        DllMain(RegisterResourceModule(ZtResourceTable(), "dropkit.dlo"), DLL_PROCESS_ATTACH, nullptr);
        return true;
    }();
    (void)loaded;
}

// Built from the iterator range, so zero bytes inside an image are kept and whole files can be
// compared as strings.
std::string AsText(const Bytes& b) { return std::string(b.begin(), b.end()); }

// The scratch folder is new for each test, while the message box record is reached through free
// functions and shared, so SetUp has to empty it. Otherwise Shown could return the text of an
// earlier test.
class CoordinatesExport : public testing::Test {
protected:
    void SetUp() override {
        LoadDropkitStrings();
        ClearMessageBoxesShown();
        ClearMessageBoxAnswers();
    }
    // Every file of the folder, for "nothing was left behind".
    std::vector<std::string> Files(const std::string& linuxFolder) const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(linuxFolder)) names.push_back(e.path().filename().string());
        // directory_iterator promises no order. Sorting lets a test compare against a fixed list,
        // in which capitals come before small letters.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Gives the last box's text, or an empty string when none was shown, so a message that never
    // came fails the comparison instead of reading past the end.
    std::string Shown() const {
        auto boxes = MessageBoxesShown();
        return boxes.empty() ? "" : boxes.back().text;
    }
    TempFolder folder;
};

}  // namespace

// Each case starts from a scene that would export and spoils one thing in it. The answer 1 means
// refused; a finished export answers 0.
TEST_F(CoordinatesExport, EachCheckShowsItsMessageAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(TexturedScene&)> change;
        const char* text;
    };
    FakeBitmapTex bare;
    FakePlainTexmap notBitmap;
    FakeGenerator generator;
    // With a generator in place, this texture cannot be refused for lacking one, so the case tests
    // the missing file.
    notBitmap.generator = &generator;
    FakeNode noMaterial;
    // The extension is accepted as .tga or .TGA but not in mixed case, so brick.Tga is refused
    // while damaged.TGA gets as far as having its contents examined. Some of the functions hold
    // references to the fakes above, which must therefore outlive this table.
    const Case cases[] = {
        {"nothing selected", [](TexturedScene& s) { s.host.selection.clear(); }, "No selected object."},
        {"node without material", [&](TexturedScene& s) { s.host.selection = {&noMaterial}; },
         "No material for selected object."},
        {"no displayed texture", [](TexturedScene& s) { s.material.displayedTexture = nullptr; },
         "No texmap for selected object."},
        {"texture without a file", [&](TexturedScene& s) { s.material.displayedTexture = &notBitmap; },
         "No texmap for selected object."},
        {"texture without a generator", [](TexturedScene& s) { s.texture.generator = nullptr; },
         "No texmap for selected object."},
        {"name brick.Tga", [](TexturedScene& s) { s.texture.mapName = "brick.Tga"; },
         "Data can only be saved to .TGA files."},
        {"name without an extension", [](TexturedScene& s) { s.texture.mapName = "brick"; },
         "Data can only be saved to .TGA files."},
        {"file in no image folder", [](TexturedScene& s) { s.texture.mapName = "other.tga"; },
         "Couldn't write to other.tga."},
        {"no image folder at all", [](TexturedScene& s) { s.host.imageFolder.clear(); },
         "Couldn't write to brick.tga."},
        {"a PNG named .tga", [](TexturedScene& s) { s.texture.mapName = "photo.tga"; },
         "Data can only be saved to .TGA files."},
        {"a damaged footer", [](TexturedScene& s) { s.texture.mapName = "damaged.TGA"; },
         "The TGA file damaged.TGA is damaged: its footer, developer directory or extension area does not fit the "
         "file. The file was not changed."},
    };
    const Bytes image = PlainTga(100);
    Bytes png = image;
    // Byte 2 of a TGA header is the image type, and 0 stands for no image data. The name photo.tga
    // passes the extension check, so this file has to be refused for its contents, with the same
    // message.
    png[2] = 0;
    TgaTailBuilder t;
    t.AddDirectory();
    Bytes damaged = t.Finish();
    // A developer directory opens with a 16-bit count of its 10-byte entries. 0x8001 claims 32769
    // of them, or 327690 bytes, which is what makes the directory not fit the file.
    PutU16At(damaged, t.directoryAt, 0x8001);
    for (const Case& c : cases) {
        // All three files are written again for each case, so a case that spoiled one cannot make
        // the following ones fail too.
        folder.Write("brick.tga", AsText(image));
        folder.Write("photo.tga", AsText(png));
        folder.Write("damaged.TGA", AsText(damaged));
        TexturedScene scene("brick.tga", folder.WindowsPath());
        c.change(scene);
        ClearMessageBoxesShown();
        EXPECT_EQ(1, ExportMaterialCoordinates(&scene.host)) << c.what;
        auto boxes = MessageBoxesShown();
        ASSERT_EQ(1u, boxes.size()) << c.what;
        EXPECT_EQ(c.text, boxes[0].text) << c.what;
        EXPECT_EQ("Material coordinates to .TGA", boxes[0].caption) << c.what;
        EXPECT_EQ(nullptr, boxes[0].owner) << c.what;
        EXPECT_EQ(MB_OK, boxes[0].style) << c.what;
        EXPECT_EQ(AsText(image), folder.Read("brick.tga")) << c.what;
        EXPECT_EQ(AsText(png), folder.Read("photo.tga")) << c.what;
        EXPECT_EQ(AsText(damaged), folder.Read("damaged.TGA")) << c.what;
        // The exact list also catches a temporary file left beside the images, which comparing the
        // contents alone would miss.
        EXPECT_EQ((std::vector<std::string>{"brick.tga", "damaged.TGA", "photo.tga"}), Files(folder.LinuxPath()))
            << c.what;
    }
}

// The name shows that .tga need not come last: brick.tga.old passes the extension check and is
// written under its full name.
TEST_F(CoordinatesExport, WritesTheFileTheTextureFindsAndShowsNothing) {
    folder.Write("maps/brick.tga.old", AsText(PlainTga(100)));
    TexturedScene scene("brick.tga.old", folder.WindowsPath("maps"));
    EXPECT_EQ(0, ExportMaterialCoordinates(&scene.host));
    EXPECT_TRUE(MessageBoxesShown().empty());
    // The export adds 90 bytes to the 100: 13 values of 4 bytes make 52, and the other 38 match a
    // developer directory with one entry (2 + 10) and the 26-byte TGA footer.
    EXPECT_EQ(190u, folder.Read("maps/brick.tga.old").size());
    EXPECT_EQ(std::vector<std::string>{"brick.tga.old"}, scene.host.lookedUp);
    EXPECT_EQ(std::vector<std::string>{"brick.tga.old"}, Files(folder.LinuxPath() + "/maps"));
}

// The folder picker moves the current folder: a file of the same name
// there is never the one written.
TEST_F(CoordinatesExport, SameNamedFileInTheCurrentFolderIsNeverWritten) {
    folder.Write("current/brick.tga", AsText(PlainTga(100)));
    // The two images differ in length so that the sizes tell which was written: 120 + 90 gives the
    // 210 expected below, while the file in the current folder must stay at 100.
    folder.Write("maps/brick.tga", AsText(PlainTga(120)));
    char before[4096];
    ASSERT_NE(nullptr, getcwd(before, sizeof before));
    ASSERT_EQ(0, chdir((folder.LinuxPath() + "/current").c_str()));
    TexturedScene scene("brick.tga", folder.WindowsPath("maps"));
    int answer = ExportMaterialCoordinates(&scene.host);
    // With no image folder left the lookup finds nothing, although brick.tga still lies in the
    // current folder. The export must fail rather than fall back to that file.
    scene.host.imageFolder.clear();
    int notFound = ExportMaterialCoordinates(&scene.host);
    // The current folder belongs to the whole process, so it is put back before any result is
    // checked. Both answers were kept in variables for that reason.
    ASSERT_EQ(0, chdir(before));
    EXPECT_EQ(0, answer);
    EXPECT_EQ(210u, folder.Read("maps/brick.tga").size());
    EXPECT_EQ(AsText(PlainTga(100)), folder.Read("current/brick.tga"));
    EXPECT_EQ(1, notFound);
    EXPECT_EQ("Couldn't write to brick.tga.", Shown());
}

TEST_F(CoordinatesExport, OnlyTheFirstSelectedObjectIsExported) {
    folder.Write("a.tga", AsText(PlainTga(100)));
    folder.Write("b.tga", AsText(PlainTga(100)));
    TexturedScene first("a.tga", folder.WindowsPath());
    TexturedScene second("b.tga", folder.WindowsPath());
    // The second object could be exported as well as the first, so b.tga staying unchanged shows
    // that its place in the selection decides, not a refusal.
    first.host.selection.push_back(&second.node);
    EXPECT_EQ(0, ExportMaterialCoordinates(&first.host));
    EXPECT_EQ(190u, folder.Read("a.tga").size());
    EXPECT_EQ(AsText(PlainTga(100)), folder.Read("b.tga"));
}

TEST_F(CoordinatesExport, TheFileKeepsItsMode) {
    folder.Write("brick.tga", AsText(PlainTga(100)));
    const std::string path = folder.LinuxPath() + "/brick.tga";
    // 0640 differs from the 0644 a new file gets under the common umask of 022, so a replacement
    // made without copying the mode would show.
    ASSERT_EQ(0, ::chmod(path.c_str(), 0640));
    TexturedScene scene("brick.tga", folder.WindowsPath());
    EXPECT_EQ(0, ExportMaterialCoordinates(&scene.host));
    struct stat st {};
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    // The mask drops the file type bits, which stat returns in the same field.
    EXPECT_EQ(0640u, st.st_mode & 07777);
}

// Values that only survive when moved as bit patterns.
TEST_F(CoordinatesExport, RecordReadsBackBitForBit) {
    folder.Write("brick.tga", AsText(PlainTga(100)));
    TexturedScene scene("brick.tga", folder.WindowsPath());
    // Kept and compared as integers, because as floats a NaN is unequal even to itself and
    // 0x80000000, minus zero, equals plus zero.
    const uint32_t bits[13] = {0xFFFFFFFF,
                               0x7FA00001 /* signalling NaN with a payload */,
                               0xFFC12345,
                               0x80000000,
                               0x00000001 /* smallest denormal */,
                               0x807FFFFF,
                               0x7F800000,
                               0xFF800000,
                               0x3EAAAAAB,
                               0x00000000,
                               0x80000000,
                               0x7FFFFFFF,
                               0x0000000F};
    std::copy(bits, bits + 13, scene.generator.bits);
    ASSERT_EQ(0, ExportMaterialCoordinates(&scene.host));
    Bytes file;
    {
        std::string text = folder.Read("brick.tga");
        file.assign(text.begin(), text.end());
    }
    // The record starts right after the 100-byte image, so value 1 lies at byte 100 and value 13
    // at byte 148.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(bits[i], U32At(file, 100 + 4 * size_t(i))) << "value " << i + 1;
    FakeGenerator back;
    // The loop above fixes the layout in the file; this one checks that the reader used for a drop
    // agrees with it. A round trip alone would miss a mistake made alike in writing and reading.
    ASSERT_TRUE(ReadMaterialCoordinates(folder.WindowsPath("brick.tga").c_str(), &back));
    for (int i = 0; i < 13; ++i) EXPECT_EQ(bits[i], back.bits[i]) << "value " << i + 1;
}

namespace {

// Runs the export of brick.tga (a plain 100-byte image in folderPath) and
// answers what it answered.
int ExportIn(const std::string& windowsFolder) {
    TexturedScene scene("brick.tga", windowsFolder);
    return ExportMaterialCoordinates(&scene.host);
}

}  // namespace

TEST_F(CoordinatesExport, WriteStoppedByAFileSizeLimitLeavesTheOriginal) {
    const std::string original = AsText(PlainTga(100));
    folder.Write("brick.tga", original);
    int answer;
    {
        // 150 lies between the original's 100 bytes and the finished file's 190, so the write
        // starts and then fails partway.
        FileSizeLimit limit(150);
        answer = ExportIn(folder.WindowsPath());
    }
    EXPECT_EQ(1, answer);
    EXPECT_EQ("Couldn't write to brick.tga.", Shown());
    EXPECT_EQ(original, folder.Read("brick.tga"));
    EXPECT_EQ(std::vector<std::string>{"brick.tga"}, Files(folder.LinuxPath()));
}

TEST_F(CoordinatesExport, ReadOnlyFileIsRefused) {
    const std::string original = AsText(PlainTga(100));
    folder.Write("brick.tga", original);
    // The folder stays writable, and on Linux that is enough to replace a file by renaming another
    // over it. The refusal therefore has to come from the mode of the file itself.
    ASSERT_EQ(0, ::chmod((folder.LinuxPath() + "/brick.tga").c_str(), 0444));
    EXPECT_EQ(1, ExportIn(folder.WindowsPath()));
    EXPECT_EQ("Couldn't write to brick.tga.", Shown());
    EXPECT_EQ(original, folder.Read("brick.tga"));
    EXPECT_EQ(std::vector<std::string>{"brick.tga"}, Files(folder.LinuxPath()));
}

// A privileged process writes into a read-only folder anyway, so the export
// runs in a child that gave up its privileges first.
TEST_F(CoordinatesExport, ReadOnlyFolderLeavesTheOriginal) {
    const std::string original = AsText(PlainTga(100));
    folder.Write("maps/brick.tga", original);
    const std::string maps = folder.LinuxPath() + "/maps";
    ::chmod((maps + "/brick.tga").c_str(), 0666);
    ::chmod(folder.LinuxPath().c_str(), 0755);
    // The image was made writable for everyone and the scratch folder searchable just above, so
    // for a child running as another user the mode of maps is the one obstacle.
    ASSERT_EQ(0, ::chmod(maps.c_str(), 0555));
    const std::string windowsMaps = folder.WindowsPath("maps");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. _exit ends the child without running destructors or the test framework's reporting,
        // which belong to the parent.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        if (::access(maps.c_str(), W_OK) == 0) ::_exit(4);  // still writable: nothing to test
        ClearMessageBoxesShown();
        int answer = ExportIn(windowsMaps);
        // The child's message record is its own copy and the parent never sees it, so the text is
        // judged here and the verdict travels in the exit code.
        auto boxes = MessageBoxesShown();
        bool told = boxes.size() == 1 && boxes[0].text == "Couldn't write to brick.tga.";
        ::_exit(answer == 1 && told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ::chmod(maps.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    // Codes 3 and 4 mean the conditions could not be set up, so the test is skipped rather than
    // failed.
    if (WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 4) GTEST_SKIP() << "could not make the folder read-only";
    EXPECT_EQ(0, WEXITSTATUS(status)) << "the failure was not reported as it should be";
    EXPECT_EQ(original, folder.Read("maps/brick.tga"));
    EXPECT_EQ(std::vector<std::string>{"brick.tga"}, Files(maps));
}

// A file system that fills up while the new file is written: the original
// is as it was and the partial copy is gone.
TEST_F(CoordinatesExport, FullFileSystemLeavesTheOriginal) {
    const std::string disk = folder.LinuxPath() + "/disk";
    fs::create_directories(disk);
    // Mounting takes privileges that an ordinary test run lacks, hence the skip.
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno) << ")";
    // An image that fits once: its copy does not.
    const std::string original = AsText(PlainTga(40000));
    // Noted rather than asserted, since an assertion that returned early would leave the file
    // system mounted.
    bool wrote = false;
    {
        std::FILE* f = std::fopen((disk + "/brick.tga").c_str(), "wb");
        wrote = f && std::fwrite(original.data(), 1, original.size(), f) == original.size();
        // fclose flushes what is still buffered, so a full disk may show only here. It stands
        // first in the condition so that the file is closed even after a short write.
        if (f) wrote = std::fclose(f) == 0 && wrote;
    }
    int answer = wrote ? ExportIn(folder.WindowsPath("disk")) : -1;
    // The contents vanish with the unmount, so the file and the folder listing are read before it
    // and checked after it.
    std::string after = folder.Read("disk/brick.tga");
    std::vector<std::string> files = Files(disk);
    ::umount(disk.c_str());
    ASSERT_TRUE(wrote);
    EXPECT_EQ(1, answer);
    EXPECT_EQ("Couldn't write to brick.tga.", Shown());
    EXPECT_EQ(original, after);
    EXPECT_EQ(std::vector<std::string>{"brick.tga"}, files);
}

TEST(CoordinatesMessage, NameIsPutInPlaceOfTheOneMarkerAsText) {
    // Percent signs in the name come out as they are, so a file name is never taken for a format
    // string.
    EXPECT_EQ("Couldn't write to a%s%n%hs.tga.", WithName("Couldn't write to %hs.", "a%s%n%hs.tga"));
    EXPECT_EQ("no marker", WithName("no marker", "x"));
    EXPECT_EQ("x and %hs", WithName("%hs and %hs", "x"));
    std::string longName(5000, 'n');
    // A name is cut to MAX_PATH - 1 characters; the 2 are the angle brackets. With the usual
    // MAX_PATH of 260, the 5000 characters shrink to 259 and the result has 261.
    EXPECT_EQ(size_t(MAX_PATH - 1) + 2, WithName("<%hs>", longName.c_str()).size());
}

// A pipe named like the texture's file is refused at once: the export shows
// its message and the drop's reader finds no record, neither waiting for a
// writer (the test's timeout catches a wait).
TEST_F(CoordinatesExport, APipeAtTheTexturesNameIsRefusedWithoutWaiting) {
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here.
    ASSERT_EQ(0, ::mkfifo((folder.LinuxPath() + "/brick.tga").c_str(), 0644));
    TexturedScene scene("brick.tga", folder.WindowsPath());
    EXPECT_EQ(1, ExportMaterialCoordinates(&scene.host));
    EXPECT_NE(Shown().find("brick.tga"), std::string::npos) << Shown();
    // It must still be a pipe: putting a regular file in its place would also leave a single
    // brick.tga in the listing.
    EXPECT_TRUE(fs::is_fifo(folder.LinuxPath() + "/brick.tga"));
    EXPECT_EQ(std::vector<std::string>{"brick.tga"}, Files(folder.LinuxPath()));
    FakeGenerator g;
    EXPECT_FALSE(ReadMaterialCoordinates(folder.WindowsPath("brick.tga").c_str(), &g));
}
