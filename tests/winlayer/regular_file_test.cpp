// Opening files named from outside: only regular files open, and a pipe, a
// device or a folder is refused at once in every mode, never waited on (the
// test's timeout catches a wait).
#include "temp_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "winlayer/regular_file.h"

using namespace wltest;

namespace {

class RegularFiles : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        WriteFile(root / "C/plain.txt", "plain");
        std::filesystem::create_directories(root / "C/folder");
        ASSERT_EQ(0, ::mkfifo((root / "C/pipe.png").c_str(), 0644));
        std::filesystem::create_symlink(root / "C/pipe.png", root / "C/link-to-pipe.png");
        std::filesystem::create_symlink(root / "C/plain.txt", root / "C/link-to-plain.txt");
    }
    std::string Linux(const char* name) const { return (root / "C" / name).string(); }
};

}  // namespace

TEST_F(RegularFiles, OnlyARegularFileOpensForEveryAccess) {
    using winlayer::OpenRefusal;
    struct Case {
        std::string path;
        OpenRefusal refusal;
        const char* reason;
    };
    const Case cases[] = {
        {Linux("plain.txt"), OpenRefusal::NONE, ""},
        {Linux("link-to-plain.txt"), OpenRefusal::NONE, ""},
        {Linux("missing.txt"), OpenRefusal::OPEN_FAILED, "there is no such file"},
        {Linux("folder"), OpenRefusal::FOLDER, "is a folder"},
        {Linux("pipe.png"), OpenRefusal::NOT_REGULAR, "is not a regular file (a pipe, a device or a socket)"},
        {Linux("link-to-pipe.png"), OpenRefusal::NOT_REGULAR, "is not a regular file"},
        {"/dev/zero", OpenRefusal::NOT_REGULAR, "is not a regular file"},
    };
    for (int flags : {O_RDONLY, O_RDWR, O_WRONLY | O_APPEND}) {
        for (const Case& c : cases) {
            // Writing may not open a folder at all; either way it is refused.
            if (c.refusal == OpenRefusal::FOLDER && flags != O_RDONLY) continue;
            winlayer::RegularFile f = winlayer::OpenRegularFile(c.path, flags);
            EXPECT_EQ(c.refusal, f.refusal) << c.path << " flags " << flags;
            EXPECT_NE(f.Reason().find(c.reason), std::string::npos) << c.path << ": " << f.Reason();
            EXPECT_EQ(c.refusal == OpenRefusal::NONE, bool(f)) << c.path;
            if (!f) continue;
            // The descriptor blocks as usual and is not inherited.
            EXPECT_EQ(0, ::fcntl(f.fd, F_GETFL) & O_NONBLOCK) << c.path;
            EXPECT_NE(0, ::fcntl(f.fd, F_GETFD) & FD_CLOEXEC) << c.path;
            ::close(f.fd);
        }
    }
    // A pipe is never truncated into or created over.
    EXPECT_EQ(OpenRefusal::NOT_REGULAR,
              winlayer::OpenRegularFile(Linux("pipe.png"), O_WRONLY | O_CREAT | O_TRUNC).refusal);
    EXPECT_TRUE(std::filesystem::is_fifo(root / "C/pipe.png"));
}

TEST_F(RegularFiles, WinFileOpenRefusesAPipeInEveryMode) {
    for (const char* mode : {"rb", "r+b", "wb", "w+b", "ab", "a+b"}) {
        EXPECT_EQ(nullptr, WinFileOpen("C:\\pipe.png", mode)) << mode;
        EXPECT_EQ(nullptr, WinFileOpen("C:\\link-to-pipe.png", mode)) << mode;
        EXPECT_EQ(nullptr, WinFileOpen("C:\\folder", mode)) << mode;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(root / "C/pipe.png"));
    WinFile* f = WinFileOpen("C:\\plain.txt", "rb");
    ASSERT_NE(nullptr, f);
    char text[6] = {};
    EXPECT_EQ(5u, WinFileRead(text, 1, 5, f));
    EXPECT_STREQ("plain", text);
    WinFileClose(f);
}
