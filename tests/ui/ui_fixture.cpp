/*
 * Supplies the dialog resource, the recording procedure and the probe plug-in classes on which the
 * user-interface tests run. What happens is written to two lists: messages reaching the rollup go
 * to SeenMessages(), and calls the host makes on the probe objects and classes go to Log(). Both
 * lists live for the whole program, so UiTest::SetUp empties them after it has replaced the scene,
 * cleared the undo record and registered the classes. TearDown closes panels and modes first and
 * takes the classes out of the registry last.
 */
#include "ui_fixture.h"

#include "winlayer/automation.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/scene.h"
#include "zhost/core/undo.h"

namespace zhost::uitest {

namespace {

// The ids must agree with the constants in the header, since the tests find each control through
// GetDlgItem. The class names select the host's own controls, and each spinner sits on the same
// row as its edit.
const DialogControlTemplate controls[] = {
    {EDIT_A, "CustEdit", "", WS_CHILD | WS_VISIBLE, 0, 4, 4, 30, 10},
    {SPIN_A, "SpinnerControl", "", WS_CHILD | WS_VISIBLE, 0, 36, 4, 7, 10},
    {BUTTON, "CustButton", "Pick", WS_CHILD | WS_VISIBLE, 0, 4, 18, 50, 12},
    {PUSH, "CustButton", "Go", WS_CHILD | WS_VISIBLE, 0, 60, 18, 30, 12},
    {EDIT_X, "CustEdit", "", WS_CHILD | WS_VISIBLE, 0, 4, 34, 30, 10},
    {SPIN_X, "SpinnerControl", "", WS_CHILD | WS_VISIBLE, 0, 36, 34, 7, 10},
    {EDIT_Y, "CustEdit", "", WS_CHILD | WS_VISIBLE, 0, 4, 46, 30, 10},
    {SPIN_Y, "SpinnerControl", "", WS_CHILD | WS_VISIBLE, 0, 36, 46, 7, 10},
    {EDIT_Z, "CustEdit", "", WS_CHILD | WS_VISIBLE, 0, 4, 58, 30, 10},
    {SPIN_Z, "SpinnerControl", "", WS_CHILD | WS_VISIBLE, 0, 36, 58, 7, 10},
};
// The control count is taken from the array, so a new row needs no second change here. The height
// does: the last row starts at 58 and is 10 high, ending at 68 of 72.
const DialogTemplate dialogs[] = {{ROLLUP_TEMPLATE, WS_CHILD | WS_VISIBLE, 0, 0, 0, 108, 72, "", "MS Sans Serif", 8,
                                   controls, int(sizeof controls / sizeof controls[0])}};
const ResourceTable table = {RESOURCE_TABLE_FORMAT, "uitest.rc", nullptr, 0, dialogs, 1, nullptr, 0, nullptr};

// A null neighbour becomes "-", so begin and end lines keep one shape, as in "prev=-" or
// "next=Probe".
std::string NameOf(Animatable* a) {
    if (!a) return "-";
    CStr s;
    a->GetClassName(s);
    return s.data();
}

// Places the probe with two points. A click at point 0 sets the position and goes on, drags at
// point 1 move it, and the click at point 1 sets it a last time and returns CREATION_DONE.
class ProbeCreateCallBack : public CreationMouseHandler {
public:
    int proc(ViewportView* vpt, int msg, int point, int flags, IPoint2 m, Matrix3& mat) override {
        (void)flags;
        // Logged ahead of all the returns, so cancels and messages that place nothing show up in
        // the log too.
        Log().push_back("cb " + std::to_string(msg) + " " + std::to_string(point));
        if (msg == MOUSE_CANCEL) return CREATION_CANCELLED;
        if (msg != MOUSE_CLICK && msg != MOUSE_DRAG) return CREATION_GOES_ON;
        if (point > 1) return CREATION_GOES_ON;
        IPoint2 out = m;
        // The translation is written before the result is chosen, so the finishing click also
        // leaves its own snapped position in the matrix.
        mat.SetTranslation(vpt->SnapPoint(m, out, nullptr, SNAP_ON_PLANE));
        return point == 1 && msg == MOUSE_CLICK ? CREATION_DONE : CREATION_GOES_ON;
    }
};
// Holds no state, so one instance serves every ProbeObject.
ProbeCreateCallBack createCallBack;

class ProbeDesc : public PluginClass {
public:
    int IsListed() override { return 1; }
    void* Create(BOOL) override { return new ProbeObject; }
    const char* ClassName() override { return "Probe"; }
    SuperClassCode SuperClassID() override { return SUPER_HELPER; }
    // Has to equal the id that ProbeObject::ClassID returns, as both describe the same class.
    Class_ID ClassID() override { return Class_ID(0x7E570001, 0); }
    const char* Category() override { return "Tests"; }
};

class ProbeUtilityDesc : public PluginClass {
public:
    int IsListed() override { return 1; }
    // Hands out the one static utility, not a new one. This works because its DeleteThis only logs
    // and frees nothing.
    void* Create(BOOL) override { return &TheProbeUtility(); }
    const char* ClassName() override { return "Probe Utility"; }
    SuperClassCode SuperClassID() override { return SUPER_UTILITY; }
    Class_ID ClassID() override { return Class_ID(0x7E570002, 0); }
    const char* Category() override { return "Tests"; }
};

class OtherUtility : public UtilityPlugin {
public:
    void StartEditing(Interface*, UtilityHost*) override { Log().push_back("other begin"); }
    void FinishEditing(Interface*, UtilityHost*) override { Log().push_back("other end"); }
    void DeleteThis() override { Log().push_back("other delete"); }
};
OtherUtility otherUtility;

// Takes the listing, superclass and category from ProbeUtilityDesc; the class id must differ, so
// that the two are separate entries.
class OtherUtilityDesc : public ProbeUtilityDesc {
public:
    void* Create(BOOL) override { return &otherUtility; }
    const char* ClassName() override { return "Other Utility"; }
    Class_ID ClassID() override { return Class_ID(0x7E570003, 0); }
};

// A class that runs its own creation, as the browser's does.
class SelfCreatingDesc : public PluginClass {
public:
    int IsListed() override { return 1; }
    // There is no object to hand out: this class shows itself only through the BeginCreate and
    // EndCreate entries in the log.
    void* Create(BOOL) override { return nullptr; }
    int BeginCreate(Interface*) override {
        Log().push_back("BeginCreate");
        return 1;
    }
    int EndCreate(Interface*) override {
        Log().push_back("EndCreate");
        return 1;
    }
    const char* ClassName() override { return "Dragger"; }
    SuperClassCode SuperClassID() override { return 0x60; }
    Class_ID ClassID() override { return Class_ID(0x7E570004, 0); }
    const char* Category() override { return "Tests"; }
};

// The registry is given the addresses of these objects, so they are static and outlive every
// test's registration.
ProbeDesc probeDesc;
ProbeUtilityDesc probeUtilityDesc;
OtherUtilityDesc otherUtilityDesc;
SelfCreatingDesc selfCreatingDesc;

}  // namespace

HINSTANCE ProbeModule() { return RegisterResourceModule(&table, "uitest.dlu"); }

std::vector<Seen>& SeenMessages() {
    static std::vector<Seen> seen;
    return seen;
}

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

INT_PTR CALLBACK RecordingDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    (void)hwnd;
    switch (msg) {
        case SPINNER_CHANGED:
        case SPINNER_PRESSED:
        case SPINNER_RELEASED: {
            auto* spin = reinterpret_cast<ISpinnerControl*>(lParam);
            // The value is read while the message is being handled, which is why a drag over 7 and
            // 9 records both. Reading it later would give the final value for each. A null pointer
            // is recorded as -1.
            SeenMessages().push_back({msg, LOWORD(wParam), HIWORD(wParam), spin ? spin->GetFloatValue() : -1.0f});
            return TRUE;
        }
        case WM_COMMAND:
            // A command carries no spinner, so the value is a fixed 0, which expected records have
            // to repeat.
            SeenMessages().push_back({msg, LOWORD(wParam), HIWORD(wParam), 0.0f});
            return TRUE;
        default:
            return FALSE;
    }
}

