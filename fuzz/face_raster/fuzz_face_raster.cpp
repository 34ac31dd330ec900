// Draws and picks one triangle of any shape in any view, textured through
// any coordinate values: nothing may read or write outside the picture,
// its depth buffer or the texture, and nothing may convert out of range.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "zhost/viewport/depth_buffer.h"
#include "zhost/viewport/face_raster.h"
#include "zhost/viewport/view_projection.h"

using namespace zhost;

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    float Next() {
        float f = 0.0f;
        if (size >= 4) {
            std::memcpy(&f, data, 4);
            data += 4;
            size -= 4;
        }
        return f;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in{data, size};
    Point3 eye(in.Next(), in.Next(), in.Next());
    Point3 target(in.Next(), in.Next(), in.Next());
    float fov = in.Next();
    FaceTriangle tri;
    for (FaceCorner& c : tri.c) {
        c.p = Point3(in.Next(), in.Next(), in.Next());
        c.s = in.Next();
        c.t = in.Next();
    }
    float uo = in.Next(), vo = in.Next(), ut = in.Next(), vt = in.Next(), w = in.Next();
    float flagWord = in.Next();
    int flags;
    std::memcpy(&flags, &flagWord, 4);

    ViewProjection view = ViewProjection::FromCamera(LookAtTransform(eye, target), fov, 64, 48);
    RgbImage image(64, 48);
    DepthBuffer depth;
    depth.Begin(64, 48);
    RgbImage texture(3, 2, Rgb{10, 20, 30});
    FaceStyle style;
    style.colour = Rgb{200, 100, 50};
    style.texture = &texture;
    style.mapping = TextureMapping::FromValues(uo, vo, ut, vt, w, flags);
    style.cullBackFaces = (flags & 0x100) != 0;
    style.mirrored = (flags & 0x200) != 0;
    DrawFaceTriangle(image, depth, view, tri, style);
    // A second, plain, over the first: the depth test against what is there.
    style.texture = nullptr;
    DrawFaceTriangle(image, depth, view, tri, style);

    // Lines through the corners' window positions, tested against the faces.
    float px[3], py[3];
    for (int i = 0; i < 3; ++i) view.WorldToWindow(tri.c[i].p, px[i], py[i]);
    for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3;
        DrawDepthLine(image, depth, px[i], py[i], tri.c[i].s, px[j], py[j], tri.c[j].t, Rgb{255, 255, 255});
    }
    for (float x : {0.5f, 31.5f, 63.5f, px[0]})
        for (float y : {0.5f, 23.5f, 47.5f, py[0]}) (void)TriangleDepthAt(view, tri, x, y);
    return 0;
}
