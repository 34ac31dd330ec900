// Shaded faces: the depth order of overlapping boxes, faces seen edge-on,
// the light, and textures placed through the coordinate generator, read
// back at known pixels of the rendered picture.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "scene_fixture.h"
#include "test_materials.h"
#include "zhost/core/standard_material.h"
#include "zhost/viewport/face_raster.h"
#include "zhost/viewport/image_files.h"
#include "zhost/viewport/scene_draw.h"
#include "zhost/viewport/texture_files.h"

namespace zhost {
namespace {

const Rgb RED{200, 0, 0}, GREEN{0, 200, 0}, BLUE{0, 0, 200}, YELLOW{200, 200, 0};

// A 2 x 2 picture, one colour a quadrant (rows top down).
RgbImage Quadrants() {
    RgbImage img(2, 2);
    img.Set(0, 0, RED);
    img.Set(1, 0, GREEN);
    img.Set(0, 1, BLUE);
    img.Set(1, 1, YELLOW);
    return img;
}

std::string Describe(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// Which of the quadrants' colours a lit (darkened) pixel shows.
const char* Hue(Rgb c) {
    if (c.r > 0 && c.g == 0 && c.b == 0) return "red";
    if (c.r == 0 && c.g > 0 && c.b == 0) return "green";
    if (c.r == 0 && c.g == 0 && c.b > 0) return "blue";
    if (c.r > 0 && c.r == c.g && c.b == 0) return "yellow";
    return "other";
}

class ShadingTest : public TopView {
protected:
    void SetUp() override {
        TopView::SetUp();
        vp.Grid().show = false;
        char pattern[] = "/tmp/zt_shading_XXXXXX";
        folder = mkdtemp(pattern);
        texturePath = folder + "/quadrants.png";
        ASSERT_TRUE(WritePngFile(texturePath, Quadrants()).ok());
    }
    void TearDown() override {
        TopView::TearDown();
        TheTextureCache().Clear();
        std::system(("rm -rf " + folder).c_str());
    }
    // A box of 40 whose top face (z = 40, depth 60 from the eye) is square
    // to the view, textured with the quadrants.
    SceneNode* TexturedBox() {
        SceneNode* box = AddBox("box", Point3(0, 0, 0), 40.0f);
        texture.SetMapName(texturePath.c_str());
        box->SetMaterial(&material);
        return box;
    }
    // The picture's colour where the top face's (s, t) lies.
    Rgb TopFaceAt(float s, float t) {
        IPoint2 p = PixelOf(Point3(-20.0f + 40.0f * s, -20.0f + 40.0f * t, 40.0f));
        return vp.Picture().At(p.x, p.y);
    }

    std::string folder, texturePath;
    PlainBitmapTex texture;
    PlainMaterial material{&texture};
};

TEST_F(ShadingTest, NearerBoxHidesFartherWhereverItComesInTheScene) {
    for (bool nearFirst : {false, true}) {
        ReplaceScene(std::make_unique<Scene>());
        // The tall box's top (z = 20) lies over part of the low one's (z = 10).
        if (nearFirst) AddBox("tall", Point3(12, 0, 0), 20.0f);
        AddBox("low", Point3(0, 0, 0), 10.0f);
        if (!nearFirst) AddBox("tall", Point3(12, 0, 0), 20.0f);
        vp.Redraw();
        const RgbImage& pic = vp.Picture();
        IPoint2 tallOnly = PixelOf(Point3(16, 0, 20)), overlap = PixelOf(Point3(3, 0, 20));
        IPoint2 lowOnly = PixelOf(Point3(-3, 0, 10));
        SCOPED_TRACE(nearFirst ? "tall box first" : "tall box last");
        EXPECT_EQ(pic.At(overlap.x, overlap.y), pic.At(tallOnly.x, tallOnly.y));
        EXPECT_FALSE(pic.At(overlap.x, overlap.y) == pic.At(lowOnly.x, lowOnly.y));
    }
}

TEST_F(ShadingTest, BoxTurnedInsideOutByAMirroringTransformShowsTheSameFaces) {
    // Seen from the side, so that its top and one side show.
    vp.SetPerspective(LookAtTransform(Point3(60, -40, 70), Point3(0, 0, 5)), PI / 3.0f);
    SceneNode* box = AddBox("box", Point3(0, 0, 0), 10.0f);
    vp.Redraw();
    RgbImage plain = vp.Picture();
    // Mirrored in x about its own origin: the same box, wound the other way.
    Matrix3 mirror(Point3(-1, 0, 0), Point3(0, 1, 0), Point3(0, 0, 1), Point3(0, 0, 0));
    box->SetNodeTransform(0, mirror);
    vp.Redraw();
    int differing = 0;
    for (int y = 0; y < plain.Height(); ++y)
        for (int x = 0; x < plain.Width(); ++x) differing += !(plain.At(x, y) == vp.Picture().At(x, y));
    EXPECT_EQ(differing, 0);
    IPoint2 top = PixelOf(Point3(0, 0, 10));
    EXPECT_FALSE(vp.Picture().At(top.x, top.y) == vp.Picture().At(5, 470));
}

TEST_F(ShadingTest, FaceSquareToTheViewIsBrightestAndOneTurnedAwayDarker) {
    EXPECT_FLOAT_EQ(FaceLight(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(FaceLight(-1.0f), 1.0f);
    EXPECT_LT(FaceLight(0.3f), FaceLight(0.8f));
    EXPECT_GT(FaceLight(0.0f), 0.0f);
    // Seen from above and to the side, the top face is lit fully and the
    // side facing the eye less.
    vp.SetPerspective(LookAtTransform(Point3(30, 0, 80), Point3(0, 0, 5)), PI / 3.0f);
    AddBox("box", Point3(0, 0, 0), 10.0f);
    vp.Redraw();
    IPoint2 top = PixelOf(Point3(0, 0, 10)), side = PixelOf(Point3(5, 0, 5));
    Rgb t = vp.Picture().At(top.x, top.y), s = vp.Picture().At(side.x, side.y);
    EXPECT_GT(int(t.r) + t.g + t.b, int(s.r) + s.g + s.b);
}

TEST_F(ShadingTest, TriangleSeenEdgeOnCoversNothingAndIsNotHit) {
    ViewProjection view = vp.Projection();
    RgbImage image(view.width, view.height, Rgb{1, 2, 3});
    DepthBuffer depth;
    depth.Begin(image.Width(), image.Height());
    // In the plane x = 0, which holds the eye: on the window a line.
    FaceTriangle edgeOn{{{Point3(0, -10, 0), 0, 0}, {Point3(0, 10, 0), 1, 0}, {Point3(0, 0, 20), 0, 1}}};
    // All three corners at one point.
    FaceTriangle point{{{Point3(1, 1, 1), 0, 0}, {Point3(1, 1, 1), 1, 0}, {Point3(1, 1, 1), 0, 1}}};
    FaceStyle style;
    style.colour = Rgb{250, 250, 250};
    for (const FaceTriangle& tri : {edgeOn, point}) {
        DrawFaceTriangle(image, depth, view, tri, style);
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) ASSERT_EQ(image.At(x, y), (Rgb{1, 2, 3})) << x << "," << y;
        EXPECT_LT(TriangleDepthAt(view, tri, 320.5f, 240.5f), 0.0f);
    }
}

TEST_F(ShadingTest, TriangleReachingBehindTheEyeIsCutNotSmeared) {
    ViewProjection view = vp.Projection();
    RgbImage image(view.width, view.height);
    DepthBuffer depth;
    depth.Begin(image.Width(), image.Height());
    // Seen from (0, 0, 100), a slanted triangle with one corner above the
    // eye: the part in front covers the middle of the view (at depth 9).
    // Projected as it stands, the corner behind would land at (320, 432)
    // and pull the triangle over pixels no part in front covers.
    FaceTriangle tri{{{Point3(-50, -50, 0), 0, 0}, {Point3(50, -50, 0), 1, 0}, {Point3(0, 60, 200), 0, 1}}};
    FaceStyle style;
    style.colour = Rgb{250, 250, 250};
    DrawFaceTriangle(image, depth, view, tri, style);
    EXPECT_FALSE(image.At(320, 240) == Rgb{});
    EXPECT_NEAR(1.0f / depth.At(320, 240), 9.1f, 0.2f);
    EXPECT_EQ(image.At(320, 428), Rgb{});
    EXPECT_NEAR(TriangleDepthAt(view, tri, 320.5f, 240.5f), 9.1f, 0.2f);
}

struct MappingCase {
    const char* what;
    float uOffset, vOffset, uTiling, vTiling, wAngle;
    int flags;
    float s, t;  // where on the top face
    Rgb expected;
};

TEST_F(ShadingTest, TextureShowsThroughOffsetTilingRotationAndWrapping) {
    const int TILE = TILE_U | TILE_V;
    const MappingCase cases[] = {
        {"plain, top left", 0, 0, 1, 1, 0, TILE, 0.25f, 0.75f, RED},
        {"plain, top right", 0, 0, 1, 1, 0, TILE, 0.75f, 0.75f, GREEN},
        {"plain, bottom left", 0, 0, 1, 1, 0, TILE, 0.25f, 0.25f, BLUE},
        {"plain, bottom right", 0, 0, 1, 1, 0, TILE, 0.75f, 0.25f, YELLOW},
        {"U offset moves the image right", 0.5f, 0, 1, 1, 0, TILE, 0.75f, 0.75f, RED},
        {"U offset wraps round", 0.5f, 0, 1, 1, 0, TILE, 0.25f, 0.75f, GREEN},
        {"V offset moves the image up", 0, 0.5f, 1, 1, 0, TILE, 0.25f, 0.75f, BLUE},
        {"tiling twice repeats", 0, 0, 2, 2, 0, TILE, 0.625f, 0.125f, BLUE},
        {"tiling twice, first copy", 0, 0, 2, 2, 0, TILE, 0.125f, 0.875f, RED},
        {"without tiling the edge stretches", 0, 0, 2, 2, 0, 0, 0.625f, 0.125f, YELLOW},
        {"without tiling, V clamped too", 0, 0, 2, 2, 0, 0, 0.375f, 0.875f, GREEN},
        {"mirrored copy runs backwards", 0, 0, 2, 1, 0, MIRROR_U | TILE_V, 0.625f, 0.75f, GREEN},
        {"mirror in V", 0, 0, 1, 2, 0, TILE_U | MIRROR_V, 0.25f, 0.625f, RED},
        {"repeat in V", 0, 0, 1, 2, 0, TILE, 0.25f, 0.625f, BLUE},
        {"W 90 turns red to bottom left", 0, 0, 1, 1, 90, TILE, 0.25f, 0.25f, RED},
        {"W 90 turns green to top left", 0, 0, 1, 1, 90, TILE, 0.25f, 0.75f, GREEN},
        {"W 180 turns about the centre", 0, 0, 1, 1, 180, TILE, 0.25f, 0.75f, YELLOW},
        // Offset by a quarter and turned a half: the image's centre sits at
        // s = 0.75 and the turn is about it, so red (the image's top left)
        // lies right of and below it.
        {"W turns about the offset image's centre", 0.25f, 0, 1, 1, 180, 0, 0.875f, 0.25f, RED},
    };
    TexturedBox();
    for (const MappingCase& c : cases) {
        PlainCoordinates& g = texture.coordinates;
        g.uOffset = c.uOffset;
        g.vOffset = c.vOffset;
        g.uTiling = c.uTiling;
        g.vTiling = c.vTiling;
        g.wAngle = c.wAngle;
        g.tilingFlags = c.flags;
        vp.Redraw();
        EXPECT_EQ(Describe(TopFaceAt(c.s, c.t)), Describe(c.expected)) << c.what;
    }
}

TEST(TextureWrapping, MirrorBeforeRepeatBeforeClamp) {
    struct Case {
        float x;
        bool tile, mirror;
        float expected;
    } cases[] = {
        {0.25f, false, false, 0.25f}, {1.5f, false, false, 1.0f},   {-0.5f, false, false, 0.0f},
        {1.25f, true, false, 0.25f},  {-0.25f, true, false, 0.75f}, {1.25f, false, true, 0.75f},
        {2.25f, false, true, 0.25f},  {-0.25f, true, true, 0.25f},  {3.0f, false, true, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(WrapCoordinate(c.x, c.tile, c.mirror), c.expected)
            << c.x << " tile " << c.tile << " mirror " << c.mirror;
    // Nothing that is not finite reads outside the image.
    RgbImage img = Quadrants();
    const float nan = std::nanf(""), inf = INFINITY;
    for (float u : {nan, inf, -inf, 1e30f, -1e30f})
        for (bool tile : {false, true})
            for (bool mirror : {false, true}) {
                float w = WrapCoordinate(u, tile, mirror);
                Rgb c = SampleTexture(img, w, w);
                EXPECT_TRUE(c == RED || c == GREEN || c == BLUE || c == YELLOW);
            }
}

TEST_F(ShadingTest, ValuesNotFiniteOrOutOfAllMeasureStillDrawTheFace) {
    TexturedBox();
    const float nan = std::nanf(""), inf = INFINITY;
    struct Case {
        float uOffset, uTiling, wAngle;
        int flags;
    } cases[] = {{nan, 1, 0, 3}, {0, nan, 0, 3},   {0, 1, nan, 3},  {inf, 1, 0, 3},       {0, inf, 0, 12},
                 {0, 0, 0, 3},   {0, 1e30f, 0, 0}, {0, -2, 45, 15}, {1e30f, 1, 1e30f, 3}, {0, 1e-40f, 0, 3}};
    for (const Case& c : cases) {
        texture.coordinates.uOffset = c.uOffset;
        texture.coordinates.uTiling = c.uTiling;
        texture.coordinates.wAngle = c.wAngle;
        texture.coordinates.tilingFlags = c.flags;
        vp.Redraw();
        EXPECT_STRNE(Hue(TopFaceAt(0.5f, 0.5f)), "other") << c.uOffset << " " << c.uTiling << " " << c.wAngle;
    }
    // A box far larger than the view (the eye inside it), and one of no
    // size at all: drawn and picked without a fault (the sanitizers watch).
    SceneNode* box = TheScene().AllNodes().front();
    for (float size : {1e30f, 3e38f, 0.0f, 1e-30f}) {
        static_cast<HostBox*>(box->GetNodeObject())->SetSize(Point3(size, size, size));
        vp.Redraw();
        PickNodeAt(vp, IPoint2(320, 240));
    }
}

TEST_F(ShadingTest, TextureIsPerspectiveCorrectOnARecedingFace) {
    // Low over the box's top, the far half of the face is squeezed on the
    // window: a straight interpolation puts the image's middle elsewhere.
    vp.SetPerspective(LookAtTransform(Point3(0, -70, 55), Point3(0, 0, 40)), PI / 3.0f);
    TexturedBox();
    vp.Redraw();
    float px, py;
    ASSERT_TRUE(vp.Projection().WorldToWindow(Point3(-10, 0, 40), px, py));
    int x = int(px), y = int(py);
    EXPECT_STREQ(Hue(vp.Picture().At(x, y - 2)), "red");
    EXPECT_STREQ(Hue(vp.Picture().At(x, y + 2)), "blue");
}

TEST_F(ShadingTest, MaterialWithoutTextureDisplayOrImageDrawsThePlainColour) {
    SceneNode* box = AddBox("box", Point3(0, 0, 0), 40.0f);
    vp.Redraw();
    const Rgb plain = TopFaceAt(0.25f, 0.75f);
    EXPECT_FALSE(plain == RED);
    box->SetMaterial(&material);
    texture.SetMapName(texturePath.c_str());
    material.flags = 0;
    vp.Redraw();
    EXPECT_EQ(TopFaceAt(0.25f, 0.75f), plain) << "texture display off";
    material.flags = MATERIAL_SHOW_TEXTURE;
    texture.SetMapName((folder + "/missing.png").c_str());
    vp.Redraw();
    EXPECT_EQ(TopFaceAt(0.25f, 0.75f), plain) << "missing image";
    // A file that is no image: drawn plain, and not decoded again for the
    // next redraw.
    std::string broken = folder + "/broken.png";
    FILE* f = fopen(broken.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("not a picture", f);
    fclose(f);
    texture.SetMapName(broken.c_str());
    uint64_t before = TheTextureCache().Decodes();
    vp.Redraw();
    vp.Redraw();
    EXPECT_EQ(TopFaceAt(0.25f, 0.75f), plain) << "unreadable image";
    EXPECT_EQ(TheTextureCache().Decodes(), before + 1);
    material.displayedTexture = nullptr;
    vp.Redraw();
    EXPECT_EQ(TopFaceAt(0.25f, 0.75f), plain) << "no texture";
}

TEST_F(ShadingTest, StandardMaterialsColourShowsUnlessTheNodeIsFrozen) {
    SceneNode* box = AddBox("box", Point3(0, 0, 0), 40.0f);
    vp.Redraw();
    const Rgb own = TopFaceAt(0.5f, 0.5f);
    Material* m = NewDefaultStdMat();
    static_cast<StandardMaterial*>(m)->SetColour(Point3(0.2f, 0.4f, 1.0f));
    box->SetMaterial(m);
    vp.Redraw();
    // The top face is square to the view, so at its full colour.
    EXPECT_EQ(Describe(TopFaceAt(0.5f, 0.5f)), Describe(RgbFromFloats(0.2f, 0.4f, 1.0f)));
    box->Freeze(1);
    vp.Redraw();
    EXPECT_FALSE(TopFaceAt(0.5f, 0.5f) == RgbFromFloats(0.2f, 0.4f, 1.0f));
    EXPECT_FALSE(TopFaceAt(0.5f, 0.5f) == own);
}

TEST_F(ShadingTest, RedrawsDecodeTheImageOnceUntilTheFileChanges) {
    TexturedBox();
    uint64_t before = TheTextureCache().Decodes();
    vp.Redraw();
    vp.Redraw();
    EXPECT_EQ(TheTextureCache().Decodes(), before + 1);
    EXPECT_EQ(Describe(TopFaceAt(0.25f, 0.75f)), Describe(RED));
    // Rewritten with other colours (and a later change time): decoded again.
    RgbImage other(2, 2, GREEN);
    ASSERT_TRUE(WritePngFile(texturePath, other).ok());
    struct timespec later[2] = {{0, UTIME_OMIT}, {time(nullptr) + 10, 0}};
    utimensat(AT_FDCWD, texturePath.c_str(), later, 0);
    vp.Redraw();
    EXPECT_EQ(TheTextureCache().Decodes(), before + 2);
    EXPECT_EQ(Describe(TopFaceAt(0.25f, 0.75f)), Describe(GREEN));
}

TEST_F(ShadingTest, LinesBehindAFaceAreHiddenThoseInFrontShow) {
    AddBox("box", Point3(0, 0, 0), 40.0f);
    // Markers drawn as crosses: one under the box, one above it.
    AddMarker("under", Point3(-10, 0, 0));
    AddMarker("above", Point3(10, 0, 60));
    vp.Redraw();
    const RgbImage& pic = vp.Picture();
    IPoint2 under = PixelOf(Point3(-10, 0, 0)), above = PixelOf(Point3(10, 0, 60));
    IPoint2 faceNearUnder = PixelOf(Point3(-10, 0, 40));
    // The hidden cross leaves the face as it is around it.
    EXPECT_EQ(pic.At(under.x, under.y), pic.At(faceNearUnder.x + 12, faceNearUnder.y));
    EXPECT_FALSE(pic.At(above.x, above.y) == pic.At(above.x + 12, above.y));
}

}  // namespace
}  // namespace zhost