void ProbeObject::StartEditing(EditInterface*, DWORD flags, Animatable* prev) {
    Log().push_back("begin " + std::to_string(flags) + " prev=" + NameOf(prev));
}
void ProbeObject::FinishEditing(EditInterface*, DWORD flags, Animatable* next) {
    Log().push_back("end " + std::to_string(flags) + " next=" + NameOf(next));
}
CreationMouseHandler* ProbeObject::GetCreationMouseHandler() { return &createCallBack; }
ProbeObject::~ProbeObject() { Log().push_back("deleted"); }

void ProbeUtility::StartEditing(Interface*, UtilityHost* iu) {
    // Held only while the utility is open; FinishEditing sets it back to null, so a test can tell
    // the two states apart.
    util = iu;
    Log().push_back("utility begin");
}
void ProbeUtility::FinishEditing(Interface*, UtilityHost*) {
    util = nullptr;
    Log().push_back("utility end");
}
void ProbeUtility::SelectedNodesChanged(Interface*, UtilityHost*) { Log().push_back("utility selection"); }
void ProbeUtility::DeleteThis() { Log().push_back("utility delete"); }

ProbeUtility& TheProbeUtility() {
    static ProbeUtility u;
    return u;
}

void UiTest::SetUp() {
    ReplaceScene(std::make_unique<Scene>());
    TheUndo().Clear();
    // The library name given here is the key by which TearDown removes all four classes again, so
    // the two strings must match. A class that is refused ends SetUp at once with a failure.
    for (PluginClass* d :
         std::initializer_list<PluginClass*>{&probeDesc, &probeUtilityDesc, &otherUtilityDesc, &selfCreatingDesc})
        ASSERT_TRUE(TheClassRegistry().Add(d, "uitest.dlo").ok());
    Log().clear();
    SeenMessages().clear();
}

void UiTest::TearDown() {
    // The panel and the command mode are put away while the probe classes are still registered,
    // since closing them can call back into the probes.
    host.ShowPanel(PanelKind::None);
    host.Modes().Set(&host.Select());
    host.Panel().DestroyAll();
    // Lets messages still in the queue reach their windows before the scene they may refer to is
    // replaced.
    PumpUntilIdle();
    ReplaceScene(std::make_unique<Scene>());
    TheUndo().Clear();
    TheClassRegistry().RemoveLibrary("uitest.dlo");
}

}  // namespace zhost::uitest
