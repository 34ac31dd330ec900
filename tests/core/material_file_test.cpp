// Materials and textures in scene files: what a save writes comes back
// (shared materials stay shared, values bit for bit), a merge brings the
// file's materials along, files without materials load as before, and a
// damaged material chunk is refused with a message naming the fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/hold.h"
#include "zhost/core/bitmap_texture.h"
#include "zhost/core/chunk_writer.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/scene_file.h"
#include "zhost/core/scene_format.h"
#include "zhost/core/standard_material.h"
#include "zhost/core/undo.h"
#include "zhost/core/version.h"

using namespace zhost;
namespace sf = zhost::scenefile;

namespace {

// All exponent bits are set, the top mantissa bit is clear and the rest is not zero. Float
// arithmetic would set that top bit and give 0x7FE00001, so a load or save that did more than copy
// the bits would show.
constexpr uint32_t SIGNALLING_NAN = 0x7FA00001u;
// As a float this compares equal to plain zero, so only a comparison of bits can tell whether the
// sign survived.
constexpr uint32_t NEGATIVE_ZERO = 0x80000000u;

// Copying the bytes keeps the pattern as it is, where a cast from the integer would convert its
// value.
float FromBits(uint32_t b) {
    float f;
    std::memcpy(&f, &b, 4);
    return f;
}

// The cast is unchecked: the texture must not be null, and its generator must be a
// TextureCoordinates. The tests need that type for ValueBits, which gives a value's raw bits by
// number.
TextureCoordinates* Coords(Texmap* t) { return static_cast<TextureCoordinates*>(t->GetCoordinateGenerator()); }

// Each test works on the global scene and on a file of its own. BuildScene fills the scene, Saved
// and WriteFile move it to bytes and to disk, and OpenDamaged reads bytes back and checks what a
// failure leaves behind.
class MaterialFileTest : public ::testing::Test {
protected:
    std::string path;
    void SetUp() override {
        // The process id and the test name keep tests that run side by side from writing over each
        // other's file.
        path = ::testing::TempDir() + std::to_string(getpid()) + "_material_file_test_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ztx";
        ResetScene();
    }
    void TearDown() override {
        // The result is ignored because a test need not have written the file; the one for old
        // files, for example, only reads another.
        std::remove(path.c_str());
        ResetScene();
    }

