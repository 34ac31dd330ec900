#include "zhost/viewport/viewport.h"

#include <algorithm>
#include <cmath>

#include "zhost/core/scene.h"
#include "zhost/viewport/image_files.h"

namespace zhost {

namespace {
constexpr float DEFAULT_FOV = 45.0f * PI / 180.0f;
// The eye keeps this much of its distance to the target for each notch in.
constexpr float WHEEL_ZOOM_KEEPS = 0.8f;
// However the wheel turns, the eye stays this near and far from the target.
constexpr float NEAREST_TARGET = 0.01f, FARTHEST_TARGET = 1.0e6f;
}  // namespace

Viewport::Viewport(int id_, std::string name_) : id(id_), name(std::move(name_)), perspectiveFov(DEFAULT_FOV) {
    perspectiveTM = LookAtTransform(Point3(140, -180, 120), Point3(0, 0, 0));
}

DrawingSurface* Viewport::GetDrawingSurface() {
    // During a redraw the window is bound already, to the picture and the
    // projection of this redraw; objects ask for it many times each.
    if (drawing) return &gw;
    if (picture.Width() != width || picture.Height() != height) picture.Resize(width, height);
    gw.Bind(Projection(), &picture);
    return &gw;
}

HostNode* Viewport::GetViewCamera() { return camera.node; }

void Viewport::SetSize(int w, int h) {
    width = w > 0 ? w : 1;
    height = h > 0 ? h : 1;
    picture.Resize(width, height);
}

void Viewport::SetPerspective(const Matrix3& viewTM, float fov) {
    perspectiveTM = viewTM;
    perspectiveFov = fov;
    wheelTargetDistance = 0.0f;
    camera.DeleteReference(0);
}

void Viewport::SetCameraView(HostNode* node) { camera.MakeRefByID(ALL_TIME, 0, node); }

bool Viewport::ZoomByWheel(int notches) {
    if (notches == 0 || GetViewCamera()) return false;
    Point3 eye = perspectiveTM.GetRow(3);
    Point3 forward = Normalize(perspectiveTM.GetRow(2)) * -1.0f;
    // The target found at the first turn stays put for the next ones, so
    // that a turn back returns the eye wherever the origin lies.
    if (!(wheelTargetDistance > 0.0f)) {
        wheelTargetDistance = DotProduct(Point3(0, 0, 0) - eye, forward);
        if (!(wheelTargetDistance > NEAREST_TARGET)) wheelTargetDistance = 100.0f;
    }
    Point3 target = eye + forward * wheelTargetDistance;
    float distance = wheelTargetDistance * std::pow(WHEEL_ZOOM_KEEPS, static_cast<float>(notches));
    wheelTargetDistance = std::clamp(distance, NEAREST_TARGET, FARTHEST_TARGET);
    perspectiveTM.SetRow(3, target - forward * wheelTargetDistance);
    return true;
}

ViewProjection Viewport::Projection() {
    if (drawing) return drawingView;
    HostNode* cam = GetViewCamera();
    if (!cam) return ViewProjection::FromCamera(perspectiveTM, perspectiveFov, width, height);
    SceneTime t = TheScene().Time();
    float fov = DEFAULT_FOV;
    Object* obj = cam->EvaluateInWorld(t).obj;
    if (obj && obj->SuperClassID() == SUPER_CAMERA) fov = static_cast<CameraObject*>(obj)->GetFieldOfView(t);
    return ViewProjection::FromCamera(cam->GetNodeTransform(t), fov, width, height);
}

float Viewport::GetViewportWorldWidth(const Point3& wPoint) { return Projection().WorldWidthAt(wPoint); }

Point3 Viewport::MapScreenToWorld(float x, float y) { return Projection().MapToPlane(x, y, constructionTM); }

Point3 Viewport::GetPointOnConstructionPlane(const IPoint2& ps) { return MapScreenToWorld(float(ps.x), float(ps.y)); }

void Viewport::GetAffineTransform(Matrix3& tm) {
    ViewProjection v = Projection();
    tm = TransMatrix(-v.eye) * v.inverseRotation;
}

const RgbImage* Viewport::BackgroundPicture() {
    BackgroundImage& b = background;
    if (b.fileName.empty()) return nullptr;
    if (b.loadedName != b.fileName) {
        b.loadedName = b.fileName;
        b.loadStatus = LoadUprightImageFile(b.fileName, b.picture);
    }
    return b.loadStatus.ok() && !b.picture.Empty() ? &b.picture : nullptr;
}

}  // namespace zhost
