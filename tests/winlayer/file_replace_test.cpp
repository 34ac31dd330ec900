// Crash-safe file replacement: what the user had is kept, and every failure
// says why and leaves the old file whole.
#include "winlayer/file_replace.h"
#include "tests/common/file_size_limit.h"
#include "winlayer/errors.h"
#include "winlayer/files.h"
#include "winlayer/win_file.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using winlayer::ReplaceFileContent;

namespace {

// Checks on a real file system that replacing a file swaps in the new content, keeps what belongs
// to the old file, and on refusal leaves the old file whole. Each test works in a folder of its
// own: it prepares files with Write, calls Replace or ReplaceFileA, then reads the result back and
// often counts the folder's entries, so that a temporary file left behind shows as one too many.
// Replace answers with the reason for a failure, and an empty string means success. ReplaceFileA
// reports through its return value and GetLastError.
class FileReplace : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test processes that run at the same time out of
        // each other's folders.
        dir = fs::temp_directory_path() / ("file_replace_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An id can come round again, so leftovers of an earlier run are cleared first; they would
        // upset the entry counts.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    static void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    // A file that cannot be opened reads as an empty string, so comparing with any non-empty text
    // also fails when the file is missing.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static std::string Replace(const fs::path& p, const std::string& bytes) {
        return ReplaceFileContent(p.string(), bytes.data(), bytes.size());
    }
    int Entries(const fs::path& folder) {
        int n = 0;
        // The iterator leaves out "." and "..", and an entry's path is not empty, so each file,
        // folder or link directly inside adds one. Subfolders are not entered.
        for (auto& e : fs::directory_iterator(folder)) n += !e.path().empty();
        return n;
    }
    fs::path dir;
};

TEST_F(FileReplace, NewContentArrivesAsANewFileAndNoTemporaryStays) {
    Write(dir / "scene.ztx", "old");
    struct stat before, after;
    ASSERT_EQ(::stat((dir / "scene.ztx").c_str(), &before), 0);
    EXPECT_EQ(Replace(dir / "scene.ztx", "new content"), "");
    ASSERT_EQ(::stat((dir / "scene.ztx").c_str(), &after), 0);
    // A different inode number shows that the name now leads to another file, not to the old one
    // rewritten in place.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(Read(dir / "scene.ztx"), "new content");
    // Zero bytes are valid content: the file must still be created, and it is the second of the
    // two entries counted below.
    EXPECT_EQ(Replace(dir / "fresh.ztx", ""), "");
    EXPECT_TRUE(fs::is_regular_file(dir / "fresh.ztx"));
    EXPECT_EQ(Entries(dir), 2);
}

// The temporary file beside it must fit the folder's name limit too.
TEST_F(FileReplace, NamesOfTheLongestLengthAreWritten) {
    // 251 letters and the 4 of ".ztx" make 255 bytes, the usual limit for one name on Linux. A
    // temporary name formed by adding anything to this one would be refused as too long.
    std::string longest(255 - 4, 'n');
    EXPECT_EQ(Replace(dir / (longest + ".ztx"), "first"), "");
    // The first call had no old file to replace; this one does, so both ways are tried at the full
    // length.
    EXPECT_EQ(Replace(dir / (longest + ".ztx"), "second"), "");
    EXPECT_EQ(Read(dir / (longest + ".ztx")), "second");
    EXPECT_EQ(Entries(dir), 1);
}

