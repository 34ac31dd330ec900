// Materials, textures and their coordinate generator in the host: values
// kept bit for bit, undo of a node's material and of texture values, and
// the lifetime of materials that nodes and undo records refer to.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "host/hold.h"
#include "tests/core/test_objects.h"
#include "zhost/core/bitmap_texture.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/scene.h"
#include "zhost/core/scene_file.h"
#include "zhost/core/standard_material.h"
#include "zhost/core/undo.h"

using namespace zhost;

namespace {

uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

float FromBits(uint32_t b) {
    float f;
    std::memcpy(&f, &b, 4);
    return f;
}

// Counts the nodes the viewports would redraw.
class ChangeCounter : public SceneObserver {
public:
    void NodeChanged(SceneNode* n) override { changed.push_back(n); }
    std::vector<SceneNode*> changed;
};

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReplaceScene(std::make_unique<Scene>());
        TheScene().AddObserver(&counter);
    }
    void TearDown() override {
        TheScene().RemoveObserver(&counter);
        ReplaceScene(std::make_unique<Scene>());
    }
    SceneNode* Box(const char* name) { return TheScene().CreateNode(new HostBox, nullptr, name); }
    static void Step(const char* label, const std::function<void()>& f) {
        theHold.Begin();
        f();
        theHold.Accept(label);
    }
    // A material whose diffuse slot shows a new bitmap texture.
    static Material* TexturedMaterial(BitmapTex** texture = nullptr) {
        Material* m = NewDefaultStdMat();
        BitmapTex* t = NewDefaultBitmapTex();
        m->SetTexture(TEXTURE_SLOT_DIFFUSE, t);
        m->displayedTexture = t;
        m->SetTextureDisplay(TRUE);
        if (texture) *texture = t;
        return m;
    }
    ChangeCounter counter;
};

// Every setter with the getter that must give its value back, by number.
struct ValueAccess {
    int number;
    std::function<void(CoordinateGenerator&, uint32_t)> set;
    std::function<uint32_t(CoordinateGenerator&)> get;
};

std::vector<ValueAccess> AllValues() {
    auto f = [](void (CoordinateGenerator::*set)(float, SceneTime), float (CoordinateGenerator::*get)(SceneTime)) {
        return std::make_pair(
            std::function<void(CoordinateGenerator&, uint32_t)>(
                [set](CoordinateGenerator& g, uint32_t b) { (g.*set)(FromBits(b), 0); }),
            std::function<uint32_t(CoordinateGenerator&)>([get](CoordinateGenerator& g) { return Bits((g.*get)(0)); }));
    };
    std::vector<ValueAccess> v;
    v.push_back({1, [](CoordinateGenerator& g, uint32_t b) { g.SetMapChannel(int(b)); },
                 [](CoordinateGenerator& g) { return uint32_t(g.GetMapChannel(0)); }});
    auto add = [&](int n, auto pair) { v.push_back({n, pair.first, pair.second}); };
    add(2, f(&CoordinateGenerator::SetUOffset, &CoordinateGenerator::GetUOffset));
    add(3, f(&CoordinateGenerator::SetVOffset, &CoordinateGenerator::GetVOffset));
    add(4, f(&CoordinateGenerator::SetUTiling, &CoordinateGenerator::GetUTiling));
    add(5, f(&CoordinateGenerator::SetVTiling, &CoordinateGenerator::GetVTiling));
    add(6, f(&CoordinateGenerator::SetUAngle, &CoordinateGenerator::GetUAngle));
    add(7, f(&CoordinateGenerator::SetVAngle, &CoordinateGenerator::GetVAngle));
    add(8, f(&CoordinateGenerator::SetWAngle, &CoordinateGenerator::GetWAngle));
    add(9, f(&CoordinateGenerator::SetBlur, &CoordinateGenerator::GetBlur));
    add(10, f(&CoordinateGenerator::SetBlurOffset, &CoordinateGenerator::GetBlurOffset));
    v.push_back({11, [](CoordinateGenerator& g, uint32_t b) { g.SetNoiseLevels(int(b), 0); },
                 [](CoordinateGenerator& g) { return uint32_t(g.GetNoiseLevels(0)); }});
    add(12, f(&CoordinateGenerator::SetNoiseAmount, &CoordinateGenerator::GetNoiseAmount));
    v.push_back({13, [](CoordinateGenerator& g, uint32_t b) { g.SetTilingFlags(int(b)); },
                 [](CoordinateGenerator& g) { return uint32_t(g.GetTilingFlags()); }});
    return v;
}

}  // namespace

