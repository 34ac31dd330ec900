// The marker helper: placed with two mouse points (the second ends the
// creation) or from its "Marker Entry" parameter map, drawn as a cross with
// its name, hit-tested as that cross, and offering its origin as a snap
// candidate except while it is being placed.
#include <cmath>

#include "uiplugin.h"
#include "uiplugin_ids.h"

namespace {

// Shared by the marker and its class descriptor, so that the two cannot come to differ.
const Class_ID MARKER_CLASS_ID(0x51F0A002, 0x2);

class Marker;

// The point typed in the rollup. It lives outside any marker and outside the map, so it is still
// there when the map is closed and opened again.
Point3 keyboardPoint;

// Presents keyboardPoint to the parameter map as parameter 0. Any other index is refused with
// FALSE, and the time is ignored because the point is not animated.
class KeyboardEntry : public IParamArray {
public:
    BOOL SetValue(int i, SceneTime, Point3& v) override {
        if (i != 0) return FALSE;
        keyboardPoint = v;
        return TRUE;
    }
    BOOL GetValue(int i, SceneTime, Point3& v, Interval&) override {
        if (i != 0) return FALSE;
        v = keyboardPoint;
        return TRUE;
    }
};
KeyboardEntry keyboardEntry;

class EntryHandler : public ParamMapHandler {
public:
    BOOL DlgProc(SceneTime, IParamMap*, HWND, UINT msg, WPARAM wParam, LPARAM) override {
        if (msg != WM_COMMAND || LOWORD(wParam) != IDC_CREATE || !ip) return FALSE;
        // The matrix holds a translation only, so a marker made from the keyboard stands at the
        // typed point without rotation or scaling.
        ip->CreateWithoutMouse(TransMatrix(keyboardPoint));
        return TRUE;
    }
    // Empty because the handler is a static object that the map must not free.
    void DeleteThis() override {}
    Interface* ip = nullptr;
};
EntryHandler entryHandler;
IParamMap* entryMap = nullptr;

// One Point3 parameter needs three edit and spinner pairs, given in the order X, Y, Z. Its index 0
// is the one KeyboardEntry answers to.
ParamUIDesc entryDesc[] = {ParamUIDesc(0, EDIT_LENGTH, IDC_X_EDIT, IDC_X_SPIN, IDC_Y_EDIT, IDC_Y_SPIN, IDC_Z_EDIT,
                                       IDC_Z_SPIN, -1e8f, 1e8f, 0.1f, defaultDim)};

class Marker : public HelperObject {
public:
    void GetClassName(CStr& s) override { s = "UI Marker"; }
    Class_ID ClassID() override { return MARKER_CLASS_ID; }
    const char* GetObjectName() override { return "Marker"; }
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }

    void StartEditing(EditInterface* ip, DWORD flags, Animatable*) override {
        entryHandler.ip = ip;
        // The entry rollup belongs to creation only, so editing an existing marker does not open
        // it. The test for null keeps a map that is still open from the marker before.
        if ((flags & EDIT_START_CREATING) && !entryMap) {
            entryMap = CreateCPParamMap(entryDesc, 1, &keyboardEntry, ip, pluginInstance,
                                        MAKEINTRESOURCE(IDD_MARKER_ENTRY), "Marker Entry", 0);
            if (entryMap) entryMap->SetUserHandler(&entryHandler);
        }
    }
    void FinishEditing(EditInterface*, DWORD flags, Animatable*) override {
        // Without this flag the map stays open, and the next StartEditing finds it and uses it
        // again.
        if ((flags & EDIT_END_REMOVE_PANELS) && entryMap) {
            DestroyCPParamMap(entryMap);
            entryMap = nullptr;
        }
    }

    int Display(SceneTime t, HostNode* inode, ViewportView* vpt, int) override {
        DrawingSurface* gw = vpt->GetDrawingSurface();
        gw->SetTransform(inode->GetObjectTransform(t));
        // Frozen and selected nodes keep the colour already set on the surface, so their state
        // remains visible.
        if (!inode->IsFrozen() && !inode->Selected()) gw->SetColour(COLOUR_LINES, 1.0f, 0.9f, 0.0f);
        Point3 o(0, 0, 0);
        gw->Marker(&o, MARKER_CROSS);
        Point3 label(0, 0, 0);
        gw->Text(&label, inode->GetName());
        return 0;
    }