    // Two boxes sharing a textured material, a camera with a material that
    // shows a texture kept in no slot, and a light with none.
    void BuildScene() {
        Scene& s = TheScene();
        SceneNode* a = s.CreateNode(new HostBox, nullptr, "a");
        SceneNode* b = s.CreateNode(new HostBox, a, "b");
        SceneNode* cam = s.CreateNode(new HostCamera, nullptr, "cam");
        s.CreateNode(new HostLight, nullptr, "light");
        auto* shared = static_cast<StandardMaterial*>(NewDefaultStdMat());
        shared->SetName(CStr("brick.jpg"));
        shared->SetColour(Point3(0.25f, 0.5f, 1.0f));
        BitmapTex* diffuse = NewDefaultBitmapTex();
        diffuse->SetName(CStr("brick.jpg texture"));
        diffuse->SetMapName("brick.jpg");
        CoordinateGenerator* g = diffuse->GetCoordinateGenerator();
        g->SetMapChannel(7);
        g->SetUOffset(FromBits(SIGNALLING_NAN), 0);
        g->SetVOffset(FromBits(NEGATIVE_ZERO), 0);
        g->SetUTiling(3.25f, 0);
        g->SetWAngle(45.0f, 0);
        g->SetNoiseLevels(-4, 0);
        g->SetTilingFlags(TILE_V | MIRROR_U);
        BitmapTex* opacity = NewDefaultBitmapTex();
        opacity->SetName(CStr("mask"));
        opacity->SetMapName("C:\\maps\\mask.tga");
        shared->SetTexture(TEXTURE_SLOT_DIFFUSE, diffuse);
        shared->SetTexture(TEXTURE_SLOT_OPACITY, opacity);
        shared->displayedTexture = diffuse;
        // This plain assignment has to come before SetTextureDisplay, which adds its own bit to
        // the flags; afterwards it would wipe that bit. The loading test expects both.
        shared->flags = 0x40000000u;
        // The displayed texture is set before this call because the switch is what makes the
        // material take note of the texture it shows.
        shared->SetTextureDisplay(TRUE);
        a->SetMaterial(shared);
        b->SetMaterial(shared);
        Material* loose = NewDefaultStdMat();
        loose->SetName(CStr("loose"));
        BitmapTex* shown = NewDefaultBitmapTex();
        shown->SetMapName("sky.png");
        // No slot holds this texture and the display switch is not called, so the saver can find
        // it only through this field.
        loose->displayedTexture = shown;
        cam->SetMaterial(loose);
        // Made but carried by no node: not saved.
        NewDefaultStdMat()->SetName(CStr("unused"));
    }
    // The scene is encoded in memory, with no file involved. The check is an EXPECT because
    // gtest's ASSERT macros can't be used in a function that returns a value.
    std::vector<uint8_t> Saved() {
        std::vector<uint8_t> out;
        EXPECT_TRUE(EncodeScene(TheScene(), out).ok());
        return out;
    }
    void WriteFile(const std::vector<uint8_t>& b) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the caller can open the file at once. Truncating matters when one test writes several
        // files of shrinking size.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(b.data()), long(b.size()));
    }
    // Opens b over a scene with one marker node; a failure must name the
    // file and leave that scene.
    Status OpenDamaged(const std::vector<uint8_t>& b) {
        ResetScene();
        // The marker tells a scene left alone from one that was emptied: the count below must be
        // 1, not 0.
        TheScene().CreateNode(new HostBox, nullptr, "marker");
        WriteFile(b);
        Status s = OpenScene(path);
        if (!s.ok()) {
            EXPECT_NE(s.message().find(path), std::string::npos) << s.message();
            EXPECT_EQ(TheScene().NodeCount(), 1);
            // Textures and materials read before the fault was met must not end up in the current
            // scene.
            EXPECT_TRUE(TheScene().Materials().All().empty());
        }
        return s;
    }
};

// A file written chunk by chunk: the header, whatever before writes (the
// material list), one box node carrying material `number` (0: none), then
// whatever after writes.
std::vector<uint8_t> HandMade(const std::function<void(ChunkWriter&)>& before, uint32_t number,
                              const std::function<void(ChunkWriter&)>& after = nullptr) {
    // Chunks nest, so each StartChunk needs its FinishChunk. The header, the node list and the end
    // mark stand at the top level; the count and the node lie inside the list, and the node's own
    // chunks lie inside the node.
    ChunkWriter w;
    w.StartChunk(sf::FILE_HEADER);
    w.Write(sf::MAGIC, 4, nullptr);
    w.WriteU32(sf::FORMAT_VERSION);
    w.WriteU32(uint32_t(HostVersion()));
    w.FinishChunk();
    if (before) before(w);
    w.StartChunk(sf::NODES);
    w.StartChunk(sf::NODE_COUNT);
    w.WriteU32(1);
    w.FinishChunk();
    w.StartChunk(sf::NODE);
    w.StartChunk(sf::NODE_INFO);
    for (int i = 0; i < 3; ++i) w.WriteU32(0);
    w.FinishChunk();
    w.WriteChunk(sf::NODE_NAME, "n", 1);
    // Number 0 leaves the chunk out instead of writing a zero. A test that needs a stored zero has
    // to patch the bytes afterwards.
    if (number) {
        w.StartChunk(sf::NODE_MATERIAL);
        w.WriteU32(number);
        w.FinishChunk();
    }
    w.FinishChunk();
    w.FinishChunk();
    if (after) after(w);
    w.WriteChunk(sf::FILE_END, nullptr, 0);
    return w.Bytes();
}