TEST_F(MaterialTest, NewTexturesStartWithTheDefaultCoordinates) {
    BitmapTex* t = NewDefaultBitmapTex();
    CoordinateGenerator* g = t->GetCoordinateGenerator();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->SuperClassID(), SUPER_COORDINATES);
    EXPECT_EQ(g->GetMapChannel(0), 1);
    EXPECT_EQ(Bits(g->GetUOffset(0)), Bits(0.0f));
    EXPECT_EQ(Bits(g->GetVOffset(0)), Bits(0.0f));
    EXPECT_EQ(g->GetUTiling(0), 1.0f);
    EXPECT_EQ(g->GetVTiling(0), 1.0f);
    EXPECT_EQ(Bits(g->GetUAngle(0)) | Bits(g->GetVAngle(0)) | Bits(g->GetWAngle(0)), 0u);
    EXPECT_EQ(g->GetBlur(0), 1.0f);
    EXPECT_EQ(Bits(g->GetBlurOffset(0)), 0u);
    EXPECT_EQ(g->GetNoiseLevels(0), 1);
    EXPECT_EQ(g->GetNoiseAmount(0), 1.0f);
    EXPECT_EQ(g->GetTilingFlags(), TILE_U | TILE_V);
    EXPECT_STREQ(t->GetMapName(), "");
}

// A TGA file's record comes back through these setters and getters; any
// rounding, quieting of a NaN or folding of -0 would change its bytes.
TEST_F(MaterialTest, EveryValueComesBackBitForBit) {
    const uint32_t patterns[] = {0x7FA00001u /* signalling NaN with payload */,
                                 0xFFC12345u /* negative quiet NaN */,
                                 0x80000000u /* -0 */,
                                 0x00000001u /* smallest subnormal */,
                                 0x7F800000u /* inf */,
                                 0xDEADBEEFu};
    BitmapTex* t = NewDefaultBitmapTex();
    CoordinateGenerator& g = *t->GetCoordinateGenerator();
    for (const ValueAccess& v : AllValues()) {
        for (uint32_t p : patterns) {
            v.set(g, p);
            EXPECT_EQ(v.get(g), p) << "value " << v.number << " pattern " << std::hex << p;
            EXPECT_EQ(static_cast<TextureCoordinates&>(g).ValueBits(v.number), p) << "value " << v.number;
        }
    }
}

TEST_F(MaterialTest, ValueChangesAreUndoneAndRedoneOneByOne) {
    SceneNode* n = Box("b");
    BitmapTex* t;
    n->SetMaterial(TexturedMaterial(&t));
    CoordinateGenerator& g = *t->GetCoordinateGenerator();
    Step("Tiling", [&] {
        g.SetUTiling(3.5f, 0);
        g.SetWAngle(-0.0f, 0);
        g.SetTilingFlags(MIRROR_U);
    });
    Step("Offset", [&] { g.SetUOffset(0.25f, 0); });
    ASSERT_TRUE(TheUndo().Undo());
    EXPECT_EQ(g.GetUOffset(0), 0.0f);
    EXPECT_EQ(g.GetUTiling(0), 3.5f);
    ASSERT_TRUE(TheUndo().Undo());
    EXPECT_EQ(g.GetUTiling(0), 1.0f);
    EXPECT_EQ(Bits(g.GetWAngle(0)), 0u);
    EXPECT_EQ(g.GetTilingFlags(), TILE_U | TILE_V);
    ASSERT_TRUE(TheUndo().Redo());
    EXPECT_EQ(g.GetUTiling(0), 3.5f);
    EXPECT_EQ(Bits(g.GetWAngle(0)), 0x80000000u);
    EXPECT_EQ(g.GetTilingFlags(), MIRROR_U);
    // Setting the value it has is no change and files no step.
    Step("Same", [&] { g.SetUTiling(3.5f, 0); });
    EXPECT_EQ(TheUndo().UndoLabels().front(), "Tiling");
}