    // Draws the same cross as Display with the surface in hit-test mode and reports whether it
    // touched the region. The name is left out, so clicking on the label does not pick the marker.
    int HitTest(SceneTime t, HostNode* inode, int type, int crossing, int, IPoint2* p, ViewportView* vpt) override {
        DrawingSurface* gw = vpt->GetDrawingSurface();
        HitRegion r;
        MakeHitRegion(r, type, crossing, 4, p);
        DWORD limits = gw->GetRenderLimits();
        // Lighting is switched off for the test drawing. The former limits are kept and put back
        // below, since the surface is shared with other drawing.
        gw->SetRenderLimits((limits & ~LIMIT_LIT) | LIMIT_HIT_TEST);
        gw->SetHitRegion(&r);
        // Forgets any earlier hit, which would otherwise be reported as a hit on this marker.
        gw->ClearHit();
        gw->SetTransform(inode->GetObjectTransform(t));
        Point3 o(0, 0, 0);
        gw->Marker(&o, MARKER_CROSS);
        gw->SetRenderLimits(limits);
        return gw->IsHit();
    }

    void Snap(SceneTime t, HostNode* inode, SnapRequest* snap, IPoint2* p, ViewportView* vpt) override {
        // While the marker is being placed it must not offer its own origin, or the mouse would
        // snap to where the marker already is and hold it there.
        if (snapSuspended) return;
        DrawingSurface* gw = vpt->GetDrawingSurface();
        Matrix3 tm = inode->GetObjectTransform(t);
        gw->SetTransform(tm);
        Point3 o(0, 0, 0), s;
        gw->ProjectToScreen(&o, &s);
        // Turns the projected y over to match the mouse point, which counts from the other edge.
        // In a window 480 high, a projected 100 becomes 479 - 100 = 379.
        float sy = float(gw->WindowHeight() - 1) - s.y;
        float dx = s.x - float(p->x), dy = sy - float(p->y);
        // The fraction is cut off: offsets of 3 and 4 give 5, and a distance of 5.9 also counts as
        // 5.
        int d = int(std::sqrt(dx * dx + dy * dy));
        if (d > snap->strength) return;
        // A lower priority number wins at any distance within the strength; otherwise the marker
        // has to be strictly nearer, so on a tie the earlier candidate stays.
        if (snap->vertPriority < snap->priority || d < snap->bestDist) {
            snap->priority = snap->vertPriority;
            snap->bestWorld = tm.GetTranslation();
            snap->bestScreen = IPoint2(int(s.x), int(sy));
            snap->bestDist = d;
        }
    }

    CreationMouseHandler* GetCreationMouseHandler() override;
    bool snapSuspended = false;
};

// Runs the two-point placing. Clicks and drags at points 0 and 1 move the marker to the snapped
// mouse, and only the click at point 1 finishes.
class MarkerCreate : public CreationMouseHandler {
public:
    int proc(ViewportView* vpt, int msg, int point, int, IPoint2 m, Matrix3& mat) override {
        if (msg == MOUSE_CANCEL) return CREATION_CANCELLED;
        if ((msg != MOUSE_CLICK && msg != MOUSE_DRAG) || point > 1) return CREATION_GOES_ON;
        // Set before SnapPoint is called, because that call can ask this same marker for snap
        // candidates.
        target->snapSuspended = true;
        mat.SetTranslation(vpt->SnapPoint(m, m, nullptr, SNAP_ON_PLANE));
        if (point == 1 && msg == MOUSE_CLICK) {
            // From here on the placed marker offers its origin to whatever is snapped next.
            target->snapSuspended = false;
            return CREATION_DONE;
        }
        return CREATION_GOES_ON;
    }
    Marker* target = nullptr;
};
MarkerCreate markerCreate;

CreationMouseHandler* Marker::GetCreationMouseHandler() {
    // One callback serves all markers, so it works for the marker that asked last. It must be
    // fetched anew for each creation, and two creations cannot run at once.
    markerCreate.target = this;
    return &markerCreate;
}

class MarkerClassDesc : public PluginClass {
public:
    int IsListed() override { return 1; }
    // Each call makes a new marker that passes to the caller, unlike the static helper objects
    // above.
    void* Create(BOOL) override { return new Marker; }
    const char* ClassName() override { return "UI Marker"; }
    SuperClassCode SuperClassID() override { return SUPER_HELPER; }
    Class_ID ClassID() override { return MARKER_CLASS_ID; }
    const char* Category() override { return "UI Tests"; }
};
MarkerClassDesc markerDesc;

}  // namespace

PluginClass* MarkerDesc() { return &markerDesc; }
