/*
 * Takes primitives in object space or window pixels and either draws them or tests them for a hit.
 * Object points pass through the transform and then the view, and segments are also cut at the
 * near plane. Both kinds then meet in Segment2D, Marker2D or Text2D, where the render limits
 * choose between picking and drawing. Bind supplies the view and picture these steps rely on,
 * while the transform, colours and limits persist between calls until they are set again or Reset.
 */
#include "zhost/viewport/graphics_window.h"

#include <cmath>

#include "zhost/viewport/raster.h"
#include "zhost/viewport/text_font.h"

namespace zhost {

void ViewportGraphics::Bind(const ViewProjection& v, RgbImage* img) {
    view = v;
    image = img;
}

// The bound view, the picture and the depth buffer are left as they are. Putting the limits back
// also ends picking, and removing the region clears the hit results.
void ViewportGraphics::Reset() {
    transform.IdentityMatrix();
    lineColor = Rgb{255, 255, 255};
    textColor = Rgb{255, 255, 255};
    limits = DEFAULT_RND_LIMITS;
    hits.SetRegion(nullptr);
}

// One cached conversion serves both kinds, so setting lines and then text to the same colour
// converts it once.
void ViewportGraphics::SetColour(DrawColourKind t, float r, float g, float b) {
    // Objects set the same few colours again and again.
    if (r != lastFloats[0] || g != lastFloats[1] || b != lastFloats[2]) {
        lastFloats[0] = r;
        lastFloats[1] = g;
        lastFloats[2] = b;
        lastColor = RgbFromFloats(r, g, b);
    }
    Rgb c = lastColor;
    switch (t) {
        case COLOUR_LINES:
            lineColor = c;
            break;
        case COLOUR_TEXT:
            textColor = c;
            break;
        case COLOUR_FILL:
        case COLOUR_BACKGROUND:
            // Nothing is filled, and a redraw clears to the view's own background.
            break;
    }
}

// A depth of 0 marks a segment with no place in the scene: it skips the depth test, and the check
// for positive depths also guards the divisions. Picking is looked at before the picture, so hits
// work with no picture bound.
void ViewportGraphics::Segment2D(float x0, float y0, float x1, float y1, Rgb c, float d0, float d1) {
    // What is drawn without the depth test is never hidden, in picking too.
    bool depthTest = (limits & LIMIT_DEPTH_TEST) != 0;
    if (Picking())
        hits.Segment(x0, y0, x1, y1, depthTest ? d0 : 0.0f, depthTest ? d1 : 0.0f);
    else if (!image)
        return;
    else if (d0 > 0.0f && d1 > 0.0f && DepthTesting())
        DrawDepthLine(*image, depth, x0, y0, 1.0f / d0, x1, y1, 1.0f / d1, c);
    else
        DrawLine(*image, x0, y0, x1, y1, c);
}

void ViewportGraphics::Marker2D(float x, float y, MarkerKind type, float d) {
    if (Picking()) {
        hits.Marker(x, y, MarkerRadius(type), (limits & LIMIT_DEPTH_TEST) ? d : 0.0f);
        return;
    }
    if (!image) return;
    // A marker is hidden as a whole when a face lies in front of its centre.
    if (d > 0.0f && DepthTesting() && std::fabs(x) < 1e7f && std::fabs(y) < 1e7f) {
        // The bound of 1e7 keeps these conversions within an int. Floor rather than truncation
        // puts x = -0.5 in column -1, outside the picture, instead of column 0.
        int cx = int(std::floor(x)), cy = int(std::floor(y));
        if (image->Inside(cx, cy) && !depth.LineVisible(cx, cy, 1.0f / d)) return;
    }
    DrawMarker(*image, x, y, type, lineColor);
}

void ViewportGraphics::Text2D(float x, float y, const char* s) {
    if (!s) return;
    if (Picking()) {
        // Text is picked as two horizontal lines, one at y and one VIEW_TEXT_PIXELS above it, both
        // without a depth. A rectangle that must enclose the text therefore has to hold both
        // lines.
        float w = float(TextWidth(s));
        hits.Segment(x, y, x + w, y);
        hits.Segment(x, y - float(VIEW_TEXT_PIXELS), x + w, y - float(VIEW_TEXT_PIXELS));
    } else if (image) {
        DrawText(*image, x, y, s, textColor);
    }
}

void ViewportGraphics::Segment3D(const Point3& a, const Point3& b, Rgb c) {
    Point3 qa = view.WorldToView(a), qb = view.WorldToView(b);
    const float limit = -NEAR_DEPTH;
    if (qa.z > limit && qb.z > limit) return;
    // Cut the part behind the near plane.
    if (qa.z > limit || qb.z > limit) {
        // Points in front of the eye have negative z. Exactly one end lies beyond the plane here,
        // so the divisor is not zero. With qa.z = limit + 1 and qb.z = limit - 3, t = -1 / -4 =
        // 0.25.
        float t = (limit - qa.z) / (qb.z - qa.z);
        Point3 cut = qa + (qb - qa) * t;
        // Set outright, because rounding in the interpolation could leave the point slightly off
        // the plane.
        cut.z = limit;
        if (qa.z > limit)
            qa = cut;
        else
            qb = cut;
    }
    float x0, y0, x1, y1;
    view.ViewToWindow(qa, x0, y0);
    view.ViewToWindow(qb, x1, y1);
    Segment2D(x0, y0, x1, y1, c, -qa.z, -qb.z);
}

void ViewportGraphics::Marker(Point3* xyz, MarkerKind type) {
    if (!xyz) return;
    Point3 q = view.WorldToView(TransformPoint(*xyz, transform));
    float px, py;
    if (!view.ViewToWindow(q, px, py)) return;
    Marker2D(px, py, type, -q.z);
}

// Four points make 3 segments when open and 4 when closed, the last running from point 3 back to
// point 0. Segment i takes rgb[i], so an open polyline does not use its last colour.
void ViewportGraphics::Polyline(int ct, const Point3* xyz, const Point3* rgb, int closed, bool onWindow) {
    if (!xyz || ct < 2) return;
    int segments = closed ? ct : ct - 1;
    for (int i = 0; i < segments; ++i) {
        int j = (i + 1) % ct;
        Rgb c = rgb ? RgbFromFloats(rgb[i].x, rgb[i].y, rgb[i].z) : lineColor;
        if (onWindow)
            Segment2D(xyz[i].x, xyz[i].y, xyz[j].x, xyz[j].y, c);
        else
            Segment3D(TransformPoint(xyz[i], transform), TransformPoint(xyz[j], transform), c);
    }
}

void ViewportGraphics::Polyline(int ct, Point3* xyz, Point3* rgb, Point3* uvw, int closed, int* es) {
    (void)uvw;
    (void)es;
    Polyline(ct, xyz, rgb, closed, false);
}

void ViewportGraphics::Text(Point3* xyz, const char* s) {
    if (!xyz) return;
    float px, py;
    if (!view.WorldToWindow(TransformPoint(*xyz, transform), px, py)) return;
    Text2D(px, py, s);
}

// The position is already in window pixels: no transform is applied, and the default depth of 0
// keeps faces from hiding the marker.
void ViewportGraphics::WindowMarker(Point3* xyz, MarkerKind type) {
    if (xyz) Marker2D(xyz->x, xyz->y, type);
}

void ViewportGraphics::WindowPolyline(int ct, Point3* xyz, Point3* rgb, Point3* uvw, int closed, int* es) {
    (void)uvw;
    (void)es;
    Polyline(ct, xyz, rgb, closed, true);
}

void ViewportGraphics::WindowText(Point3* xyz, const char* s) {
    if (xyz) Text2D(xyz->x, xyz->y, s);
}

// The y axis is flipped: in a window 480 high, row 0 becomes 479. The z written is the view's own,
// negative in front of the eye, unlike the positive depths used for drawing.
DWORD ViewportGraphics::ProjectToScreen(const Point3* in, Point3* out) {
    if (!in || !out) return 0;
    Point3 q = view.WorldToView(*in * transform);
    float px, py;
    bool front = view.ViewToWindow(q, px, py);
    *out = Point3(px, float(view.height - 1) - py, q.z);
    return front ? 1 : 0;
}

}  // namespace zhost