// The viewports redraw a node when the texture it shows changes, however
// deep the change starts.
TEST_F(MaterialTest, TextureChangesReachTheNodesShowingThem) {
    SceneNode* shows = Box("shows");
    SceneNode* plain = Box("plain");
    BitmapTex* t;
    shows->SetMaterial(TexturedMaterial(&t));
    LoggingMaker watcher(1);
    watcher.MakeRefByID(ALL_TIME, 0, shows);
    shows->ValidateDisplay();
    TheScene().SetSaveRequired(false);
    counter.changed.clear();
    t->GetCoordinateGenerator()->SetVTiling(2.0f, 0);
    EXPECT_EQ(counter.changed, std::vector<SceneNode*>{shows});
    EXPECT_TRUE(shows->DisplayInvalid());
    EXPECT_TRUE(TheScene().SaveRequired());
    ASSERT_EQ(watcher.heard.size(), 1u);
    EXPECT_EQ(watcher.heard[0].message, NOTICE_CHANGED);
    counter.changed.clear();
    t->SetMapName("brick.jpg");
    EXPECT_EQ(counter.changed, std::vector<SceneNode*>{shows});
    // A displayed texture kept in no slot is heard too, once the display
    // switch has seen it.
    Material* loose = NewDefaultStdMat();
    BitmapTex* shown = NewDefaultBitmapTex();
    plain->SetMaterial(loose);
    loose->displayedTexture = shown;
    loose->SetTextureDisplay(TRUE);
    counter.changed.clear();
    shown->GetCoordinateGenerator()->SetUOffset(0.5f, 0);
    EXPECT_EQ(counter.changed, std::vector<SceneNode*>{plain});
    // Put in a slot, it is heard once.
    loose->SetTexture(TEXTURE_SLOT_SPECULAR, shown);
    counter.changed.clear();
    shown->GetCoordinateGenerator()->SetUOffset(0.625f, 0);
    EXPECT_EQ(counter.changed, std::vector<SceneNode*>{plain});
    loose->SetTexture(TEXTURE_SLOT_SPECULAR, nullptr);
    counter.changed.clear();
    shown->GetCoordinateGenerator()->SetUOffset(0.5f, 0);
    EXPECT_EQ(counter.changed, std::vector<SceneNode*>{plain});
    // Switched to another, the first is no longer heard.
    loose->displayedTexture = t;
    loose->SetTextureDisplay(TRUE);
    counter.changed.clear();
    shown->GetCoordinateGenerator()->SetUOffset(0.75f, 0);
    EXPECT_TRUE(counter.changed.empty());
    EXPECT_TRUE(shown->Dependents().empty());
}

