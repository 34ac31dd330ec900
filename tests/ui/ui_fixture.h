// Shared pieces of the user-interface tests: a resource module with a
// rollup template holding the host's custom controls, a recording dialog
// procedure, and probe classes (a helper object created with a two-point
// mouse callback, a utility) registered as a plug-in library would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/zentrax.h"
#include "winlayer/win.h"
#include "zhost/ui/host_interface.h"

namespace zhost::uitest {

// Control ids of the probe rollup (template 100).
constexpr int EDIT_A = 10, SPIN_A = 11, BUTTON = 12, PUSH = 13;
constexpr int EDIT_X = 30, SPIN_X = 31, EDIT_Y = 32, SPIN_Y = 33, EDIT_Z = 34, SPIN_Z = 35;
constexpr int ROLLUP_TEMPLATE = 100;

HINSTANCE ProbeModule();

// Every message a rollup's dialog procedure saw that a test cares about.
struct Seen {
    UINT msg;
    int id;
    int high;
    float value;  // the spinner's value at the time (spinner messages)
    bool operator==(const Seen& o) const { return msg == o.msg && id == o.id && high == o.high && value == o.value; }
};
std::vector<Seen>& SeenMessages();
INT_PTR CALLBACK RecordingDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The event log of the probe classes: "begin 1 prev=-", "end 0 next=Probe", ...
std::vector<std::string>& Log();

// A helper placed with two points, as control points are: the first
// point puts it at the snapped mouse, the second point ends the creation.
class ProbeObject : public HelperObject {
public:
    Class_ID ClassID() override { return Class_ID(0x7E570001, 0); }
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    const char* GetObjectName() override { return "Probe"; }
    void GetClassName(CStr& s) override { s = "Probe"; }
    void StartEditing(EditInterface* ip, DWORD flags, Animatable* prev) override;
    void FinishEditing(EditInterface* ip, DWORD flags, Animatable* next) override;
    CreationMouseHandler* GetCreationMouseHandler() override;
    ~ProbeObject() override;
};

class ProbeUtility : public UtilityPlugin {
public:
    void StartEditing(Interface* ip, UtilityHost* iu) override;
    void FinishEditing(Interface* ip, UtilityHost* iu) override;
    void SelectedNodesChanged(Interface* ip, UtilityHost* iu) override;
    void DeleteThis() override;
    UtilityHost* util = nullptr;
};
ProbeUtility& TheProbeUtility();

// Registers the probe classes (the helper, a second utility, a class that
// runs its own creation) for the test's lifetime.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HostInterface& host = TheHostInterface();
};

}  // namespace zhost::uitest
