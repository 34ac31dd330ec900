// Viewport: one of the host's views of the scene, the ViewportView that objects
// and command modes are given. It holds its size in pixels (640 x 480
// unless set), its view (a free perspective view or the view through a
// camera node), its background image, its grid and the picture its last
// redraw produced.
//
// Threads: the user-interface thread only. Ownership: the host's viewport
// set owns its viewports; a viewport refers to its camera node without
// owning it and forgets it when the node leaves the scene.
#pragma once

#include <string>

#include "host/interface.h"
#include "zhost/core/status.h"
#include "zhost/viewport/graphics_window.h"
#include "zhost/viewport/rgb_image.h"
#include "zhost/viewport/view_projection.h"

namespace zhost {

struct BackgroundImage {
    std::string fileName;  // "" for none
    int aspect = BACKGROUND_FIT_VIEW;
    bool show = true;
    RgbImage picture;  // decoded on first use
    std::string loadedName;
    Status loadStatus;
};

struct GridSettings {
    bool show = true;
    float spacing = 10.0f;
    int halfLines = 20;  // lines on each side of the axes
};

class Viewport : public ViewportView {
public:
    Viewport(int id, std::string name);

    // ViewportView.
    DrawingSurface* GetDrawingSurface() override;
    int GetViewNumber() override { return id; }
    HWND GetHWnd() override { return hwnd; }
    BOOL IsPerspective() override { return TRUE; }
    HostNode* GetViewCamera() override;
    float GetViewportWorldWidth(const Point3& wPoint) override;
    Point3 MapScreenToWorld(float x, float y) override;
    Point3 GetPointOnConstructionPlane(const IPoint2& ps) override;
    Point3 SnapPoint(const IPoint2& in, IPoint2& out, Matrix3* plane2d = nullptr, DWORD flags = 0) override;
    Matrix3 GetConstructionPlaneTransform() override { return constructionTM; }
    void GetAffineTransform(Matrix3& tm) override;

    // Host side.
    const std::string& Name() const { return name; }
    void SetHWnd(HWND h) { hwnd = h; }
    int Width() const { return width; }
    int Height() const { return height; }
    void SetSize(int w, int h);
    // A free perspective view from a camera-like transform (rows right, up,
    // backward, eye) and a field of view across the width in radians.
    void SetPerspective(const Matrix3& viewTM, float fov);
    void SetCameraView(HostNode* camera);
    // Moves the free view's eye along its line of sight toward its target
    // (notches > 0) or away from it, a fifth of the distance a notch in and
    // the inverse out, so a notch in and one out return the view. The
    // target is where the line of sight passes nearest the world origin
    // (100 units ahead when the origin lies behind the eye) at the first
    // turn after the view was set, and stays there. The view
    // through a camera is the camera's and is left alone. Answers whether
    // the view moved.
    bool ZoomByWheel(int notches);
    // The projection as it stands now (the camera's at the scene's time);
    // during a redraw, the one the redraw started with.
    ViewProjection Projection();
    float PerspectiveFov() const { return perspectiveFov; }

    BackgroundImage& Background() { return background; }
    // The decoded background, loading it when the name changed; null
    // without one or when it cannot be read (the reason in loadStatus).
    const RgbImage* BackgroundPicture();
    GridSettings& Grid() { return grid; }

    // Draws the whole view into Picture(): background, grid, every node.
    void Redraw();
    const RgbImage& Picture() const { return picture; }
    ViewportGraphics& Graphics() { return gw; }

private:
    // The view's reference to its camera node. The node tells its
    // dependents when it leaves the scene (or is destroyed), and the
    // reference then clears itself, so the view never holds a stale node.
    class CameraLink : public ReferenceMaker {
    public:
        CameraLink() = default;
        CameraLink(const CameraLink&) = delete;
        CameraLink& operator=(const CameraLink&) = delete;
        SuperClassCode SuperClassID() override { return 0; }
        int NumRefs() override { return 1; }
        TargetPointer GetReference(int i) override { return i == 0 ? node : nullptr; }
        void SetReference(int i, TargetPointer target) override {
            if (i == 0) node = dynamic_cast<HostNode*>(target);
        }
        ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
            return REF_DONE;
        }
        HostNode* node = nullptr;
    };

    int id;
    std::string name;
    HWND hwnd = nullptr;
    int width = 640, height = 480;
    Matrix3 perspectiveTM;
    float perspectiveFov;
    // The eye's distance to the wheel's target; 0 until the first turn
    // after the view was set.
    float wheelTargetDistance = 0.0f;
    CameraLink camera;
    Matrix3 constructionTM;
    BackgroundImage background;
    GridSettings grid;
    RgbImage picture;
    ViewportGraphics gw;
    // While Redraw runs: every object asks for the projection (through
    // GetDrawingSurface, its world width, ...) several times, and it cannot change.
    bool drawing = false;
    ViewProjection drawingView;
};

}  // namespace zhost