TEST_F(MaterialTest, NodeMaterialIsReferenceOneAndUndoable) {
    SceneNode* n = Box("b");
    Object* obj = n->GetNodeObject();
    Material* first = NewDefaultStdMat();
    Material* second = NewDefaultStdMat();
    n->SetMaterial(first);
    counter.changed.clear();
    TheScene().SetSaveRequired(false);
    Step("Material", [&] { n->SetMaterial(second); });
    EXPECT_EQ(counter.changed, std::vector<SceneNode*>{n});
    EXPECT_TRUE(TheScene().SaveRequired());
    EXPECT_EQ(n->NumRefs(), 2);
    EXPECT_EQ(n->GetReference(0), obj);
    EXPECT_EQ(n->GetReference(1), second);
    EXPECT_EQ(second->Dependents(), std::vector<ReferenceMaker*>{n});
    EXPECT_TRUE(first->Dependents().empty());
    ASSERT_TRUE(TheUndo().Undo());
    EXPECT_EQ(n->GetMaterial(), first);
    EXPECT_EQ(first->Dependents(), std::vector<ReferenceMaker*>{n});
    EXPECT_TRUE(second->Dependents().empty());
    ASSERT_TRUE(TheUndo().Redo());
    EXPECT_EQ(n->GetMaterial(), second);
    Step("None", [&] { n->SetMaterial(nullptr); });
    EXPECT_EQ(n->GetReference(1), nullptr);
    ASSERT_TRUE(TheUndo().Undo());
    EXPECT_EQ(n->GetMaterial(), second);
}

// A node owns an object no one else holds; a material it drops stays with
// the scene, so a plug-in's pointer to it stays good.
TEST_F(MaterialTest, DroppingAMaterialNeverDestroysIt) {
    SceneNode* n = Box("b");
    BitmapTex* t;
    Material* m = TexturedMaterial(&t);
    n->SetMaterial(m);
    n->SetMaterial(nullptr);
    ASSERT_TRUE(TheScene().Materials().Holds(m));
    n->SetMaterial(m);
    TheScene().DeleteNode(n);
    ASSERT_TRUE(TheScene().Materials().Holds(m));
    EXPECT_TRUE(m->Dependents().empty());
    EXPECT_EQ(m->GetTexture(TEXTURE_SLOT_DIFFUSE), t);
    t->GetCoordinateGenerator()->SetUOffset(0.5f, 0);  // nothing left to tell
}

TEST_F(MaterialTest, DeletedNodeComesBackWithItsMaterial) {
    SceneNode* n = Box("b");
    Material* m = TexturedMaterial();
    Step("Material", [&] { n->SetMaterial(m); });
    Step("Delete", [&] { TheScene().DeleteNode(n); });
    ASSERT_TRUE(TheUndo().Undo());
    ASSERT_EQ(TheScene().FindNode("b"), n);
    EXPECT_EQ(n->GetMaterial(), m);
    ASSERT_TRUE(TheUndo().Undo());
    EXPECT_EQ(n->GetMaterial(), nullptr);
    ASSERT_TRUE(TheUndo().Redo());
    ASSERT_TRUE(TheUndo().Redo());
    EXPECT_EQ(TheScene().FindNode("b"), nullptr);
}

// Undo records and deleted nodes that still refer to materials are dropped
// with the scene; nothing may touch a material after it is gone (the
// sanitizers see any such use).
TEST_F(MaterialTest, SceneEndsCleanlyWithMaterialsHeldByUndoRecords) {
    SceneNode* kept = Box("kept");
    SceneNode* gone = Box("gone");
    BitmapTex* t;
    Material* m = TexturedMaterial(&t);
    Step("Material", [&] {
        kept->SetMaterial(m);
        gone->SetMaterial(m);
    });
    Step("Delete", [&] { TheScene().DeleteNode(gone); });
    Step("Value", [&] { t->GetCoordinateGenerator()->SetBlur(2.0f, 0); });
    ASSERT_TRUE(TheUndo().Undo());
    ASSERT_TRUE(TheUndo().Undo());  // "gone" back, on the redo stack
    ASSERT_TRUE(TheUndo().Redo());  // and deleted again, held by the record
    ResetScene();
    EXPECT_EQ(TheScene().NodeCount(), 0);
    EXPECT_TRUE(TheScene().Materials().All().empty());
}

