// Scene files: round trips, and a corrupting fixture that truncates, flips
// and rewrites lengths and counts. A damaged file must give an error naming
// the file, leave the current scene as it was, and never crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "host/classdesc.h"
#include "tests/core/test_objects.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/scene_file.h"
#include "zhost/core/scene_format.h"
#include "zhost/core/undo.h"

using namespace zhost;

namespace {

// SetUp saves a scene of three nodes, cam below box and light beside them, and keeps the file's
// content in bytes. Tests damage copies of it and leave the original alone. The members are public
// because the damage functions in DamageIsNamedInTheMessage reach them through a plain
// SceneFileTest reference, which protected access would not allow.
class SceneFileTest : public ::testing::Test {
public:
    std::string path;
    void SetUp() override {
        // Process id and test name together give each test a file of its own, so tests run in
        // parallel do not overwrite one another.
        path = ::testing::TempDir() + std::to_string(getpid()) + "_scene_file_test_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ztx";
        ResetScene();
        Scene& s = TheScene();
        SceneNode* box = s.CreateNode(new HostBox, nullptr, "box");
        box->SetNodeTransform(0, TransMatrix(Point3(1, 2, 3)));
        static_cast<HostBox*>(box->GetNodeObject())->SetSize(Point3(4, 5, 6));
        SceneNode* child = s.CreateNode(new HostCamera, box, "cam");
        child->SetNodeTransform(0, RotateXMatrix(0.5f) * TransMatrix(Point3(1, 2, 13)));
        static_cast<HostCamera*>(child->GetNodeObject())->SetFieldOfView(0, 0.75f);
        child->Freeze(TRUE);
        void* tag = std::malloc(4);
        // Copied by length, as a string copy would stop at the first zero and leave the rest of
        // the block unset.
        std::memcpy(tag, "\x07\0\0\0", 4);
        child->AddAppDataChunk(Class_ID(0x66387046, 0x225851E2), 0x1020, 4, 4, tag);
        s.CreateNode(new HostLight, nullptr, "light");
        s.Select(child, true);
        s.SetTime(160);
        ASSERT_TRUE(SaveScene(path).ok());
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    void TearDown() override {
        std::remove(path.c_str());
        ResetScene();
    }
    std::vector<uint8_t> bytes;

    // Writes b to the file and opens it over a scene with one marker node.
    Status OpenDamaged(const std::vector<uint8_t>& b) {
        ResetScene();
        TheScene().CreateNode(new HostBox, nullptr, "marker");
        // The stream is a temporary, destroyed at the end of this statement, so the data is
        // flushed and the file closed before OpenScene reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(b.data()), long(b.size()));
        Status s = OpenScene(path);
        // Damage may still give a readable file, so a successful open is passed back unchecked;
        // the caller decides whether it was acceptable.
        if (!s.ok()) {
            EXPECT_NE(s.message().find(path), std::string::npos) << s.message();
            EXPECT_EQ(TheScene().NodeCount(), 1) << "the current scene must stay as it was";
            EXPECT_NE(TheScene().FindNode("marker"), nullptr);
        }
        return s;
    }
    // Overwrites four bytes in place, lowest first: 5000 is 0x1388 and is stored as 88 13 00 00.
    // The vector does not grow, so at + 4 must not exceed its size.
    static void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
    }
    // Offset of the first chunk header with this id (searching the bytes).
    size_t Find(uint16_t id) const {
        // Compares raw bytes, low byte of the id first, without walking the chunks, so the first
        // matching pair wins wherever it lies. Writing i + 1 < size, not i < size - 1, keeps an
        // empty vector from wrapping round. The damage functions add to the result unchecked, so
        // the id they ask for must be in the file.
        for (size_t i = 0; i + 1 < bytes.size(); ++i)
            if (bytes[i] == (id & 0xFF) && bytes[i + 1] == (id >> 8)) return i;
        return std::string::npos;
    }
};

}  // namespace

TEST_F(SceneFileTest, OpenBringsBackNodesObjectsAppDataSelectionAndTime) {
    // Empties the scene SetUp left, so whatever is found below came from the file.
    ResetScene();
    ASSERT_TRUE(OpenScene(path).ok());
    Scene& s = TheScene();
    SceneNode* box = s.FindNode("box");
    SceneNode* cam = s.FindNode("cam");
    ASSERT_TRUE(box && cam && s.FindNode("light"));
    EXPECT_EQ(cam->Parent(), box);
    EXPECT_TRUE(cam->GetNodeTransform(0).Equals(RotateXMatrix(0.5f) * TransMatrix(Point3(1, 2, 13)), 1e-5f));
    EXPECT_EQ(static_cast<HostBox*>(box->GetNodeObject())->Size(), Point3(4, 5, 6));
    EXPECT_FLOAT_EQ(static_cast<HostCamera*>(cam->GetNodeObject())->GetFieldOfView(0), 0.75f);
    EXPECT_TRUE(cam->IsFrozen());
    EXPECT_EQ(s.Selection(), std::vector<SceneNode*>{cam});
    ASSERT_NE(cam->GetAppDataChunk(Class_ID(0x66387046, 0x225851E2), 0x1020, 4), nullptr);
    EXPECT_EQ(s.Time(), 160);
    // Building the nodes while opening must not leave the scene marked as changed.
    EXPECT_FALSE(IsSaveRequired());
}