// The chunk's size follows from the number of values, four bytes each: 13 values give 52 bytes. A
// list that is too short therefore makes a chunk of the wrong size that is otherwise well formed.
void U32s(ChunkWriter& w, uint16_t id, std::vector<uint32_t> values) {
    w.StartChunk(id);
    for (uint32_t v : values) w.WriteU32(v);
    w.FinishChunk();
}

// A texture: its chunks given by the caller, or a whole sound one.
void Texture(ChunkWriter& w, const std::function<void(ChunkWriter&)>& inside = nullptr) {
    w.StartChunk(sf::TEXTURE);
    // With a caller's function nothing else is added, so the chunk under test is the only one
    // inside the texture.
    if (inside) {
        inside(w);
    } else {
        w.WriteChunk(sf::TEXTURE_NAME, "t", 1);
        w.WriteChunk(sf::TEXTURE_MAP, "t.jpg", 5);
        // Thirteen values of four bytes make 52, the size the reader accepts; the damaged cases
        // use 51 and 53.
        U32s(w, sf::TEXTURE_COORDINATES, std::vector<uint32_t>(13, 0));
    }
    w.FinishChunk();
}

// A material with the given information and slots; the rest sound.
void MaterialChunk(ChunkWriter& w, std::vector<uint32_t> info, std::vector<uint32_t> slots,
                   const std::function<void(ChunkWriter&)>& extra = nullptr) {
    w.StartChunk(sf::MATERIAL);
    // An empty list leaves the chunk out altogether, which is a different fault from a chunk that
    // is too short. The second number is the displayed slot and the third the displayed texture's
    // number; both count from 1, with 0 for none.
    if (!info.empty()) U32s(w, sf::MATERIAL_INFO, info);
    w.WriteChunk(sf::MATERIAL_NAME, "m", 1);
    // Each entry is the number of a texture in the list, counted from 1, and 0 leaves the slot
    // empty.
    U32s(w, sf::MATERIAL_SLOTS, slots);
    if (extra) extra(w);
    w.FinishChunk();
}

std::function<void(ChunkWriter&)> Materials(const std::function<void(ChunkWriter&)>& inside) {
    // The function is captured by copy because HandMade calls the result later, when the lambda
    // passed in here may be gone. The result can go before the nodes, where the list belongs, or
    // after them to misplace it.
    return [inside](ChunkWriter& w) {
        w.StartChunk(sf::MATERIALS);
        inside(w);
        w.FinishChunk();
    };
}

}  // namespace

