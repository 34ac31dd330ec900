// The material made from a dropped image, and where it goes on release.
#include <cstring>

#include "drop_fixture.h"
#include "dropkit/browser_state.h"
#include "dropkit/dropdesk.h"
#include "dropkit/dropped_material.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/undo.h"

using zhost::HostBox;
using zhost::HostCamera;
using zhost::SceneNode;

namespace {

// Adds a search for a window position that hits a given node, so tests need not work out where the
// host's picking finds it.
class DroppedMaterial : public DropFixture {
protected:
    // A window position where the host picks node.
    bool PointOver(HostNode* node, IPoint2& at) {
        // Tries every second pixel, row by row from the top, and stops at the first hit. Without a
        // hit it returns false and leaves at unchanged.
        for (int y = 0; y < height; y += 2)
            for (int x = 0; x < width; x += 2)
                if (host.PickNode(view, IPoint2(x, y)) == node) {
                    at = IPoint2(x, y);
                    return true;
                }
        return false;
    }
};

// Calls MakeDroppedMaterial directly, with no drop under way. None of these files is written
// first, so the names must come out right without an image to read.
TEST_F(DroppedMaterial, IsNamedAfterTheFileAndShowsItAsItsDiffuseTexture) {
    struct Names {
        const char* path;
        const char* name;
        const char* mapName;
    };
    // The map name is the leaf and not the path: C:\a\b\wall tile.TGA gives "wall tile.TGA", with
    // its space and capitals kept.
    const Names cases[] = {{"C:\\maps\\brick.jpg", "brick.jpg", "brick.jpg"},
                           {"C:\\a\\b\\wall tile.TGA", "wall tile.TGA", "wall tile.TGA"},
                           {"bare.png", "bare.png", "bare.png"}};
    for (const Names& c : cases) {
        SCOPED_TRACE(c.path);
        Material* m = MakeDroppedMaterial(c.path, c.name);
        ASSERT_NE(nullptr, m);
        EXPECT_EQ(m, TheDropState().droppedMaterial);
        EXPECT_STREQ(c.name, m->GetName().data());
        auto* texture = dynamic_cast<BitmapTex*>(m->GetTexture(TEXTURE_SLOT_DIFFUSE));
        ASSERT_NE(nullptr, texture);
        EXPECT_EQ(std::string(c.name) + " texture", texture->GetName().data());
        EXPECT_STREQ(c.mapName, texture->GetMapName());
        EXPECT_EQ(1, texture->ActiveCount());
        EXPECT_EQ(texture, m->displayedTexture);
        EXPECT_NE(0u, m->flags & MATERIAL_SHOW_TEXTURE);
        // The image belongs in the diffuse slot alone, so each other slot must stay empty.
        for (int slot = 0; slot < m->TextureSlotCount(); ++slot)
            if (slot != TEXTURE_SLOT_DIFFUSE) {
                EXPECT_EQ(nullptr, m->GetTexture(slot)) << slot;
            }
    }
}

TEST_F(DroppedMaterial, AFileWithoutStoredCoordinatesLeavesTheDefaults) {
    WriteFile("maps/brick.jpg", "no footer here");
    // A fresh texture supplies the expected values, so the test holds whatever the defaults are.
    BitmapTex* fresh = NewDefaultBitmapTex();
    CoordinateGenerator* defaults = fresh->GetCoordinateGenerator();
    ASSERT_NE(nullptr, defaults);
    Material* m = MakeDroppedMaterial("C:\\maps\\brick.jpg", "brick.jpg");
    CoordinateGenerator* g = m->GetTexture(TEXTURE_SLOT_DIFFUSE)->GetCoordinateGenerator();
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(defaults->GetMapChannel(0), g->GetMapChannel(0));
    EXPECT_EQ(defaults->GetUTiling(0), g->GetUTiling(0));
    EXPECT_EQ(defaults->GetWAngle(0), g->GetWAngle(0));
    EXPECT_EQ(defaults->GetTilingFlags(), g->GetTilingFlags());
}

// A plain 2 x 1 TGA image followed by a record of values and a developer
// directory pointing at it under tag 21212, and the TGA 2.0 footer.
std::string TgaWithRecord(const uint32_t (&values)[13]) {
    // The header is 18 bytes, zero unless set below. Width and height are 16-bit fields with the
    // low byte first, so setting one byte of each is enough.
    std::string bytes(18, '\0');
    bytes[2] = 2;   // true colour
    bytes[12] = 2;  // width
    bytes[14] = 1;  // height
    bytes[16] = 24;
    // Two pixels of 24 bits take 6 bytes.
    bytes += std::string(6, '\x7f');
    // Writes the low byte first, as TGA requires, whatever the byte order of the machine.
    auto put32 = [&bytes](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes += char((v >> (8 * i)) & 0xFF);
    };
    // Offsets count from the start of the file. The record begins at 18 + 6 = 24 and its 13 values
    // take 52 bytes, so the directory begins at 76.
    uint32_t record = uint32_t(bytes.size());
    for (uint32_t v : values) put32(v);
    uint32_t directory = uint32_t(bytes.size());
    // One entry, then tag 0x52DC, which is 21212, both as 16-bit values with the low byte first.
    // The explicit length is needed because the zero byte would otherwise end the string early.
    bytes += std::string("\x01\x00\xdc\x52", 4);
    put32(record);
    put32(52);
    // The footer starts here: 0 means no extension area, and the developer directory's offset
    // follows. With the signature and its closing zero it comes to 26 bytes, and it must be the
    // end of the file.
    put32(0);
    put32(directory);
    bytes += "TRUEVISION-XFILE.";
    bytes += '\0';
    return bytes;
}

// Gives the float's bit pattern. Comparing floats directly would take -0.0 for 0.0 and would never
// find a NaN equal to itself.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

TEST_F(DroppedMaterial, ATgaFilesStoredCoordinatesComeBackBitForBit) {
    // The values are chosen to expose a conversion on the way: a negative zero, a NaN with extra
    // bits set (0x7FC00123) and the very small 1e-30.
    const uint32_t values[13] = {3,           Bits(-0.0f),  0x7FC00123u,      Bits(2.5f), Bits(0.75f),
                                 Bits(10.0f), Bits(-20.0f), Bits(45.0f),      Bits(0.3f), Bits(1e-30f),
                                 4,           Bits(0.125f), TILE_V | MIRROR_U};
    WriteFile("maps/tiles.tga", TgaWithRecord(values));
    Material* m = MakeDroppedMaterial("C:\\maps\\tiles.tga", "tiles.tga");
    ASSERT_NE(nullptr, m);
    CoordinateGenerator* g = m->GetTexture(TEXTURE_SLOT_DIFFUSE)->GetCoordinateGenerator();
    ASSERT_NE(nullptr, g);
    // The getters follow the order of the record, so values[2], the NaN, must come back as the V
    // offset. The map channel, noise levels and tiling flags are integers; the others are compared
    // as float bits.
    const uint32_t got[13] = {uint32_t(g->GetMapChannel(0)), Bits(g->GetUOffset(0)),         Bits(g->GetVOffset(0)),
                              Bits(g->GetUTiling(0)),        Bits(g->GetVTiling(0)),         Bits(g->GetUAngle(0)),
                              Bits(g->GetVAngle(0)),         Bits(g->GetWAngle(0)),          Bits(g->GetBlur(0)),
                              Bits(g->GetBlurOffset(0)),     uint32_t(g->GetNoiseLevels(0)), Bits(g->GetNoiseAmount(0)),
                              uint32_t(g->GetTilingFlags())};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(values[i], got[i]) << "value " << i + 1;
}

// Plays a whole image drop for each target: press at the centre, move to the target, release
// there. The cursor is checked on the move and the material on the release.
TEST_F(DroppedMaterial, TheReleaseGivesItToTheObjectUnderTheMouseAsOneUndoStep) {
    WriteFile("maps/brick.jpg", "pixels");
    zhost::Scene& scene = zhost::TheScene();
    // A box seen edge on from above is picked near its outline.
    SceneNode* box = scene.CreateNode(new HostBox, nullptr, "wall");
    static_cast<HostBox*>(box->GetNodeObject())->SetSize(Point3(40, 40, 10));
    SceneNode* camera = scene.CreateNode(new HostCamera, nullptr, "eye");
    // Moves the camera 60 units aside so that it can be picked apart from the box at the origin.
    camera->SetNodeTransform(0, TransMatrix(Point3(-60, 0, 0)));
    BrowserItem* brick = Item("maps/brick.jpg", FILE_KIND_IMAGE);

    struct Target {
        const char* name;
        HostNode* node;
        HCURSOR hover;
    };
    const Target targets[] = {{"wall", box, tool.applyMaterialCursor},
                              {"eye", camera, tool.noDropCursor},
                              {"empty space", nullptr, tool.noDropCursor}};
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        // Leaves the step filed by this round as the one label to be found below.
        zhost::TheUndo().Clear();
        // This position near the corner serves the empty space case; the other targets replace it
        // with one found by PointOver.
        IPoint2 at(5, 5);
        if (t.node) {
            ASSERT_TRUE(PointOver(t.node, at));
        } else {
            ASSERT_EQ(nullptr, host.PickNode(view, at));
        }
        BeginDrag(brick);
        ASSERT_EQ(1, Press(width / 2, height / 2));
        // Taken before the release, which ends the drop, so that the node's material can be
        // compared with it afterwards.
        Material* made = TheDropState().droppedMaterial;
        ASSERT_NE(nullptr, made);
        Move(at.x, at.y);
        EXPECT_EQ(t.hover, GetCursor());
        EXPECT_EQ(0, Release(at.x, at.y));
        EXPECT_EQ(tool.arrowCursor, GetCursor());
        EXPECT_EQ(nullptr, TheBrowser().currentItem);
        EXPECT_FALSE(theHold.Holding());
        if (t.node) {
            // A camera takes the material too: only the cursor tells.
            EXPECT_EQ(made, t.node->GetMaterial());
            EXPECT_EQ(std::vector<std::string>{"Drag Material"}, zhost::TheUndo().UndoLabels());
        } else {
            // The earlier rounds are not undone, so both nodes still carry the materials they were
            // given. The check is therefore against the new material and not against null.
            EXPECT_NE(made, box->GetMaterial());
            EXPECT_NE(made, camera->GetMaterial());
        }
    }
}

}  // namespace
