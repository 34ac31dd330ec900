// Shaded faces: triangles filled with the depth test, lit by a light at the
// viewer (a face seen square-on at full colour, one turned away darker),
// plain or textured with perspective-correct coordinates.
#pragma once

#include "zhost/core/object_faces.h"
#include "zhost/viewport/depth_buffer.h"
#include "zhost/viewport/rgb_image.h"
#include "zhost/viewport/texture_mapping.h"
#include "zhost/viewport/view_projection.h"

namespace zhost {

struct FaceStyle {
    Rgb colour;
    // With a texture, the image through the mapping in place of the colour.
    const RgbImage* texture = nullptr;
    TextureMapping mapping;
    // Skips triangles whose front (counter-clockwise side) faces away from
    // the eye; mirrored, when the object's transform turns it inside out.
    bool cullBackFaces = false;
    bool mirrored = false;
};

// Brightness 0..1 of a face whose normal makes an angle with the direction
// to the eye of the given cosine (either side of the face lit alike).
float FaceLight(float cosine);

// Draws one triangle (corners in world coordinates) into image and depth,
// which must be of one size. The part behind the eye is cut away; a
// triangle seen edge-on covers nothing.
void DrawFaceTriangle(RgbImage& image, DepthBuffer& depth, const ViewProjection& view, const FaceTriangle& world,
                      const FaceStyle& style);

// The depth along the view of the triangle (world corners) under the window
// position (px, py), or a negative number when the triangle is not there.
float TriangleDepthAt(const ViewProjection& view, const FaceTriangle& world, float px, float py);

}  // namespace zhost
