// BrowserSettings: reading dropkit.ini with its defaults, cuts and odd
// counts, and saving it whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dropkit/browser_settings.h"
#include "temp_folder.h"

namespace {

// Copies the list out in index order through Count and Directory, so a test can compare all of it
// with one EXPECT_EQ.
std::vector<std::string> Directories(const BrowserSettings& s) {
    std::vector<std::string> out;
    for (int i = 0; i < s.Count(); ++i) out.push_back(s.Directory(i));
    return out;
}

using fs_perms = std::filesystem::perms;

// The scratch files a save left in folder (the folders and links a test
// planted are not counted).
std::vector<std::string> Scratch(const TempFolder& folder) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(folder.LinuxPath())) {
        const std::string name = e.path().filename().string();
        // symlink_status looks at the entry itself, not at what it points to. A planted link to a
        // regular file is therefore left out, while a real file left by a save is counted.
        if (name.find(".saving") != std::string::npos &&
            e.symlink_status().type() == std::filesystem::file_type::regular)
            out.push_back(name);
    }
    return out;
}

// Writes text as dropkit.ini in its own folder and loads it at once. The folder is a member, so
// the file stays on disk as long as the settings are in use and a test can save over it.
// defaultCache is only a path handed to LoadFile; this constructor does not create that folder.
struct Loaded {
    TempFolder folder;
    BrowserSettings settings;
    std::string defaultCache;
    explicit Loaded(const std::string& text) {
        folder.Write("dropkit.ini", text);
        defaultCache = folder.WindowsPath("plugcfg\\dropkit\\cache");
        settings.LoadFile(folder.WindowsPath("dropkit.ini").c_str(), defaultCache.c_str());
    }
};

TEST(BrowserSettings, MissingFileReadsAsDefaults) {
    TempFolder folder;
    BrowserSettings s;
    // The flags and the list start with values other than the defaults, so the checks below pass
    // only if LoadFile resets them even when there is no file to read.
    s.useThumbnails = 0;
    s.useHostStylePicker = 0;
    s.Add("left over");
    s.LoadFile(folder.WindowsPath("none.ini").c_str(), "C:\\defaults\\dropkit\\cache");
    EXPECT_EQ(1, s.useHostStylePicker);
    EXPECT_EQ(1, s.useThumbnails);
    EXPECT_STREQ("C:\\defaults\\dropkit\\cache", s.cacheFolder);
    EXPECT_EQ(0, s.Count());
}

struct DirectoryCase {
    const char* section;
    std::vector<std::string> expected;
};

TEST(BrowserSettings, DirectoryListFollowsCountAndPresentKeys) {
    const std::string big(2000, 'x');
    // Count is an upper limit on the index, not a promise. With Count=3 and no DIR_1 the gap is
    // passed over and the list is a, c. Count=2x reads as 2, while abc, a negative number or no
    // Count gives an empty list. For 2147483647 the first nine digits are 214748364, so the
    // highest index taken is 214748363 and DIR_214748364 falls outside. Where a key appears twice,
    // the first one counts.
    const DirectoryCase cases[] = {
        {"Count=3\nDIR_0=a\nDIR_2=c\n", {"a", "c"}},
        {"Count=-2\nDIR_0=a\n", {}},
        {"Count=abc\nDIR_0=a\n", {}},
        {"DIR_0=a\n", {}},
        {"Count=1\nDIR_0=a\nDIR_1=b\n", {"a"}},
        {"Count=2x\nDIR_0=a\nDIR_1=b\nDIR_2=c\n", {"a", "b"}},
        {"Count =  2  \nDIR_0=a\nDIR_1=b\nDIR_2=c\n", {"a", "b"}},
        // Index order, not file order; key names in any case.
        {"Count=3\ndir_2=c\nDIR_1=b\nDir_0=a\n", {"a", "b", "c"}},
        // Empty values are skipped; DIR_01 is not DIR_1.
        {"Count=3\nDIR_0=\nDIR_01=x\nDIR_1=b\nDIR_2=  \n", {"b"}},
        // A count far beyond the keys present takes the keys there are, at
        // once; the count is read with room for 9 characters, so
        // 2147483647 counts as 214748364.
        {"Count=2147483647\nDIR_0=a\nDIR_7=h\nDIR_214748363=last\nDIR_214748364=beyond\n", {"a", "h", "last"}},
        {"Count=999999999999\nDIR_0=a\n", {"a"}},
        {"Count=5\nDIR_0=a\nDIR_0=second\n", {"a"}},
    };
    // Each case gets a fresh folder and fresh settings, so no entry can carry over from the case
    // before.
    for (const DirectoryCase& c : cases) {
        Loaded l(std::string("[Object Directories]\n") + c.section);
        EXPECT_EQ(c.expected, Directories(l.settings)) << c.section;
    }
}

