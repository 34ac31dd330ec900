// The graphics window of a viewport: what objects draw into. Drawing goes
// through the current transform (object to world) and the viewport's view
// onto the window; with the LIMIT_HIT_TEST render limit set, drawing hit-tests
// against the installed hit region instead of putting pixels.
//
// Window coordinates: x to the right, y downwards from the top-left pixel,
// as for the w* operations. ProjectToScreen answers the screen position of a point
// of the current transform with y counted upwards from the bottom row
// (y = height - 1 - row), so callers that compare with a mouse position turn
// it around with (height - 1) - y.
#pragma once

#include "host/hosttypes.h"

// Colour kinds of SetColour.
enum DrawColourKind { COLOUR_LINES = 0, COLOUR_FILL = 1, COLOUR_TEXT = 2, COLOUR_BACKGROUND = 3 };

// Marker kinds.
enum MarkerKind {
    MARKER_POINT = 0,
    MARKER_OPEN_SQUARE = 1,
    MARKER_PLUS = 2,
    MARKER_STAR = 3,
    MARKER_CROSS = 4,
    MARKER_LARGE_SQUARE = 5,
    MARKER_CIRCLE = 6,
    MARKER_TRIANGLE = 7,
    MARKER_DIAMOND = 8,
    MARKER_SMALL_OPEN_SQUARE = 9,
    MARKER_SMALL_CIRCLE = 10,
    MARKER_SMALL_TRIANGLE = 11,
    MARKER_SMALL_DIAMOND = 12,
    MARKER_DOT = 13,
    MARKER_SMALL_DOT = 14
};

// Render limits.
constexpr DWORD LIMIT_WIREFRAME = 0x0001;
constexpr DWORD LIMIT_LIT = 0x0002;
constexpr DWORD LIMIT_FLAT = 0x0004;
constexpr DWORD LIMIT_HIGHLIGHTS = 0x0008;
constexpr DWORD LIMIT_TEXTURED = 0x0010;
constexpr DWORD LIMIT_DEPTH_TEST = 0x0020;
constexpr DWORD LIMIT_HIT_TEST = 0x1000;  // drawing hit-tests instead of drawing

// Hit region types.
constexpr int REGION_POINT = 0x0001;
constexpr int REGION_RECTANGLE = 0x0002;
constexpr int REGION_CIRCLE = 0x0004;

struct HitRegion {
    int type = REGION_POINT;
    int crossing = 0;                              // nonzero: touching counts; else wholly inside
    int epsilon = 0;                               // pixels around a point region
    IPoint2 pt;                                    // REGION_POINT
    int left = 0, top = 0, right = 0, bottom = 0;  // REGION_RECTANGLE
};

// Builds a region of the given type around p (a point region: epsilon
// pixels around p; a box region: the box from p[0] to p[1]).
void MakeHitRegion(HitRegion& hr, int type, int crossing, int epsilon, IPoint2* p);

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual void SetTransform(const Matrix3& m) = 0;
    virtual Matrix3 GetTransform() = 0;
    virtual void SetColour(DrawColourKind t, float r, float g, float b) = 0;
    virtual DWORD GetRenderLimits() = 0;
    virtual void SetRenderLimits(DWORD limits) = 0;

    virtual int WindowWidth() = 0;
    virtual int WindowHeight() = 0;

    // Points of the current transform.
    virtual void Marker(Point3* xyz, MarkerKind type) = 0;
    // ct points; rgb, uvw and es may be null; closed joins the last to the first.
    virtual void Polyline(int ct, Point3* xyz, Point3* rgb, Point3* uvw, int closed, int* es) = 0;
    virtual void Text(Point3* xyz, const char* s) = 0;

    // Window coordinates (x right, y down, z ignored).
    virtual void WindowMarker(Point3* xyz, MarkerKind type) = 0;
    virtual void WindowPolyline(int ct, Point3* xyz, Point3* rgb, Point3* uvw, int closed, int* es) = 0;
    virtual void WindowText(Point3* xyz, const char* s) = 0;

    // Screen position of a point of the current transform: x right, y up
    // from the bottom row, z the depth (negative in front of the eye).
    // Answers nonzero when the point lies in front of the eye.
    virtual DWORD ProjectToScreen(const Point3* in, Point3* out) = 0;

    // Hit testing with LIMIT_HIT_TEST set.
    virtual void SetHitRegion(HitRegion* rgn) = 0;
    virtual void ClearHit() = 0;
    virtual BOOL IsHit() = 0;
    virtual DWORD HitDistance() = 0;
};
