// Saving scenes: every file the host writes opens again, and a save that
// cannot be made says why and keeps the file the user had.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "host/classdesc.h"
#include "host/ioapi.h"
#include "tests/common/file_size_limit.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/scene_file.h"
#include "zhost/core/scene_format.h"

using namespace zhost;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, named from the process id and the test's name so that test
// processes running side by side do not collide, and a scene that holds a single node called
// "box".
class SceneSave : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("scene_save_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run under the same name would bring stale files along, and
        // one test counts the entries it finds here.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The scene is global to the process, so nodes of an earlier test have to go before the
        // box is made.
        ResetScene();
        TheScene().CreateNode(new HostBox, nullptr, "box");
    }
    void TearDown() override {
        ResetScene();
        fs::remove_all(dir);
    }
    // Yields an empty string when the file cannot be opened, so comparing with expected content
    // fails instead of throwing.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the caller goes on.
    static void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    static bool Mentions(const Status& s, const std::string& text) {
        return s.message().find(text) != std::string::npos;
    }
    fs::path dir;
};

TEST_F(SceneSave, NamesUpToTheLimitRoundTripAndLongerOnesAreRefused) {
    std::string longest(scenefile::MAX_NAME, 'n');
    TheScene().FindNode("box")->SetName(longest.c_str());
    fs::path file = dir / "names.ztx";
    ASSERT_TRUE(SaveScene(file.string()).ok());
    ASSERT_TRUE(OpenScene(file.string()).ok());
    ASSERT_NE(TheScene().FindNode(longest), nullptr);

    // Bytes of the good save, kept to show that the refused save below leaves them alone.
    std::string saved = Read(file);
    TheScene().FindNode(longest)->SetName((longest + "x").c_str());
    Status s = SaveScene(file.string());
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(Mentions(s, file.string())) << s.message();
    // One byte over the limit: 4096 for the longest name plus the added "x" makes 4097.
    EXPECT_TRUE(Mentions(s, "4097 bytes long")) << s.message();
    EXPECT_EQ(Read(file), saved);
}

// A class whose saved data nests its chunks as deep as asked, and whose
// load opens every one of them, as a plug-in's own reader would.
class NestingClass : public PluginClass {
public:
    int depth = 1;
    int loadedDepth = 0;
    // Not listed and with nothing to create: the class takes part in a save only through its
    // class-wide data.
    int IsListed() override { return 0; }
    void* Create(BOOL) override { return nullptr; }
    const char* ClassName() override { return "Nesting"; }
    SuperClassCode SuperClassID() override { return SUPER_UTILITY; }
    Class_ID ClassID() override { return Class_ID(0x4E455354, 0x494E4731); }
    const char* Category() override { return ""; }
    int NeedsToSave() override { return 1; }
    IOResult Save(ISave* s) override {
        // All chunks are started before the first is finished, so each lies inside the one before.
        // A depth of 3 gives three starts, then three finishes.
        for (int i = 0; i < depth; ++i) s->StartChunk(0x100);
        for (int i = 0; i < depth; ++i) s->FinishChunk();
        return CHUNK_OK;
    }
    // Goes down until EnterChunk refuses and counts the levels. It returns without leaving any of
    // them, so the reader has to cope with chunks still open at the end of a Load.
    IOResult Load(ILoad* l) override {
        loadedDepth = 0;
        while (l->EnterChunk() == CHUNK_OK) ++loadedDepth;
        return loadedDepth == depth ? CHUNK_OK : CHUNK_ERROR;
    }
};

TEST_F(SceneSave, ChunksNestedUpToTheLimitRoundTripAndDeeperOnesAreRefused) {
    // The registry is given this object's address. Being static, it stays valid even when a failed
    // ASSERT returns before RemoveLibrary is reached.
    static NestingClass nesting;
    ASSERT_TRUE(TheClassRegistry().Add(&nesting, "nesting-test").ok());
    fs::path file = dir / "nested.ztx";
    nesting.depth = scenefile::MAX_DEPTH;
    ASSERT_TRUE(SaveScene(file.string()).ok());
    std::string saved = Read(file);
    Status opened = OpenScene(file.string());
    EXPECT_TRUE(opened.ok()) << opened.message();
    EXPECT_EQ(nesting.loadedDepth, scenefile::MAX_DEPTH);
    // One level more than allowed: 32 + 1 gives the 33 in the message.
    nesting.depth = scenefile::MAX_DEPTH + 1;
    Status s = SaveScene(file.string());
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(Mentions(s, "\"Nesting\" nests chunks 33 deep")) << s.message();
    EXPECT_EQ(Read(file), saved);
    // Left registered at this depth, the class would have later saves in the same process refused
    // too.
    TheClassRegistry().RemoveLibrary("nesting-test");
}