struct FlagCase {
    const char* value;
    BOOL expected;
};

TEST(BrowserSettings, FlagsAreOnForExactlyOne) {
    // The value is compared as text once the spaces around it are gone. "01" and "1x" are off,
    // although a number parser would read both as 1.
    const FlagCase cases[] = {{"1", 1},    {"  1  ", 1}, {"0", 0},  {"01", 0}, {"yes", 0},
                              {"true", 0}, {"", 0},      {"1x", 0}, {"11", 0}};
    for (const FlagCase& c : cases) {
        // Both keys get the same value, so one table checks the two flags; ZTXDIALOG is the key
        // behind useHostStylePicker.
        Loaded l(std::string("[UI]\nUse Thumbnails=") + c.value + "\nZTXDIALOG=" + c.value + "\n");
        EXPECT_EQ(c.expected, l.settings.useThumbnails) << c.value;
        EXPECT_EQ(c.expected, l.settings.useHostStylePicker) << c.value;
    }
    // Section and key names match in any case. ZTXDIALOG is absent here and its flag stays 1,
    // unlike the empty value in the table above, which turns a flag off.
    Loaded absent("[ui]\nuse thumbnails=0\n");
    EXPECT_EQ(0, absent.settings.useThumbnails);
    EXPECT_EQ(1, absent.settings.useHostStylePicker);
}

TEST(BrowserSettings, CacheFolderMustNameAnExistingFolder) {
    TempFolder elsewhere;
    elsewhere.MakeFolder("cache here");
    elsewhere.Write("a file", "x");
    // usesValue is false where LoadFile must fall back to the default path: the name is missing,
    // belongs to a plain file, or is empty.
    struct Case {
        std::string value;
        bool usesValue;
    } cases[] = {{elsewhere.WindowsPath("cache here"), true},
                 {elsewhere.WindowsPath("missing"), false},
                 {elsewhere.WindowsPath("a file"), false},
                 {"", false}};
    for (const Case& c : cases) {
        Loaded l("[UI]\nNEWCACHE=" + c.value + "\n");
        EXPECT_EQ(c.usesValue ? c.value : l.defaultCache, std::string(l.settings.cacheFolder)) << c.value;
    }
}

// 259 characters and the ending null make 260, the Windows MAX_PATH. A path of exactly 259 stays
// whole; one of 300 keeps its first 259 and remains in the list rather than being dropped.
TEST(BrowserSettings, PathsAreCutAt259Characters) {
    std::string exact(259, 'p'), longer(300, 'q');
    Loaded l("[Object Directories]\nCount=2\nDIR_0=" + exact + "\nDIR_1=" + longer + "\n");
    // ASSERT rather than EXPECT, because the lines below read index 0 and 1 and need both entries
    // to be there.
    ASSERT_EQ(2, l.settings.Count());
    EXPECT_EQ(exact, l.settings.Directory(0));
    EXPECT_EQ(longer.substr(0, 259), l.settings.Directory(1));

    // Saving and loading again must not shorten the entries further: a path already at the limit
    // comes back with the same 259 characters.
    std::string file = l.folder.WindowsPath("dropkit.ini");
    ASSERT_TRUE(l.settings.SaveFile(file.c_str()));
    BrowserSettings again;
    again.LoadFile(file.c_str(), "C:\\cache");
    EXPECT_EQ(Directories(l.settings), Directories(again));
}