TEST_F(MaterialFileTest, MaterialsComeBackWithTheNodesThatCarryThem) {
    BuildScene();
    ASSERT_TRUE(SaveScene(path).ok());
    ResetScene();
    ASSERT_TRUE(OpenScene(path).ok());
    Scene& s = TheScene();
    SceneNode* a = s.FindNode("a");
    SceneNode* b = s.FindNode("b");
    ASSERT_TRUE(a && b && s.FindNode("cam") && s.FindNode("light"));
    EXPECT_EQ(s.FindNode("light")->GetMaterial(), nullptr);
    // Shared before, one material after.
    auto* m = dynamic_cast<StandardMaterial*>(a->GetMaterial());
    ASSERT_NE(m, nullptr);
    // The same pointer is required, not an equal material: a reader that made one material for
    // each node would fail here.
    EXPECT_EQ(b->GetMaterial(), m);
    EXPECT_EQ(m->Dependents().size(), 2u);
    EXPECT_STREQ(m->GetName(), "brick.jpg");
    EXPECT_EQ(m->Colour(), Point3(0.25f, 0.5f, 1.0f));
    EXPECT_EQ(m->flags, 0x40000000u | MATERIAL_SHOW_TEXTURE);
    auto* diffuse = dynamic_cast<BitmapTex*>(m->GetTexture(TEXTURE_SLOT_DIFFUSE));
    auto* opacity = dynamic_cast<BitmapTex*>(m->GetTexture(TEXTURE_SLOT_OPACITY));
    ASSERT_TRUE(diffuse && opacity);
    EXPECT_EQ(m->GetTexture(TEXTURE_SLOT_AMBIENT), nullptr);
    EXPECT_EQ(m->displayedTexture, diffuse);
    EXPECT_EQ(diffuse->ActiveCount(), 1) << "a shown texture counts its material as a user";
    EXPECT_EQ(opacity->ActiveCount(), 0);
    EXPECT_STREQ(diffuse->GetName(), "brick.jpg texture");
    EXPECT_STREQ(diffuse->GetMapName(), "brick.jpg");
    EXPECT_STREQ(opacity->GetMapName(), "C:\\maps\\mask.tga");
    // These are the 13 values in the order of their numbers. BuildScene sets numbers 1 to 4, 8, 11
    // and 13; the others must come back with their defaults, where 0x3F800000 is 1.0. They are
    // compared as bits because a NaN is not equal to itself and -0 equals 0.
    const uint32_t expected[13] = {7,
                                   SIGNALLING_NAN,
                                   NEGATIVE_ZERO,
                                   0x40500000u /* 3.25 */,
                                   0x3F800000u,
                                   0,
                                   0,
                                   0x42340000u /* 45 */,
                                   0x3F800000u,
                                   0,
                                   uint32_t(-4),
                                   0x3F800000u,
                                   uint32_t(TILE_V | MIRROR_U)};
    // ValueBits counts from 1 and the array from 0, so the noise levels, -4, are entry 10 here and
    // value 11 there.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(Coords(diffuse)->ValueBits(i + 1), expected[i]) << "value " << i + 1;
    Material* loose = s.FindNode("cam")->GetMaterial();
    ASSERT_NE(loose, nullptr);
    ASSERT_NE(loose->displayedTexture, nullptr);
    EXPECT_STREQ(static_cast<BitmapTex*>(loose->displayedTexture)->GetMapName(), "sky.png");
    // The loaded scene keeps what it read: two materials and three textures.
    EXPECT_EQ(s.Materials().All().size(), 5u);
    // Attaching materials and textures normally marks the scene as changed; loading them must not
    // leave that mark.
    EXPECT_FALSE(s.SaveRequired());
}

TEST_F(MaterialFileTest, SavingAnOpenedSceneGivesTheSameBytes) {
    BuildScene();
    std::vector<uint8_t> first = Saved();
    WriteFile(first);
    ASSERT_TRUE(OpenScene(path).ok());
    // The first bytes come from the scene as built and the second from the scene as read. Equal
    // bytes show that order, sharing and bit patterns survive, and that the unused material,
    // absent from the second scene, left no trace in the first.
    EXPECT_EQ(Saved(), first);
}

// The decoded scene goes when a merge is done; its materials must live on
// with the nodes that moved to the current scene.
TEST_F(MaterialFileTest, MergedNodesKeepTheirMaterialsAfterUndoAndRedo) {
    BuildScene();
    ASSERT_TRUE(SaveScene(path).ok());
    ResetScene();
    theHold.Begin();
    std::vector<SceneNode*> added;
    ASSERT_TRUE(MergeScene(path, true, &added).ok());
    theHold.Accept("Merge");
    SceneNode* a = TheScene().FindNode("a");
    ASSERT_NE(a, nullptr);
    Material* m = a->GetMaterial();
    ASSERT_TRUE(m && TheScene().Materials().Holds(m));
    // Undoing takes the merged nodes out and redoing puts them back. Both a and m are used again
    // below, so the step must bring back the same objects, not copies.
    ASSERT_TRUE(TheUndo().Undo());
    ASSERT_TRUE(TheUndo().Redo());
    EXPECT_EQ(a->GetMaterial(), m);
    // The offset read from the file is the NaN, so 0.5 is a real change; setting an equal value
    // would tell no one. The notice has to travel from the texture through the material to the
    // node.
    Coords(m->displayedTexture)->SetUOffset(0.5f, 0);
    EXPECT_TRUE(a->DisplayInvalid());
}

