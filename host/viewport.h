// A viewport: a view of the scene (perspective or through a camera) onto a
// graphics window of a size in pixels, with snapping, the map from window
// positions to world points, and an optional background image.
#pragma once

#include "host/gfx.h"

// Snap flags of ViewportView::SnapPoint.
constexpr DWORD SNAP_ANYWHERE = 0x0000;
constexpr DWORD SNAP_ON_PLANE = 0x0001;  // snap onto the construction plane
constexpr DWORD SNAP_SELECTED_ONLY = 0x0002;
constexpr DWORD SNAP_UNSELECTED_ONLY = 0x0004;

// Snap types of a snap record.
constexpr int SNAP_FLAT = 0;
constexpr int SNAP_PLANE_ONLY = 1;  // candidates must lie on the construction plane
constexpr int SNAP_SPACE = 2;

// The record that objects update when the host asks them for snap candidates.
struct SnapRequest {
    int snapType = SNAP_SPACE;
    int strength = 8;      // pixels around the mouse that count
    int vertPriority = 1;  // priority of vertex candidates (smaller is better)
    int edgePriority = 2;
    int flags = 0;  // SNAP_ON_PLANE and friends
    Matrix3 plane;  // construction plane to world
    // Best candidate so far.
    Point3 bestWorld;
    IPoint2 bestScreen;
    int bestDist = 0x7FFFFFFF;
    int priority = 0x7FFFFFFF;
    BOOL found() const { return priority != 0x7FFFFFFF; }
};

class ViewportView {
public:
    virtual ~ViewportView() = default;

    virtual DrawingSurface* GetDrawingSurface() = 0;
    // Identifies the viewport among the host's viewports.
    virtual int GetViewNumber() = 0;
    virtual HWND GetHWnd() = 0;
    virtual BOOL IsPerspective() = 0;
    // Node the view looks through, or null for a free perspective view.
    virtual HostNode* GetViewCamera() = 0;

    // Width of the view, in world units, at the depth of a world point.
    virtual float GetViewportWorldWidth(const Point3& wPoint) = 0;
    // The world point under a window position, on the construction plane.
    // Where the ray through the position misses the plane (parallel to it,
    // or pointing away, as above the horizon) there is none, and every
    // coordinate of the answer is NaN; GetPointOnConstructionPlane and
    // SnapPoint answer the same there.
    virtual Point3 MapScreenToWorld(float x, float y) = 0;
    virtual Point3 GetPointOnConstructionPlane(const IPoint2& ps) = 0;
    // Snaps a mouse position: answers the world point (on the construction
    // plane unless an object snap caught it) and puts the snapped window
    // position into out. plane2d may be null (the construction plane).
    virtual Point3 SnapPoint(const IPoint2& in, IPoint2& out, Matrix3* plane2d = nullptr, DWORD flags = 0) = 0;
    virtual Matrix3 GetConstructionPlaneTransform() = 0;
    // Affine view: world to view (camera) coordinates.
    virtual void GetAffineTransform(Matrix3& tm) = 0;
};