// Refused before anything is written (a file at the limit is the reader's
// own test: it accepts counts up to it).
TEST_F(SceneSave, MoreNodesThanAFileHoldsAreRefused) {
    Scene& scene = TheScene();
    // The box from SetUp is already there, so MAX_NODES further nodes make 1000000 + 1 = 1000001.
    for (uint32_t i = 0; i < scenefile::MAX_NODES; ++i) scene.CreateNode(nullptr, nullptr, "n");
    Status s = SaveScene((dir / "more.ztx").string());
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(Mentions(s, "1000001 nodes")) << s.message();
    EXPECT_FALSE(fs::exists(dir / "more.ztx"));
}

TEST_F(SceneSave, ALinkStaysALinkAndModeAndContentOfItsTargetFollow) {
    fs::create_directories(dir / "real");
    fs::path target = dir / "real/scene.ztx";
    Write(target, "old");
    fs::permissions(target, fs::perms(0640));
    // The link's text is relative, so it is resolved from the folder the link lies in, not from
    // the working directory.
    fs::create_symlink("real/scene.ztx", dir / "link.ztx");
    ASSERT_TRUE(SaveScene((dir / "link.ztx").string()).ok());
    // Renaming a finished file onto the link's own path would put a regular file in its place; the
    // save has to work on the target.
    EXPECT_TRUE(fs::is_symlink(dir / "link.ztx"));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    // Empties the scene first, so a box found afterwards can only have come from the file.
    ResetScene();
    ASSERT_TRUE(OpenScene(target.string()).ok());
    EXPECT_NE(TheScene().FindNode("box"), nullptr);
}

// Someone who may write to the folder plants links where a saver might put
// its temporary file, to have a save overwrite a file of theirs choosing.
TEST_F(SceneSave, PlantedLinksBesideTheFileAreNeverFollowed) {
    fs::path victim = dir / "victim.txt";
    Write(victim, "not to be touched");
    fs::path file = dir / "scene.ztx";
    for (const char* suffix : {".part", ".tmp", ".new", "~"}) fs::create_symlink(victim, file.string() + suffix);
    ASSERT_TRUE(SaveScene(file.string()).ok());
    EXPECT_EQ(Read(victim), "not to be touched");
    EXPECT_TRUE(OpenScene(file.string()).ok());
}

TEST_F(SceneSave, FailedSavesSayWhyAndKeepTheOldFile) {
    fs::path file = dir / "scene.ztx";
    Write(file, "the user's scene");
    fs::create_directories(dir / "folder.ztx");
    fs::path locked = dir / "locked.ztx";
    Write(locked, "locked scene");
    // The folder itself stays writable, so a rename over this file would be allowed by the system.
    // The refusal has to come from looking at the file's own mode.
    fs::permissions(locked, fs::perms(0444));
    for (int i = 0; i < 2000; ++i) TheScene().CreateNode(new HostBox, nullptr, "b");  // well past 1000 bytes
    struct Case {
        std::string path;
        const char* why;
        rlim_t sizeLimit;  // 0: none
    };
    // One path for each reason. Writing to /dev/full fails with "no space left", which stands in
    // for a full disk.
    const Case cases[] = {
        {file.string(), "the file is too large", 1000},
        {"/dev/full", "the disk is full", 0},
        {(dir / "folder.ztx").string(), "a folder is in the way", 0},
        {locked.string(), "the file is read-only", 0},
        {(dir / "no/such/scene.ztx").string(), "the folder does not exist", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Status s;
        if (c.sizeLimit) {
            // Lives only in this block, so the limit is tied to this one save and not to the cases
            // after it.
            FileSizeLimit limit(c.sizeLimit);
            s = SaveScene(c.path);
        } else {
            s = SaveScene(c.path);
        }
        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(Mentions(s, c.path)) << s.message();
        EXPECT_TRUE(Mentions(s, c.why)) << s.message();
    }
    EXPECT_EQ(Read(file), "the user's scene");
    EXPECT_EQ(Read(locked), "locked scene");
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir)) entries += !e.path().empty();
    // The three are scene.ztx, folder.ztx and locked.ztx; the missing folder "no" must not have
    // been created either.
    EXPECT_EQ(entries, 3);  // no temporary left behind
}

TEST_F(SceneSave, OpeningWhatIsNoFileIsAnError) {
    struct Case {
        std::string path;
        const char* why;
    };
    // /dev/zero never reaches an end, so it has to be refused by its kind before anyone tries to
    // read it whole.
    for (const Case& c : {Case{"/dev/zero", "not a regular file"}, Case{dir.string(), "is a folder"}}) {
        SCOPED_TRACE(c.path);
        Status s = OpenScene(c.path);
        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(Mentions(s, c.why)) << s.message();
        // A failed open must leave the current scene as it was.
        EXPECT_NE(TheScene().FindNode("box"), nullptr);
        s = MergeScene(c.path);
        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(Mentions(s, c.why)) << s.message();
    }
}

}  // namespace