TEST(BrowserSettings, SaveRenumbersAndKeepsTheUiSection) {
    Loaded l(
        "[UI]\nZTXDIALOG=0\nNEWCACHE=D:\\nowhere\n[Object Directories]\nCount=3\nDIR_0=a\nDIR_1=b\n"
        "DIR_2=c\nDIR_9=stale\n[Other]\nkeep=me\n");
    // Taking out b moves c from index 1 + 1 down to 1, so the saved section must read Count=2,
    // DIR_0=a, DIR_1=c.
    l.settings.Remove(1);
    l.settings.useThumbnails = 0;
    ASSERT_TRUE(l.settings.SaveFile(l.folder.WindowsPath("dropkit.ini").c_str()));
    std::string text = l.folder.Read("dropkit.ini");
    EXPECT_NE(std::string::npos, text.find("ZTXDIALOG=0")) << text;
    // The save keeps the NEWCACHE text that stood in the file and does not put the path chosen at
    // load in its place.
    EXPECT_NE(std::string::npos, text.find("NEWCACHE=D:\\nowhere")) << text;
    // The file had no such key before, so the save has to add it to the existing section.
    EXPECT_NE(std::string::npos, text.find("Use Thumbnails=0")) << text;
    EXPECT_NE(std::string::npos, text.find("keep=me")) << text;
    EXPECT_NE(std::string::npos, text.find("Count=2")) << text;
    EXPECT_NE(std::string::npos, text.find("DIR_0=a")) << text;
    EXPECT_NE(std::string::npos, text.find("DIR_1=c")) << text;
    // DIR_2 and DIR_9 were in the old text but have no place in the new list. Overwriting just
    // DIR_0 and DIR_1 would leave both behind, so the old entries have to go.
    EXPECT_EQ(std::string::npos, text.find("DIR_2")) << text;
    EXPECT_EQ(std::string::npos, text.find("stale")) << text;
    EXPECT_EQ(std::vector<std::string>{}, Scratch(l.folder));
}

TEST(BrowserSettings, SaveCreatesAMissingFile) {
    TempFolder folder;
    BrowserSettings s;
    s.Add("C:\\art");
    ASSERT_TRUE(s.SaveFile(folder.WindowsPath("dropkit.ini").c_str()));
    BrowserSettings again;
    again.LoadFile(folder.WindowsPath("dropkit.ini").c_str(), "C:\\cache");
    EXPECT_EQ(std::vector<std::string>{"C:\\art"}, Directories(again));
}

// Each fault stops the save before the file is replaced: the file keeps its
// old text and no scratch file is left behind.
TEST(BrowserSettings, FailedSaveLeavesTheFileAsItWas) {
    const std::string original = "[Object Directories]\nCount=1\nDIR_0=old\n";
    struct Fault {
        const char* what;
        void (*inject)(const TempFolder&);
    } faults[] = {
        {"settings file read-only",
         [](const TempFolder& f) {
             // Only the file loses its write permission; the folder stays writable. On Linux a
             // rename over the file would still succeed, so the save has to respect the mode of
             // the file itself.
             std::filesystem::permissions(f.LinuxPath() + "/dropkit.ini", fs_perms::owner_read);
         }},
        {"every scratch name taken",
         [](const TempFolder& f) {
             // Takes the names from saving-0 to saving-99. Each is a folder with x inside, so it
             // can be neither opened as a file for writing nor removed as an empty folder.
             for (int i = 0; i < 100; ++i) f.MakeFolder("dropkit.ini.saving-" + std::to_string(i) + "/x");
         }},
        {"settings file is a folder",
         [](const TempFolder& f) {
             // The folder is not empty, so a rename cannot replace it.
             std::filesystem::remove(f.LinuxPath() + "/dropkit.ini");
             f.MakeFolder("dropkit.ini/x");
         }},
    };
    for (const Fault& fault : faults) {
        TempFolder folder;
        folder.Write("dropkit.ini", original);
        fault.inject(folder);
        BrowserSettings s;
        s.Add("new");
        EXPECT_FALSE(s.SaveFile(folder.WindowsPath("dropkit.ini").c_str())) << fault.what;
        // dropkit.ini/x exists only in the folder case, where there is no text to compare.
        if (!folder.Exists("dropkit.ini/x")) {
            EXPECT_EQ(original, folder.Read("dropkit.ini")) << fault.what;
        }
        EXPECT_EQ(std::vector<std::string>{}, Scratch(folder)) << fault.what;
    }
    BrowserSettings s;
    EXPECT_FALSE(s.SaveFile("Q:\\no such drive\\dropkit.ini"));
}