TEST_F(FileReplace, LinksStayLinksAndTheirTargetIsWritten) {
    fs::create_directories(dir / "real");
    fs::create_directories(dir / "links");
    Write(dir / "real/scene.ztx", "old");
    // A relative link to a relative link: each resolves against its own folder.
    fs::create_symlink("../real/scene.ztx", dir / "links/first.ztx");
    fs::create_symlink("first.ztx", dir / "links/second.ztx");
    // The target does not exist yet. Writing must create real/not_yet.ztx and not put a file where
    // the link is.
    fs::create_symlink("../real/not_yet.ztx", dir / "links/dangling.ztx");
    EXPECT_EQ(Replace(dir / "links/second.ztx", "through two links"), "");
    EXPECT_EQ(Replace(dir / "links/dangling.ztx", "made at the target"), "");
    EXPECT_TRUE(fs::is_symlink(dir / "links/first.ztx"));
    EXPECT_TRUE(fs::is_symlink(dir / "links/second.ztx"));
    EXPECT_TRUE(fs::is_symlink(dir / "links/dangling.ztx"));
    // The link's own text is compared, so a link made anew with an absolute path would fail even
    // if it led to the same file.
    EXPECT_EQ(fs::read_symlink(dir / "links/second.ztx"), "first.ztx");
    EXPECT_EQ(Read(dir / "real/scene.ztx"), "through two links");
    EXPECT_EQ(Read(dir / "real/not_yet.ztx"), "made at the target");
    // Three links here and two files in "real" mean that neither folder kept a temporary file.
    EXPECT_EQ(Entries(dir / "links"), 3);
    EXPECT_EQ(Entries(dir / "real"), 2);
    // These two links name each other, so following them never reaches a file and has to end in an
    // error. They are made after the counts above, which they would change.
    fs::create_symlink("loop_b", dir / "links/loop_a");
    fs::create_symlink("loop_a", dir / "links/loop_b");
    EXPECT_EQ(Replace(dir / "links/loop_a", "x"), "too many symbolic links");
}

TEST_F(FileReplace, ModeIsKept) {
    // The modes differ in group, other and execute bits, so one fixed mode for new files could not
    // pass all three. Each lets the owner write, which the next round's Write needs to reopen the
    // file.
    for (fs::perms mode : {fs::perms(0640), fs::perms(0600), fs::perms(0755)}) {
        Write(dir / "settings.ini", "old");
        fs::permissions(dir / "settings.ini", mode);
        EXPECT_EQ(Replace(dir / "settings.ini", "new"), "");
        EXPECT_EQ(fs::status(dir / "settings.ini").permissions(), mode);
    }
}