// A file from before materials were saved (the fuzz seed was written then)
// loads as it always did.
TEST_F(MaterialFileTest, OldFilesWithoutMaterialsStillLoad) {
    ASSERT_TRUE(OpenScene(ZT_OLD_SCENE_FILE).ok());
    EXPECT_EQ(TheScene().NodeCount(), 3);
    for (SceneNode* n : TheScene().AllNodes()) EXPECT_EQ(n->GetMaterial(), nullptr);
    EXPECT_TRUE(TheScene().Materials().All().empty());
    // And a scene with no materials saves no material list.
    std::vector<uint8_t> again = Saved();
    // The search looks for the chunk's id, low byte first, at every position and not just where
    // chunks start. Writing the bound as i + 1 also keeps it right for an empty vector, where
    // size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < again.size(); ++i)
        EXPECT_FALSE(again[i] == (sf::MATERIALS & 0xFF) && again[i + 1] == (sf::MATERIALS >> 8)) << i;
}

TEST_F(MaterialFileTest, HandMadeMaterialFileLoads) {
    // The fixture below builds its damaged files this way; the sound one must load.
    Status s = OpenDamaged(HandMade(Materials([](ChunkWriter& w) {
                                        Texture(w);
                                        // Slot 2 holds texture 1, and the information names slot 2
                                        // as the displayed one, so both must lead to the same
                                        // texture.
                                        MaterialChunk(w, {8, 2, 0}, {0, 1, 0, 0});
                                    }),
                                    1));
    ASSERT_TRUE(s.ok()) << s.message();
    Material* m = TheScene().FindNode("n")->GetMaterial();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->displayedTexture, m->GetTexture(TEXTURE_SLOT_DIFFUSE));
}