// The save takes the file's place as the layer's safe writer does: what a
// user made of the file (a link, a private mode) stays, and names planted
// where the save makes its scratch file are never written through.
TEST(BrowserSettings, SaveKeepsLinksAndModeAndNeverFollowsPlantedNames) {
    namespace fs = std::filesystem;
    const std::string original = "[Object Directories]\nCount=1\nDIR_0=old\n";
    TempFolder folder;
    const std::string dir = folder.LinuxPath();
    const std::string ini = folder.WindowsPath("dropkit.ini");

    // A link planted at the scratch names of this and earlier versions.
    folder.Write("victim.txt", "precious");
    for (const char* planted : {"dropkit.ini.saving", "dropkit.ini.saving-0"})
        fs::create_symlink(dir + "/victim.txt", dir + "/" + planted);
    // With saving-0 a link and saving-1 a folder, the save has to go on to a later name.
    folder.MakeFolder("dropkit.ini.saving-1/x");
    folder.Write("dropkit.ini", original);
    // Owner read and write only. A new file commonly gets wider permissions, so the check after
    // the save shows that the mode was carried over to the new file.
    fs::permissions(dir + "/dropkit.ini", fs_perms::owner_read | fs_perms::owner_write);
    BrowserSettings s;
    s.Add("C:\\new");
    ASSERT_TRUE(s.SaveFile(ini.c_str()));
    EXPECT_EQ("precious", folder.Read("victim.txt"));
    EXPECT_TRUE(fs::is_symlink(dir + "/dropkit.ini.saving-0"));
    EXPECT_NE(std::string::npos, folder.Read("dropkit.ini").find("DIR_0=C:\\new"));
    EXPECT_EQ(fs_perms::owner_read | fs_perms::owner_write,
              fs::status(dir + "/dropkit.ini").permissions() & fs_perms::all);
    EXPECT_EQ(std::vector<std::string>{}, Scratch(folder));

    // The settings file a link to a file elsewhere: the link stays, its
    // target gets the new text.
    folder.Write("shared/real.ini", original);
    fs::remove(dir + "/dropkit.ini");
    fs::create_symlink(dir + "/shared/real.ini", dir + "/dropkit.ini");
    ASSERT_TRUE(s.SaveFile(ini.c_str()));
    // A rename onto the link's own path would have put a regular file here and left
    // shared/real.ini with its old text.
    EXPECT_TRUE(fs::is_symlink(dir + "/dropkit.ini"));
    EXPECT_NE(std::string::npos, folder.Read("shared/real.ini").find("DIR_0=C:\\new"));
    EXPECT_EQ(std::vector<std::string>{}, Scratch(folder));
}

TEST(BrowserSettings, DirectoryListOwnsCopies) {
    BrowserSettings s;
    // Empty and null text are refused with -1 and use up no index: the next Add returns 0.
    EXPECT_EQ(-1, s.Add(""));
    EXPECT_EQ(-1, s.Add(nullptr));
    char text[] = "C:\\one";
    EXPECT_EQ(0, s.Add(text));
    text[3] = 'X';
    EXPECT_EQ(1, s.Add("C:\\two"));
    EXPECT_EQ(2, s.Add("C:\\three"));
    s.Remove(0);
    EXPECT_EQ((std::vector<std::string>{"C:\\two", "C:\\three"}), Directories(s));
}

// The handler below captures nothing, so it counts through this variable.
int assertions = 0;

TEST(BrowserSettings, IndexOutOfRangeIsAnInternalError) {
    AssertHandler previous = SetAssertHandler([](int, const char*) { ++assertions; });
    BrowserSettings s;
    s.Add("a");
    // The list has one entry, so index 3 is out of range. The handler must be called once and the
    // entry must stay.
    s.Remove(3);
    EXPECT_EQ(1, assertions);
    EXPECT_EQ(1, s.Count());
    // The handler is shared by the whole process, so the old one is put back for the tests that
    // follow.
    SetAssertHandler(previous);
}

// A backslash is added only where the folder does not already end in one. An empty folder gives
// the bare name, since a leading backslash would point at the root of the drive.
TEST(BrowserSettings, FilePathsJoinWithOneBackslash) {
    EXPECT_EQ("C:\\cfg\\dropkit.ini", JoinFolder("C:\\cfg", "dropkit.ini"));
    EXPECT_EQ("C:\\cfg\\dropkit.ini", JoinFolder("C:\\cfg\\", "dropkit.ini"));
    EXPECT_EQ("dropkit.ini", JoinFolder("", "dropkit.ini"));
}

}  // namespace