TEST_F(FileReplace, OwnerIsKeptWherePermitted) {
    // Without privilege the chown below would fail and stop the test, so it is skipped instead.
    if (::geteuid() != 0) GTEST_SKIP() << "only a privileged process can give a file another owner to test with";
    Write(dir / "shared.ztx", "old");
    ASSERT_EQ(::chown((dir / "shared.ztx").c_str(), 65534, 65534), 0);
    EXPECT_EQ(Replace(dir / "shared.ztx", "new"), "");
    struct stat st;
    ASSERT_EQ(::stat((dir / "shared.ztx").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
}

// Refused on its mode, so even a process that may write anything keeps it.
TEST_F(FileReplace, ReadOnlyFileIsRefusedAndKept) {
    Write(dir / "locked.ztx", "kept");
    fs::permissions(dir / "locked.ztx", fs::perms(0444));
    EXPECT_EQ(Replace(dir / "locked.ztx", "new"), "the file is read-only");
    EXPECT_EQ(Read(dir / "locked.ztx"), "kept");
    // A single entry shows that the refusal left no temporary file either.
    EXPECT_EQ(Entries(dir), 1);
}

TEST_F(FileReplace, FailedWritesSayWhyAndKeepTheOldFile) {
    Write(dir / "scene.ztx", "the user's scene");
    fs::create_directories(dir / "folder.ztx");
    const std::string big(100000, 'x');
    {
        // The limit lasts only for this block, so the cases after it fail for their own reasons.
        // The 100000 bytes are far beyond the 1000 allowed.
        FileSizeLimit limit(1000);
        EXPECT_EQ(Replace(dir / "scene.ztx", big), "the file is too large");
    }
    // Linux fails each write to this device with "no space left", which gives a full disk without
    // filling one.
    EXPECT_EQ(Replace("/dev/full", big), "the disk is full");
    EXPECT_EQ(Replace(dir / "folder.ztx", big), "a folder is in the way");
    // Here a regular file stands where a folder is needed; in the next case the folders are simply
    // missing. The two must be told apart in the message.
    EXPECT_EQ(Replace(dir / "scene.ztx/inside", big), "a file is in the way of a folder on its path");
    EXPECT_EQ(Replace(dir / "no/such/folder.ztx", big), "the folder does not exist");
    EXPECT_EQ(Read(dir / "scene.ztx"), "the user's scene");
    EXPECT_EQ(Entries(dir), 2);  // no temporary left behind
}

TEST_F(FileReplace, DevicesAreWrittenInPlace) {
    EXPECT_EQ(Replace("/dev/null", "gone"), "");
    // Had a new file been renamed over the device, as a privileged process could do, the name
    // would now be a regular file.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace

// ReplaceFileA: a file written beside the target takes its place and its
// mode; a refusal leaves both files as they were.
TEST_F(FileReplace, ReplacementFileTakesTheTargetsPlaceAndMode) {
    Write(dir / "a.tga", "old");
    ASSERT_EQ(::chmod((dir / "a.tga").c_str(), 0640), 0);
    Write(dir / "a.tga.new", "new");
    ASSERT_TRUE(ReplaceFileA((dir / "a.tga").c_str(), (dir / "a.tga.new").c_str(), nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(Read(dir / "a.tga"), "new");
    // The replacement is moved, not copied: its old name must be gone after success.
    EXPECT_FALSE(fs::exists(dir / "a.tga.new"));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "a.tga").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // Through a link, the file it names is replaced and the link stays.
    Write(dir / "b.tga", "old b");
    fs::create_symlink(dir / "b.tga", dir / "link.tga");
    Write(dir / "b.tga.new", "new b");
    ASSERT_TRUE(ReplaceFileA((dir / "link.tga").c_str(), (dir / "b.tga.new").c_str(), nullptr, 0, nullptr, nullptr));
    EXPECT_TRUE(fs::is_symlink(dir / "link.tga"));
    EXPECT_EQ(Read(dir / "b.tga"), "new b");
}

TEST_F(FileReplace, ReplacementIsRefusedForAMissingOrReadOnlyTarget) {
    struct Case {
        const char* what;
        // Lambdas that capture nothing convert to this plain function pointer, so each case can
        // carry its own preparation.
        void (*prepare)(const fs::path& target);
        DWORD error;
    } cases[] = {
        {"missing target", [](const fs::path&) {}, ERROR_FILE_NOT_FOUND},
        {"read-only target",
         [](const fs::path& t) {
             Write(t, "old");
             ::chmod(t.c_str(), 0444);
         },
         ERROR_ACCESS_DENIED},
        {"folder in the way", [](const fs::path& t) { fs::create_directories(t); }, ERROR_ACCESS_DENIED},
    };
    for (const Case& c : cases) {
        // Starting from an empty folder removes the previous case's target. The read-only file is
        // no obstacle, since deleting depends on the folder's permissions.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.prepare(dir / "a.tga");
        Write(dir / "a.tga.new", "new");
        // Cleared so that an error code left by the previous case cannot pass for this one's.
        SetLastError(0);
        EXPECT_FALSE(ReplaceFileA((dir / "a.tga").c_str(), (dir / "a.tga.new").c_str(), nullptr, 0, nullptr, nullptr))
            << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
        EXPECT_EQ(Read(dir / "a.tga.new"), "new") << c.what;
        if (fs::is_regular_file(dir / "a.tga")) {
            EXPECT_EQ(Read(dir / "a.tga"), "old") << c.what;
        }
    }
    // The last case's a.tga.new is still there and this target is writable, so the backup name is
    // the one thing left to refuse.
    Write(dir / "b.tga", "old");
    SetLastError(0);
    EXPECT_FALSE(
        ReplaceFileA((dir / "b.tga").c_str(), (dir / "a.tga.new").c_str(), (dir / "bak").c_str(), 0, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(Read(dir / "b.tga"), "old");
}

// On a read-only file system the file's own mode allows writing: the
// refusal names the file system, whichever way the file is replaced.
TEST_F(FileReplace, ReadOnlyFileSystemIsToldFromAReadOnlyFile) {
    const fs::path mounted = dir / "mounted";
    fs::create_directories(mounted);
    const fs::path target = mounted / "a.tga", replacement = mounted / "a.tga.new";
    // Kept in the order of passed[] below: the child exits with 1 plus the index of the first
    // check that failed, and the parent looks up its name here.
    const char* checks[] = {"ReplaceFileContent's reason", "ReplaceFileWithFile's reason and errno",
                            "ReplaceFileA's error code", "both files kept"};
    // Lies above every check's number, so it cannot be mistaken for a failed check.
    constexpr int NO_MOUNT = 100;
    // Test macros used in the child would not reach the parent's results, so the outcome travels
    // as an exit code. The child leaves with _exit, which skips the exit handlers and output
    // buffers it inherited.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A mount of the child's own, seen by no other process and gone
        // with it.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", mounted.c_str(), "tmpfs", 0, nullptr) != 0)
            ::_exit(NO_MOUNT);
        // Both files must be written before the remount below makes the file system read-only.
        Write(target, "old");
        Write(replacement, "new");
        if (::mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) ::_exit(NO_MOUNT);
        int error = 0;
        SetLastError(0);
        // A braced list is evaluated from left to right, so the final reads come after all three
        // attempts and show that none of them changed a file.
        const bool passed[] = {
            ReplaceFileContent(target.string(), "new", 3) == "the file system is read-only",
            winlayer::ReplaceFileWithFile(target.string(), replacement.string(), &error) ==
                    "the file system is read-only" &&
                error == EROFS,
            !ReplaceFileA(target.c_str(), replacement.c_str(), nullptr, 0, nullptr, nullptr) &&
                GetLastError() == ERROR_WRITE_PROTECT,
            Read(target) == "old" && Read(replacement) == "new",
        };
        for (int i = 0; i < int(std::size(passed)); ++i)
            if (!passed[i]) ::_exit(i + 1);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code to read, so that case stops here.
    ASSERT_TRUE(WIFEXITED(status));
    const int code = WEXITSTATUS(status);
    if (code == NO_MOUNT) GTEST_SKIP() << "could not mount a read-only file system to test with";
    EXPECT_EQ(code, 0) << "failed: " << (code >= 1 && code <= int(std::size(checks)) ? checks[code - 1] : "?");
}

// "wxb" makes a new file only: an existing file or a link under the name
// is never opened.
TEST_F(FileReplace, ExclusiveOpenRefusesAnyExistingName) {
    Write(dir / "victim", "keep");
    // Following this link with a plain "wb" would empty the victim. The exclusive mode has to
    // refuse the link itself, without looking at where it leads.
    fs::create_symlink(dir / "victim", dir / "planted");
    EXPECT_EQ(WinFileOpen((dir / "planted").c_str(), "wxb"), nullptr);
    EXPECT_EQ(WinFileOpen((dir / "victim").c_str(), "wxb"), nullptr);
    EXPECT_EQ(WinFileOpen((dir / "x").c_str(), "rx"), nullptr);
    WinFile* f = WinFileOpen((dir / "fresh").c_str(), "wxb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(WinFileWrite("new", 1, 3, f), 3u);
    EXPECT_EQ(WinFileClose(f), 0);
    EXPECT_EQ(Read(dir / "fresh"), "new");
    // Private until it takes another file's place and mode.
    struct stat st {};
    ASSERT_EQ(::stat((dir / "fresh").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(Read(dir / "victim"), "keep");
}