TEST_F(MaterialFileTest, DamagedMaterialChunksAreRefusedByName) {
    using W = ChunkWriter;
    // One character over the limit, the shortest name that must be refused. The lambdas below hold
    // it by reference, which works because they run inside this test.
    std::string longName(sf::MAX_NAME + 1, 'x');
    // A row gives the chunks before the nodes, the node's material number, the chunks after the
    // nodes, and a part of the message that must appear. A number of 0 keeps the node out of the
    // fault.
    struct Case {
        const char* what;
        std::function<void(W&)> before;
        uint32_t nodeMaterial;
        std::function<void(W&)> after;
        const char* expected;
    } cases[] = {
        {"coordinates one byte short", Materials([](W& w) {
             Texture(w, [](W& t) { t.WriteChunk(sf::TEXTURE_COORDINATES, std::string(51, '\0').data(), 51); });
         }),
         0, nullptr, "texture 1: coordinates of the wrong size (51 bytes"},
        {"coordinates one byte long", Materials([](W& w) {
             Texture(w, [](W& t) { t.WriteChunk(sf::TEXTURE_COORDINATES, std::string(53, '\0').data(), 53); });
         }),
         0, nullptr, "coordinates of the wrong size (53 bytes"},
        {"texture name with a zero byte",
         Materials([](W& w) { Texture(w, [](W& t) { t.WriteChunk(sf::TEXTURE_NAME, "a\0b", 3); }); }), 0, nullptr,
         "texture 1: name holds a zero byte"},
        {"map file name over the limit", Materials([&](W& w) {
             Texture(w, [&](W& t) { t.WriteChunk(sf::TEXTURE_MAP, longName.data(), uint32_t(longName.size())); });
         }),
         0, nullptr, "map file name of absurd length 4097"},
        {"material name over the limit", Materials([&](W& w) {
             // The material is spelled out here because MaterialChunk writes a sound name of its
             // own.
             w.StartChunk(sf::MATERIAL);
             U32s(w, sf::MATERIAL_INFO, {0, 0, 0});
             w.WriteChunk(sf::MATERIAL_NAME, longName.data(), uint32_t(longName.size()));
             w.FinishChunk();
         }),
         0, nullptr, "material 1: name of absurd length"},
        {"material information too short", Materials([](W& w) {
             MaterialChunk(w, {0, 0}, {0, 0, 0, 0});
         }),
         0, nullptr, "material 1: bad material information"},
        {"material without information", Materials([](W& w) {
             MaterialChunk(w, {}, {0, 0, 0, 0});
         }),
         0, nullptr, "material 1: no material information"},
        {"displayed slot past the slots", Materials([](W& w) {
             Texture(w);
             MaterialChunk(w, {8, 5, 0}, {1, 0, 0, 0});
         }),
         0, nullptr, "displayed slot 5 out of range"},
        {"displayed slot that is empty", Materials([](W& w) {
             Texture(w);
             MaterialChunk(w, {8, 3, 0}, {1, 0, 0, 0});
         }),
         0, nullptr, "displayed slot 3 holds no texture"},
        {"displayed texture by slot and by number", Materials([](W& w) {
             Texture(w);
             // Slot 1 holds texture 1 and the number is 1 too, so both name the same texture;
             // giving it twice is refused even when the two agree.
             MaterialChunk(w, {8, 1, 1}, {1, 0, 0, 0});
         }),
         0, nullptr, "both by slot and by number"},
        {"displayed texture past the textures", Materials([](W& w) {
             Texture(w);
             MaterialChunk(w, {8, 0, 2}, {0, 0, 0, 0});
         }),
         0, nullptr, "displayed texture: texture 2 out of range"},
        {"slot naming a texture not read", Materials([](W& w) {
             Texture(w);
             MaterialChunk(w, {0, 0, 0}, {0, 0, 0, 2});
         }),
         0, nullptr, "material 1, slot 4: texture 2 out of range"},
        {"texture after the material that shows it", Materials([](W& w) {
             // A number can refer only to textures already read. Texture 1 does follow in this
             // file, but at this point the count is still 0.
             MaterialChunk(w, {0, 0, 0}, {1, 0, 0, 0});
             Texture(w);
         }),
         0, nullptr, "slot 1: texture 1 out of range (0 textures"},
        {"slots one short", Materials([](W& w) {
             MaterialChunk(w, {0, 0, 0}, {0, 0, 0});
         }),
         0, nullptr, "material 1: bad texture slots"},
        {"colour too short", Materials([](W& w) {
             MaterialChunk(w, {0, 0, 0}, {0, 0, 0, 0}, [](W& m) { U32s(m, sf::MATERIAL_COLOUR, {0}); });
         }),
         0, nullptr, "material 1: bad colour"},
        {"node naming a material past the list", Materials([](W& w) {
             MaterialChunk(w, {0, 0, 0}, {0, 0, 0, 0});
         }),
         2, nullptr, "node 1: material 2 out of range (the file has 1)"},
        {"node naming a material with no list", nullptr, 1, nullptr, "material 1 out of range (the file has 0)"},
        {"material list after the nodes", nullptr, 0, Materials([](W& w) {
             MaterialChunk(w, {0, 0, 0}, {0, 0, 0, 0});
         }),
         "the material list comes after the nodes"},
        {"a second material list",
         [](W& w) {
             Materials([](W& m) { MaterialChunk(m, {0, 0, 0}, {0, 0, 0, 0}); })(w);
             // The second list is empty, so it can be refused only for being there, not for
             // anything in it.
             Materials([](W&) {})(w);
         },
         0, nullptr, "a second material list"},
    };
    for (const Case& c : cases) {
        Status s = OpenDamaged(HandMade(c.before, c.nodeMaterial, c.after));
        ASSERT_FALSE(s.ok()) << c.what;
        EXPECT_NE(s.message().find(c.expected), std::string::npos) << c.what << ": " << s.message();
    }
    // The node's number chunk itself: zero and the wrong size.
    std::vector<uint8_t> zero = HandMade(Materials([](W& w) { MaterialChunk(w, {0, 0, 0}, {0, 0, 0, 0}); }), 1);
    // A chunk starts with its id in two bytes and its length in four, low byte first. The pattern
    // is the id, the length 4 and the low byte of the number 1, seven bytes in all.
    std::vector<uint8_t> pattern = {uint8_t(sf::NODE_MATERIAL & 0xFF), uint8_t(sf::NODE_MATERIAL >> 8), 4, 0, 0, 0, 1};
    auto at = std::search(zero.begin(), zero.end(), pattern.begin(), pattern.end());
    // Without a match the write below would land past the end of the vector, so the test has to
    // stop here.
    ASSERT_NE(at, zero.end());
    // Index 6 is the low byte of the number. Its other three bytes are zero already, so the number
    // turns from 1 into 0 while the chunk keeps its size.
    at[6] = 0;
    Status s = OpenDamaged(zero);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.message().find("node 1: material 0 out of range"), std::string::npos) << s.message();
}

