// Script commands that move a free view as a person drags it: pan slides
// the eye and its target sideways by window pixels, orbit turns the eye
// around its target. The target is where the line of sight passes nearest
// the world origin (100 units ahead when the origin lies behind the eye),
// the point the wheel zooms toward. A view through a camera is the
// camera's and is refused.
#include <algorithm>
#include <cmath>

#include "zhost/script/command_helpers.h"
#include "zhost/ui/host_interface.h"
#include "zhost/viewport/view_projection.h"

namespace zhost {

namespace {

constexpr float DEGREES = 3.14159265f / 180.0f;
// The eye stays this far from straight above or below the target, where
// the view's up would turn over.
constexpr float STEEPEST = 89.0f * DEGREES;

Viewport* FreeView(ScriptContext& ctx, const std::string& key) {
    Viewport* vp = TheHostInterface().Viewports().Find(key);
    if (!vp) {
        ctx.Fail("no viewport \"" + key + "\" (a name, an index or active)");
        return nullptr;
    }
    if (vp->GetViewCamera()) {
        ctx.Fail("the view looks through a camera; move the camera instead");
        return nullptr;
    }
    return vp;
}

Point3 TargetOf(const ViewProjection& p) {
    Point3 forward = Normalize(p.rotation.GetRow(2)) * -1.0f;
    float distance = DotProduct(Point3(0, 0, 0) - p.eye, forward);
    if (!(distance > 1.0f)) distance = 100.0f;
    return p.eye + forward * distance;
}

void Redraw() { TheHostInterface().Viewports().RedrawAll(); }

bool Pan(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 3, 3, "viewport-pan <viewport> <dx> <dy>")) return false;
    Viewport* vp = FreeView(ctx, args[0]);
    int dx = 0, dy = 0;
    if (!vp || !ParseInt(ctx, args[1], dx) || !ParseInt(ctx, args[2], dy)) return false;
    ViewProjection p = vp->Projection();
    Point3 target = TargetOf(p);
    // The scene under the pointer follows it: a pixel is the world width at
    // the target over the window's width.
    float perPixel = p.WorldWidthAt(target) / float(std::max(1, vp->Width()));
    Point3 right = Normalize(p.rotation.GetRow(0)), up = Normalize(p.rotation.GetRow(1));
    Point3 shift = right * (-float(dx) * perPixel) + up * (float(dy) * perPixel);
    vp->SetPerspective(LookAtTransform(p.eye + shift, target + shift), vp->PerspectiveFov());
    Redraw();
    return true;
}

bool Orbit(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 3, 3, "viewport-orbit <viewport> <degrees around> <degrees up>")) return false;
    Viewport* vp = FreeView(ctx, args[0]);
    float around = 0, upward = 0;
    if (!vp || !ParseFloat(ctx, args[1], around) || !ParseFloat(ctx, args[2], upward)) return false;
    ViewProjection p = vp->Projection();
    Point3 target = TargetOf(p);
    Point3 offset = p.eye - target;
    float distance = Length(offset);
    if (!(distance > 0.0f)) return ctx.Fail("the view's eye is at its target");
    float heading = std::atan2(offset.y, offset.x) + around * DEGREES;
    float pitch = std::asin(std::clamp(offset.z / distance, -1.0f, 1.0f)) + upward * DEGREES;
    pitch = std::clamp(pitch, -STEEPEST, STEEPEST);
    Point3 eye =
        target +
        Point3(std::cos(pitch) * std::cos(heading), std::cos(pitch) * std::sin(heading), std::sin(pitch)) * distance;
    vp->SetPerspective(LookAtTransform(eye, target), vp->PerspectiveFov());
    Redraw();
    return true;
}

const ScriptCommandRegistrar registrars[] = {
    ScriptCommandRegistrar({"viewport-pan", "viewport-pan <viewport> <dx> <dy>",
                            "slides a free view sideways by window pixels, as a drag of the scene", Pan}),
    ScriptCommandRegistrar({"viewport-orbit", "viewport-orbit <viewport> <degrees around> <degrees up>",
                            "turns a free view's eye around its target: about the world's z axis, then up", Orbit}),
};

}  // namespace

}  // namespace zhost