// A scene that ends while something outside still refers to its material
// (here a node no scene holds) leaves that reference empty, not dangling.
TEST_F(MaterialTest, SceneEndClearsOutsideReferencesToItsMaterials) {
    auto detached = std::make_unique<SceneNode>();
    {
        auto scene = std::make_unique<Scene>();
        auto* m = new StandardMaterial;
        scene->Materials().Keep(m);
        detached->SetMaterial(m);
    }
    EXPECT_EQ(detached->GetMaterial(), nullptr);
    EXPECT_EQ(detached->GetReference(1), nullptr);
}

TEST_F(MaterialTest, MaterialSlotsHoldTexturesByReferenceWithUndo) {
    Material* m = NewDefaultStdMat();
    EXPECT_EQ(m->SuperClassID(), SUPER_MATERIAL);
    EXPECT_EQ(m->TextureSlotCount(), STANDARD_TEXTURE_SLOTS);
    BitmapTex* a = NewDefaultBitmapTex();
    BitmapTex* b = NewDefaultBitmapTex();
    EXPECT_EQ(a->SuperClassID(), SUPER_TEXTURE);
    Step("Slot", [&] {
        m->SetTexture(TEXTURE_SLOT_DIFFUSE, a);
        m->SetTexture(TEXTURE_SLOT_OPACITY, b);
    });
    EXPECT_EQ(a->Dependents(), std::vector<ReferenceMaker*>{m});
    EXPECT_EQ(m->GetReference(TEXTURE_SLOT_OPACITY), b);
    // Out of range slots are neither read nor written.
    m->SetTexture(-1, a);
    m->SetTexture(STANDARD_TEXTURE_SLOTS, a);
    EXPECT_EQ(m->GetTexture(STANDARD_TEXTURE_SLOTS), nullptr);
    EXPECT_EQ(a->Dependents().size(), 1u);
    ASSERT_TRUE(TheUndo().Undo());
    EXPECT_EQ(m->GetTexture(TEXTURE_SLOT_DIFFUSE), nullptr);
    EXPECT_EQ(m->GetTexture(TEXTURE_SLOT_OPACITY), nullptr);
    EXPECT_TRUE(a->Dependents().empty());
    ASSERT_TRUE(TheUndo().Redo());
    EXPECT_EQ(m->GetTexture(TEXTURE_SLOT_DIFFUSE), a);
}

TEST_F(MaterialTest, TextureDisplaySwitchSetsTheFlagAndIsUndone) {
    SceneNode* n = Box("b");
    Material* m = NewDefaultStdMat();
    m->flags = 0x40;  // a bit of someone else's stays
    n->SetMaterial(m);
    counter.changed.clear();
    Step("Show", [&] { m->SetTextureDisplay(TRUE); });
    EXPECT_EQ(m->flags, 0x40u | MATERIAL_SHOW_TEXTURE);
    EXPECT_EQ(counter.changed, std::vector<SceneNode*>{n});
    ASSERT_TRUE(TheUndo().Undo());
    EXPECT_EQ(m->flags, 0x40u);
    // Switched on when the bit already stands, the viewports still hear it.
    m->flags |= MATERIAL_SHOW_TEXTURE;
    counter.changed.clear();
    m->SetTextureDisplay(TRUE);
    EXPECT_EQ(counter.changed, std::vector<SceneNode*>{n});
    m->SetTextureDisplay(FALSE);
    EXPECT_EQ(m->flags, 0x40u);
}

TEST_F(MaterialTest, NamesAndMapFileAreKeptAsGiven) {
    Material* m = NewDefaultStdMat();
    BitmapTex* t = NewDefaultBitmapTex();
    m->SetName(CStr("brick.jpg"));
    t->SetName(CStr("brick.jpg texture"));
    t->SetMapName("C:\\maps\\brick.jpg");
    EXPECT_STREQ(m->GetName(), "brick.jpg");
    EXPECT_STREQ(t->GetName(), "brick.jpg texture");
    EXPECT_STREQ(t->GetMapName(), "C:\\maps\\brick.jpg");
    t->SetMapName(nullptr);
    EXPECT_STREQ(t->GetMapName(), "");
}
