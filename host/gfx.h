// The graphics window of a viewport: what objects draw into. Drawing goes
// through the current transform (object to world) and the viewport's view
// onto the window; with the GW_PICK render limit set, drawing hit-tests
// against the installed hit region instead of putting pixels.
//
// Window coordinates: x to the right, y downwards from the top-left pixel,
// as for the w* operations. transPoint answers the screen position of a point
// of the current transform with y counted upwards from the bottom row
// (y = height - 1 - row), so callers that compare with a mouse position turn
// it around with (height - 1) - y.
#pragma once

#include "host/hosttypes.h"

// Colour kinds of setColor.
enum ColorType { LINE_COLOR = 0, FILL_COLOR = 1, TEXT_COLOR = 2, CLEAR_COLOR = 3 };

// Marker kinds.
enum MarkerType {
    POINT_MRKR = 0,
    HOLLOW_BOX_MRKR = 1,
    PLUS_SIGN_MRKR = 2,
    ASTERISK_MRKR = 3,
    X_MRKR = 4,
    BIG_BOX_MRKR = 5,
    CIRCLE_MRKR = 6,
    TRIANGLE_MRKR = 7,
    DIAMOND_MRKR = 8,
    SM_HOLLOW_BOX_MRKR = 9,
    SM_CIRCLE_MRKR = 10,
    SM_TRIANGLE_MRKR = 11,
    SM_DIAMOND_MRKR = 12,
    DOT_MRKR = 13,
    SM_DOT_MRKR = 14
};

// Render limits.
constexpr DWORD GW_WIREFRAME = 0x0001;
constexpr DWORD GW_ILLUM = 0x0002;
constexpr DWORD GW_FLAT = 0x0004;
constexpr DWORD GW_SPECULAR = 0x0008;
constexpr DWORD GW_TEXTURE = 0x0010;
constexpr DWORD GW_Z_BUFFER = 0x0020;
constexpr DWORD GW_PICK = 0x1000;  // drawing hit-tests instead of drawing

// Hit region types.
constexpr int POINT_RGN = 0x0001;
constexpr int RECT_RGN = 0x0002;
constexpr int CIRCLE_RGN = 0x0004;

struct HitRegion {
    int type = POINT_RGN;
    int crossing = 0;                              // nonzero: touching counts; else wholly inside
    int epsilon = 0;                               // pixels around a point region
    IPoint2 pt;                                    // POINT_RGN
    int left = 0, top = 0, right = 0, bottom = 0;  // RECT_RGN
};

// Builds a region of the given type around p (a point region: epsilon
// pixels around p; a box region: the box from p[0] to p[1]).
void MakeHitRegion(HitRegion& hr, int type, int crossing, int epsilon, IPoint2* p);

class GraphicsWindow {
public:
    virtual ~GraphicsWindow() = default;

    virtual void setTransform(const Matrix3& m) = 0;
    virtual Matrix3 getTransform() = 0;
    virtual void setColor(ColorType t, float r, float g, float b) = 0;
    virtual DWORD getRndLimits() = 0;
    virtual void setRndLimits(DWORD limits) = 0;

    virtual int getWinSizeX() = 0;
    virtual int getWinSizeY() = 0;

    // Points of the current transform.
    virtual void marker(Point3* xyz, MarkerType type) = 0;
    // ct points; rgb, uvw and es may be null; closed joins the last to the first.
    virtual void polyline(int ct, Point3* xyz, Point3* rgb, Point3* uvw, int closed, int* es) = 0;
    virtual void text(Point3* xyz, const char* s) = 0;

    // Window coordinates (x right, y down, z ignored).
    virtual void wMarker(Point3* xyz, MarkerType type) = 0;
    virtual void wPolyline(int ct, Point3* xyz, Point3* rgb, Point3* uvw, int closed, int* es) = 0;
    virtual void wText(Point3* xyz, const char* s) = 0;

    // Screen position of a point of the current transform: x right, y up
    // from the bottom row, z the depth (negative in front of the eye).
    // Answers nonzero when the point lies in front of the eye.
    virtual DWORD transPoint(const Point3* in, Point3* out) = 0;

    // Hit testing with GW_PICK set.
    virtual void setHitRegion(HitRegion* rgn) = 0;
    virtual void clearHitCode() = 0;
    virtual BOOL checkHitCode() = 0;
    virtual DWORD getHitDistance() = 0;
};
