// Initialisation files as the browser's settings use them.
#include "temp_folder.h"
#include "tests/common/file_size_limit.h"
#include "winlayer/ini_document.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <vector>

using namespace wltest;

namespace {

// The tests reach one file by two names: file is the Windows path given to the profile functions,
// Disk() the same place below the test's own root. Both must change together.
class IniFiles : public TempFolder {
protected:
    // Reads a value into a buffer of exactly room characters, followed by 8 guard bytes. The text
    // is taken up to the first NUL, so room must be at least 1, and of a name list only the first
    // name would come back.
    std::string Read(const char* section, const char* key, const char* def, DWORD room, DWORD* count = nullptr) {
        std::vector<char> buffer(room + 8, 'Z');
        DWORD n = GetPrivateProfileStringA(section, key, def, buffer.data(), room, file.c_str());
        if (count) *count = n;
        EXPECT_EQ(buffer[room], 'Z');  // nothing past the room
        return std::string(buffer.data());
    }
    std::string file = "C:\\ztx\\dropkit.ini";
    std::filesystem::path Disk() { return root / "C/ztx/dropkit.ini"; }
};

TEST_F(IniFiles, MissingFileGivesDefaults) {
    EXPECT_EQ(Read("UI", "Use Thumbnails", "1", 10), "1");
    EXPECT_EQ(Read("UI", "Nothing", nullptr, 10), "");
    EXPECT_EQ(Read("UI", "Trailing", "abc  ", 10), "abc");
    EXPECT_EQ(GetPrivateProfileIntA("Object Directories", "Count", 0, file.c_str()), 0u);
}

TEST_F(IniFiles, FirstWriteCreatesTheFileAndReadsBackAnyCase) {
    // A write creates the file but not the folders above it, so the folder has to exist first.
    ASSERT_TRUE(CreateDirectoryA("C:\\ztx", nullptr));
    ASSERT_TRUE(WritePrivateProfileStringA("UI", "Use Thumbnails", "0", file.c_str()));
    EXPECT_EQ(ReadFile(Disk()), "[UI]\r\nUse Thumbnails=0\r\n");
    EXPECT_EQ(Read("ui", "USE THUMBNAILS", "1", 10), "0");
    ASSERT_TRUE(WritePrivateProfileStringA("ui", "use thumbnails", "1", file.c_str()));
    EXPECT_EQ(ReadFile(Disk()), "[UI]\r\nUse Thumbnails=1\r\n");  // names keep their first spelling
}

TEST_F(IniFiles, ValuesLongerThanTheRoomAreCut) {
    WriteFile(Disk(), "[Object Directories]\nDIR_0 =   C:\\a\\long\\folder   \n");
    struct Case {
        DWORD room;
        const char* text;
        DWORD count;
    };
    // The value has 16 characters without the blanks around it. Room 17 holds it with its
    // terminator; room 16 leaves space for 15, and room 1 for the terminator alone. The count
    // leaves the terminator out.
    for (Case c : {Case{260, "C:\\a\\long\\folder", 16}, Case{17, "C:\\a\\long\\folder", 16},
                   Case{16, "C:\\a\\long\\folde", 15}, Case{4, "C:\\", 3}, Case{1, "", 0}}) {
        DWORD n = 99;
        EXPECT_EQ(Read("Object Directories", "DIR_0", "", c.room, &n), c.text) << c.room;
        EXPECT_EQ(n, c.count);
    }
    EXPECT_EQ(GetPrivateProfileStringA("Object Directories", "DIR_0", "", nullptr, 10, file.c_str()), 0u);
}

TEST_F(IniFiles, NumbersAndPathsOfFullLengthRoundTrip) {
    WriteFile(Disk(), "[Object Directories]\nCount= 12abc \nBad=abc\n");
    EXPECT_EQ(GetPrivateProfileIntA("object directories", "count", 5, file.c_str()), 12u);
    // The default stands in for a missing key only. A value that is present but has no leading
    // digits reads as 0, while "12abc" above gives its digits, 12.
    EXPECT_EQ(GetPrivateProfileIntA("Object Directories", "Bad", 5, file.c_str()), 0u);
    EXPECT_EQ(GetPrivateProfileIntA("Object Directories", "Missing", 5, file.c_str()), 5u);
    // With its terminator this path takes 260 characters, exactly the room it is read back with
    // below.
    std::string longest = "C:\\" + std::string(256, 'd');  // 259 characters
    ASSERT_TRUE(WritePrivateProfileStringA("Object Directories", "DIR_0", longest.c_str(), file.c_str()));
    EXPECT_EQ(Read("Object Directories", "DIR_0", "", 260), longest);
}

TEST_F(IniFiles, EmptyingASectionKeepsItsHeaderAndOtherSections) {
    WriteFile(
        Disk(),
        "[UI]\r\nNEWCACHE=C:\\cache\r\n[Object Directories]\r\nCount=3\r\nDIR_0=a\r\nDIR_7=z\r\n[Other]\r\nx=1\r\n");
    ASSERT_TRUE(WritePrivateProfileStringA("object directories", nullptr, nullptr, file.c_str()));
    EXPECT_EQ(ReadFile(Disk()), "[UI]\r\nNEWCACHE=C:\\cache\r\n[Object Directories]\r\n[Other]\r\nx=1\r\n");
    // The header left in place decides where new keys go: they land under it, before [Other], and
    // not at the end of the file.
    WritePrivateProfileStringA("Object Directories", "Count", "1", file.c_str());
    WritePrivateProfileStringA("Object Directories", "DIR_0", "b", file.c_str());
    EXPECT_EQ(ReadFile(Disk()),
              "[UI]\r\nNEWCACHE=C:\\cache\r\n[Object Directories]\r\nCount=1\r\nDIR_0=b\r\n[Other]\r\nx=1\r\n");
    // A null value removes this one key, where the null key above emptied the whole section.
    WritePrivateProfileStringA("Other", "x", nullptr, file.c_str());
    EXPECT_EQ(Read("Other", "x", "gone", 10), "gone");
}

TEST_F(IniFiles, NameListsEndWithTwoTerminators) {
    WriteFile(Disk(), "[UI]\na=1\nbb=2\n[Dirs]\n");
    char buffer[32];
    DWORD n = GetPrivateProfileStringA("UI", nullptr, "", buffer, sizeof buffer, file.c_str());
    // The count takes in the terminator of each name but not the final one: "a", NUL, "bb", NUL is
    // 5. The comparison covers 6 bytes to include that last NUL, and uses memcmp because a string
    // comparison would stop at the first.
    EXPECT_EQ(n, 5u);
    EXPECT_EQ(std::memcmp(buffer, "a\0bb\0\0", 6), 0);
    n = GetPrivateProfileStringA(nullptr, nullptr, "", buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(std::memcmp(buffer, "UI\0Dirs\0\0", 9), 0);
    EXPECT_EQ(n, 8u);
    n = GetPrivateProfileStringA(nullptr, nullptr, "", buffer, 5, file.c_str());
    EXPECT_EQ(n, 3u);
}

// Rooms start at 2, the least that holds both terminators; below that the unsigned room - 2 would
// wrap around. Room 5, for example, gives "a", NUL, "b" and two terminators, with a count of 3.
TEST_F(IniFiles, NameListsCutAtAnyRoomStillEndWithTwoTerminators) {
    WriteFile(Disk(), "[UI]\na=1\nbb=2\n");
    // The whole list "a\0bb\0\0" takes 6; a smaller room answers room - 2.
    for (DWORD room = 2; room <= 7; ++room) {
        std::vector<char> buffer(room + 8, 'Z');
        DWORD n = GetPrivateProfileStringA("UI", nullptr, "", buffer.data(), room, file.c_str());
        bool fits = room >= 6;
        EXPECT_EQ(n, fits ? 5u : room - 2) << "room " << room;
        DWORD last = fits ? 5 : room - 1;  // the second terminator
        EXPECT_EQ(buffer[last - 1], 0) << "room " << room;
        EXPECT_EQ(buffer[last], 0) << "room " << room;
        EXPECT_EQ(buffer[room], 'Z') << "room " << room;  // nothing past the room
    }
}

TEST_F(IniFiles, WritesReplaceTheFileAtomically) {
    WriteFile(Disk(), "[UI]\nUse Thumbnails=1\n");
    // A reader that opened the old file keeps seeing it whole: the new
    // content arrives as a new file renamed over the old one.
    std::ifstream before(Disk(), std::ios::binary);
    struct stat a, b;
    ASSERT_EQ(::stat(Disk().c_str(), &a), 0);
    ASSERT_TRUE(WritePrivateProfileStringA("UI", "Use Thumbnails", "0", file.c_str()));
    ASSERT_EQ(::stat(Disk().c_str(), &b), 0);
    // The open stream keeps the old file's inode in use, so its number cannot be given to the new
    // file. Equal numbers would mean that the file was rewritten in place.
    EXPECT_NE(a.st_ino, b.st_ino);
    // The stream is read only now, after the write, so its content comes from the old file itself
    // and not from something buffered earlier.
    std::string old((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    EXPECT_EQ(old, "[UI]\nUse Thumbnails=1\n");
    EXPECT_EQ(ReadFile(Disk()), "[UI]\nUse Thumbnails=0\n");  // line endings kept
    // No temporary file is left beside it.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(Disk().parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(IniFiles, UnwritableFolderFailsAndLeavesNothing) {
    EXPECT_FALSE(WritePrivateProfileStringA("UI", "a", "b", "C:\\no\\such\\folder\\x.ini"));
    EXPECT_FALSE(std::filesystem::exists(root / "C/no"));
}

// A write reads the file first: when that read fails, replacing the file
// would keep only the key written, so the write is refused.
TEST_F(IniFiles, WriteAfterAFailedReadLeavesTheFileAlone) {
    const std::string content = "[UI]\r\nUse Thumbnails=1\r\n[Object Directories]\r\nCount=0\r\n";
    // A folder or a pipe under the name cannot be read as a file.
    std::filesystem::create_directories(Disk());
    EXPECT_FALSE(WritePrivateProfileStringA("UI", "Use Thumbnails", "0", file.c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(Disk()));
    std::filesystem::remove(Disk());
    // Opening a pipe for reading normally waits until someone opens it for writing, so a write
    // that tried this would hang here instead of failing.
    ASSERT_EQ(::mkfifo(Disk().c_str(), 0644), 0);
    EXPECT_FALSE(WritePrivateProfileStringA("UI", "Use Thumbnails", "0", file.c_str()));
    EXPECT_TRUE(std::filesystem::is_fifo(Disk()));
    std::filesystem::remove(Disk());

    // A file the writer may not read, in a folder it may write to. A
    // privileged test process cannot be refused a read, so the write runs
    // in a child process that gave up its privileges first.
    WriteFile(Disk(), content);
    std::filesystem::permissions(Disk(), std::filesystem::perms(0200));
    // Replacing a file needs write permission on its folder, not on the file. With the folder open
    // to everyone, the unreadable file is what is left to stop the write.
    std::filesystem::permissions(Disk().parent_path(), std::filesystem::perms(0777));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, since a process that has given up user 0 may no longer change it.
        // The child leaves through _exit, so that it does not run on into the rest of the test: 0
        // means the write was refused, 1 that it went through, 3 and 4 that the case could not be
        // set up.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        std::ifstream probe(Disk());
        if (probe) ::_exit(4);  // still readable: nothing to test here
        ::_exit(WritePrivateProfileStringA("UI", "Use Thumbnails", "0", file.c_str()) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code, so a crash fails here and does not pass for a
    // refusal.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 4) GTEST_SKIP() << "could not make the file unreadable";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was not refused";
    // The parent may be an ordinary user too, and needs the read permission back to compare the
    // content.
    std::filesystem::permissions(Disk(), std::filesystem::perms(0644));
    EXPECT_EQ(ReadFile(Disk()), content);
}

// Links planted under names a writer might pick for its temporary file,
// this process's id and a counter included, are never written through.
TEST_F(IniFiles, PlantedLinksBesideTheFileAreNeverFollowed) {
    WriteFile(Disk(), "[UI]\r\nUse Thumbnails=1\r\n");
    std::filesystem::path victim = root / "victim.txt";
    WriteFile(victim, "not to be touched");
    std::string stem = Disk().string() + ".zt-tmp-" + std::to_string(::getpid()) + "-";
    for (int i = 0; i < 100; ++i) std::filesystem::create_symlink(victim, stem + std::to_string(i));
    // The writes have to succeed despite the hundred links; refusing them would leave the victim
    // untouched but fail here.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(WritePrivateProfileStringA("UI", "Count", std::to_string(i).c_str(), file.c_str()));
    EXPECT_EQ(ReadFile(victim), "not to be touched");
    EXPECT_EQ(Read("UI", "Count", "", 10), "4");
}

TEST_F(IniFiles, NamesAndValuesThatCannotBeReadBackAreRefused) {
    const std::string content = "[UI]\r\nUse Thumbnails=1\r\n";
    WriteFile(Disk(), content);
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each text would read back as something else: a line break starts a new line, here even a new
    // section; "a=b" would be key "a" with the value "b=1"; a leading ";" makes a comment, a
    // leading "[" a header, and "]" ends a section name early. The last two rows show that
    // removals are checked as well.
    const Case cases[] = {
        {"UI", "Use Thumbnails", "0\r\n[Injected]"},
        {"UI", "Use Thumbnails", "line\nbreak"},
        {"UI", "Two\nLines", "1"},
        {"UI", "a=b", "1"},
        {"UI", ";comment", "1"},
        {"UI", "  ;comment", "1"},
        {"UI", "[Section", "1"},
        {"Closed]Early", "k", "1"},
        {"Two\nLines", "k", "1"},
        {"Two\rLines", nullptr, nullptr},
        {"Closed]Early", "k", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + (c.key ? c.key : "(null)"));
        // Clearing the code keeps one left by the case before from passing for this one.
        SetLastError(0);
        EXPECT_FALSE(WritePrivateProfileStringA(c.section, c.key, c.value, file.c_str()));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
        EXPECT_EQ(ReadFile(Disk()), content);
    }
    // What can be stored still is, blanks and brackets in values included.
    ASSERT_TRUE(WritePrivateProfileStringA("UI", "Path", "C:\\a [b]=c;d", file.c_str()));
    // The line is split at its first "=", so later ones belong to the value, and ";" starts a
    // comment only at the start of a line.
    EXPECT_EQ(Read("UI", "Path", "", 64), "C:\\a [b]=c;d");
}

TEST_F(IniFiles, FailedWritesSayWhyAndKeepTheFile) {
    const std::string content = "[UI]\r\nUse Thumbnails=1\r\n";
    WriteFile(Disk(), content);
    const std::string big(5000, 'v');
    SetLastError(0);
    {
        // The 5000 characters of the value exceed the limit of 1000 bytes. The block ends the
        // limit before the next writes, and the error code is read after that.
        FileSizeLimit limit(1000);
        EXPECT_FALSE(WritePrivateProfileStringA("UI", "Big", big.c_str(), file.c_str()));
    }
    EXPECT_EQ(GetLastError(), ERROR_FILE_TOO_LARGE);
    EXPECT_FALSE(WritePrivateProfileStringA("UI", "a", "b", "C:\\no\\such\\folder\\x.ini"));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    // Renaming over a read-only file would succeed in a writable folder, so the refusal has to
    // come from the file's own permissions.
    std::filesystem::permissions(Disk(), std::filesystem::perms(0444));
    EXPECT_FALSE(WritePrivateProfileStringA("UI", "Use Thumbnails", "0", file.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    std::filesystem::permissions(Disk(), std::filesystem::perms(0644));
    EXPECT_EQ(ReadFile(Disk()), content);
}

TEST_F(IniFiles, OddContentReadsWithoutCrash) {
    std::string binary("[UI]\nUse Thumbnails=yes\n\0\xff\xfe[\n=novalue\nkey before\n[UI]\nUse Thumbnails=0\n", 62);
    WriteFile(Disk(), "stray=1\n" + binary + std::string(100000, 'x') + "\n[Long]\nk=" + std::string(5000, 'v'));
    EXPECT_EQ(Read("UI", "Use Thumbnails", "1", 10), "yes");  // the first of duplicate keys
    EXPECT_EQ(Read("", "stray", "none", 10), "none");         // keys outside sections are not read
    DWORD n = 0;
    EXPECT_EQ(Read("Long", "k", "", 260, &n), std::string(259, 'v'));
    EXPECT_EQ(n, 259u);
    // A write carries the whole damaged file over into the new one, so the [UI] section is read
    // again afterwards.
    ASSERT_TRUE(WritePrivateProfileStringA("Long", "k", "short", file.c_str()));
    EXPECT_EQ(Read("Long", "k", "", 260), "short");
    EXPECT_EQ(Read("UI", "Use Thumbnails", "1", 10), "yes");
}

// A NUL byte or a lone carriage return ends a value before its blanks are
// trimmed, so a value read from a damaged file can be written back and reads
// the same again.
TEST_F(IniFiles, ADamagedValueReadsTheSameAfterItIsWrittenBack) {
    // The length is given because the text holds NUL bytes: 7 for the header line, 6 for "DIR_0=",
    // 6 for the path, then a tab, two NULs, "junk" and the line feed make 27. Trimming before the
    // cut would leave the tab, or the blank in the second text, at the end of the value.
    const std::string damaged[] = {std::string("[Dirs]\nDIR_0=C:\\art\t\0\0junk\n", 27),
                                   "[Dirs]\nDIR_0=C:\\art \rDIR_1=x\n"};
    for (const std::string& content : damaged) {
        WriteFile(Disk(), content);
        EXPECT_EQ(Read("Dirs", "DIR_0", "", 260), "C:\\art");
        ASSERT_TRUE(WritePrivateProfileStringA("Dirs", "DIR_0", Read("Dirs", "DIR_0", "", 260).c_str(), file.c_str()));
        EXPECT_EQ(Read("Dirs", "DIR_0", "", 260), "C:\\art");
    }
}

TEST(IniDocument, BlanksCommentsAndSectionsWithoutClosingBracket) {
    // Parsed straight from text, without a file. Blanks go outside and inside the brackets and
    // around key and value, while those within "a value" stay. A header without "]" takes the rest
    // of its line as the name.
    auto doc = winlayer::IniDocument::Parse(" [ Spaced ] \n  key  =  a value  \n;k=comment\n[Open\nx=1\n");
    std::string v;
    ASSERT_TRUE(doc.Get("spaced", "KEY", v));
    EXPECT_EQ(v, "a value");
    EXPECT_FALSE(doc.Get("spaced", ";k", v));
    ASSERT_TRUE(doc.Get("open", "x", v));
    EXPECT_EQ(v, "1");
}

}  // namespace
