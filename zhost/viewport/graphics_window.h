// ViewportGraphics: the DrawingSurface of one viewport. Drawing goes
// through the current transform (object to world) and the bound view onto
// the viewport's picture; with LIMIT_HIT_TEST set in the render limits nothing is
// drawn and every primitive is tested against the installed hit region.
// Lines are clipped at a near plane just in front of the eye. Once a redraw
// has drawn faces, lines and markers given in 3D (not window positions or
// text) are drawn only where no face lies in front of them, as long as
// LIMIT_DEPTH_TEST is set.
#pragma once

#include <string>

#include "host/gfx.h"
#include "zhost/viewport/depth_buffer.h"
#include "zhost/viewport/hit_region.h"
#include "zhost/viewport/rgb_image.h"
#include "zhost/viewport/view_projection.h"

namespace zhost {

constexpr DWORD DEFAULT_RND_LIMITS = LIMIT_WIREFRAME | LIMIT_LIT | LIMIT_DEPTH_TEST;

class ViewportGraphics : public DrawingSurface {
public:
    // The view and the picture drawing goes to (the picture may be null:
    // drawing then only hit-tests).
    void Bind(const ViewProjection& view, RgbImage* image);
    const ViewProjection& View() const { return view; }
    // Back to the state a redraw starts from: identity transform, default
    // colours and limits, no hit region.
    void Reset();
    Rgb LineColor() const { return lineColor; }
    RgbImage* Image() { return image; }
    DepthBuffer& Depth() { return depth; }
    // The depth along the view of the front-most primitive the hit test
    // touched, 0 when that was given in window positions or drawn without
    // the depth test.
    float HitDepth() const { return hits.Depth(); }
    Rgb TextColor() const { return textColor; }

    void SetTransform(const Matrix3& m) override { transform = m; }
    Matrix3 GetTransform() override { return transform; }
    void SetColour(DrawColourKind t, float r, float g, float b) override;
    DWORD GetRenderLimits() override { return limits; }
    void SetRenderLimits(DWORD l) override { limits = l; }
    int WindowWidth() override { return view.width; }
    int WindowHeight() override { return view.height; }

    void Marker(Point3* xyz, MarkerKind type) override;
    void Polyline(int ct, Point3* xyz, Point3* rgb, Point3* uvw, int closed, int* es) override;
    void Text(Point3* xyz, const char* s) override;
    void WindowMarker(Point3* xyz, MarkerKind type) override;
    void WindowPolyline(int ct, Point3* xyz, Point3* rgb, Point3* uvw, int closed, int* es) override;
    void WindowText(Point3* xyz, const char* s) override;
    DWORD ProjectToScreen(const Point3* in, Point3* out) override;

    void SetHitRegion(HitRegion* rgn) override { hits.SetRegion(rgn); }
    void ClearHit() override { hits.Clear(); }
    BOOL IsHit() override { return hits.Hit() ? TRUE : FALSE; }
    DWORD HitDistance() override { return hits.Distance(); }

private:
    bool Picking() const { return (limits & LIMIT_HIT_TEST) != 0; }
    // A world segment clipped at the near plane and put on the window.
    void Segment3D(const Point3& a, const Point3& b, Rgb c);
    // The depths are along the view (0: a window primitive, never hidden).
    void Segment2D(float x0, float y0, float x1, float y1, Rgb c, float d0 = 0.0f, float d1 = 0.0f);
    // The segments of a polyline, in object space or (onWindow) in window
    // pixels, each in its point's colour or else the line colour.
    void Polyline(int ct, const Point3* xyz, const Point3* rgb, int closed, bool onWindow);
    void Marker2D(float x, float y, MarkerKind type, float d = 0.0f);
    bool DepthTesting() const { return depth.Used() && (limits & LIMIT_DEPTH_TEST) != 0; }
    void Text2D(float x, float y, const char* s);

    ViewProjection view;
    RgbImage* image = nullptr;
    Matrix3 transform;
    Rgb lineColor{255, 255, 255};
    Rgb textColor{255, 255, 255};
    // The colour last converted by SetColour, and what it was made from.
    float lastFloats[3] = {-1.0f, -1.0f, -1.0f};
    Rgb lastColor;
    DWORD limits = DEFAULT_RND_LIMITS;
    HitTracker hits;
    DepthBuffer depth;
};

}  // namespace zhost