TEST_F(MaterialFileTest, EveryTruncationOfAFileWithMaterialsFailsCleanly) {
    BuildScene();
    std::vector<uint8_t> bytes = Saved();
    // The lengths run from the empty file to one byte short; the full length is left out because
    // that file is sound. OpenDamaged also checks each time that the current scene was left alone.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> b(bytes.begin(), bytes.begin() + long(n));
        EXPECT_FALSE(OpenDamaged(b).ok()) << "truncated to " << n << " bytes";
    }
}

// What the reader refuses, the saver refuses too, so a saved file always
// opens again.
TEST_F(MaterialFileTest, SaveRefusesNamesTheReaderWouldRefuse) {
    SceneNode* n = TheScene().CreateNode(new HostBox, nullptr, "n");
    Material* m = NewDefaultStdMat();
    BitmapTex* t = NewDefaultBitmapTex();
    m->SetTexture(TEXTURE_SLOT_DIFFUSE, t);
    n->SetMaterial(m);
    t->SetMapName(std::string(sf::MAX_NAME + 1, 'x').c_str());
    Status s = SaveScene(path);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.message().find("map file name"), std::string::npos) << s.message();
    // The first fault is mended before the next is made, so the second refusal can come only from
    // the material's name.
    t->SetMapName("ok.jpg");
    // The length is given because a string built from the literal alone would stop at the zero
    // byte and hold just "a".
    m->SetName(CStr(std::string("a\0b", 3)));
    s = SaveScene(path);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.message().find("zero byte"), std::string::npos) << s.message();
    m->SetName(CStr("fine"));
    // The same scene saves once both names are good, which shows that the names alone caused the
    // refusals.
    EXPECT_TRUE(SaveScene(path).ok());
}

// A merge inside a plug-in's open step that fails after reading textures
// and materials must leave nothing in the step: what it read goes with the
// failed file, and a record of it would point at nothing.
TEST_F(MaterialFileTest, FailedMergeInsideAStepRecordsNothing) {
    // The node asks for material 3 and the list has one. The list comes before the nodes, so the
    // texture and the material have been read and joined by the time the fault shows.
    WriteFile(HandMade(Materials([](ChunkWriter& w) {
                           Texture(w);
                           MaterialChunk(w, {8, 2, 0}, {0, 1, 0, 0});
                       }),
                       3));
    // The step is open during the read, so any reference set on the way could be recorded in it.
    theHold.Begin();
    EXPECT_FALSE(MergeScene(path).ok());
    theHold.Accept("Merge");
    // A step with nothing in it files no label, so a "Merge" label here would mean that something
    // was recorded.
    EXPECT_TRUE(TheUndo().UndoLabels().empty());
    EXPECT_TRUE(TheScene().Materials().All().empty());
}