TEST_F(SceneFileTest, SavingAnOpenedSceneGivesTheSameBytes) {
    ASSERT_TRUE(OpenScene(path).ok());
    std::vector<uint8_t> again;
    ASSERT_TRUE(EncodeScene(TheScene(), again).ok());
    // Holds only while encoding depends on the scene alone: a time stamp, a pointer value or an
    // unstable order of nodes would break it.
    EXPECT_EQ(again, bytes);
}

TEST_F(SceneFileTest, MergeAddsTheFileNodesAndUndoesAsOneStep) {
    ResetScene();
    // Made before the hold begins, so it is no part of the merge step and must outlive the undo.
    TheScene().CreateNode(new HostBox, nullptr, "mine");
    theHold.Begin();
    std::vector<SceneNode*> added;
    ASSERT_TRUE(MergeScene(path, true, &added).ok());
    theHold.Accept("Merge");
    EXPECT_EQ(TheScene().NodeCount(), 4);
    EXPECT_EQ(added.size(), 2u);  // box (with cam below it) and light
    // Matches the two top nodes in added; cam, which was selected when the file was saved, would
    // make it three.
    EXPECT_EQ(TheScene().SelectionCount(), 2);
    // One undo must take out all three merged nodes, leaving only "mine".
    TheUndo().Undo();
    EXPECT_EQ(TheScene().NodeCount(), 1);
}

TEST_F(SceneFileTest, EveryTruncationFailsCleanly) {
    // Runs from the empty file up to one byte short of the full one, so even the loss of the last
    // byte has to be noticed.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> b(bytes.begin(), bytes.begin() + long(n));
        Status s = OpenDamaged(b);
        EXPECT_FALSE(s.ok()) << "truncated to " << n << " bytes";
    }
}

TEST_F(SceneFileTest, FlippedBytesNeverCrash) {
    // Each byte flipped in turn; some flips land in data and load, the rest
    // must fail with a message and leave the scene.
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::vector<uint8_t> b = bytes;
        // Inverts all eight bits, so the byte is sure to change: 0x07 becomes 0xF8.
        b[i] ^= 0xFF;
        (void)OpenDamaged(b);
    }
}

TEST_F(SceneFileTest, DamageIsNamedInTheMessage) {
    // Each damage function finds a chunk and patches it by offset. A chunk header is a two-byte id
    // and a four-byte length, so + 2 hits the length and + 6 the first word of the data. For the
    // unknown class, + 6 + 4 skips the super class and changes the first half of the class id.
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&, const SceneFileTest&)> damage;
        const char* expected;
    } cases[] = {
        {"length past the parent", [](auto& b, auto& t) { Put32(b, t.Find(scenefile::NODE_NAME) + 2, 5000); },
         "past the end of its parent"},
        {"length past the end of the file",
         [](auto& b, auto& t) { Put32(b, t.Find(scenefile::NODES) + 2, 0x7FFFFFFF); }, "past the end of its file"},
        {"absurd node count", [](auto& b, auto& t) { Put32(b, t.Find(scenefile::NODE_COUNT) + 6, 0xFFFFFFF0); },
         "absurd node count"},
        {"count larger than the nodes", [](auto& b, auto& t) { Put32(b, t.Find(scenefile::NODE_COUNT) + 6, 4); },
         "node count 4 but 3 nodes"},
        {"unknown class", [](auto& b, auto& t) { Put32(b, t.Find(scenefile::OBJECT_CLASS) + 6 + 4, 0xBAD); },
         "unknown class (0xBAD"},
        {"parent after the node", [](auto& b, auto& t) { Put32(b, t.Find(scenefile::NODE_INFO) + 6, 9); },
         "does not come before it"},
        {"not a scene file", [](auto& b, auto&) { b[6] = 'X'; }, "not a scene file"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so damage does not add up and the offsets found in bytes
        // also hold for b.
        std::vector<uint8_t> b = bytes;
        c.damage(b, *this);
        Status s = OpenDamaged(b);
        ASSERT_FALSE(s.ok()) << c.what;
        EXPECT_NE(s.message().find(c.expected), std::string::npos) << c.what << ": " << s.message();
    }
}

TEST_F(SceneFileTest, MissingFileIsAnErrorNamingIt) {
    Status s = OpenScene(path + ".missing");
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.message().find(".missing"), std::string::npos);
}

TEST_F(SceneFileTest, OpenReplacingTheSceneTellsReferencesToOldNodes) {
    LoggingMaker watcher(1);
    // Refers to the box SetUp made. Opening the file builds another node of the same name, and the
    // slot must not be carried over to it.
    watcher.MakeRefByID(ALL_TIME, 0, TheScene().FindNode("box"));
    ASSERT_TRUE(OpenScene(path).ok());
    ASSERT_FALSE(watcher.heard.empty());
    // Only the last notice is checked, as others may reach the watcher while the old scene is
    // taken down.
    EXPECT_EQ(watcher.heard.back().message, NOTICE_TARGET_DELETED);
    EXPECT_EQ(watcher.refs[0], nullptr);
}
