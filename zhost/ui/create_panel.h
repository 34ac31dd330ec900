// The creation panel. Its classes are the public classes of the families a
// user creates (geometry, cameras, lights, helpers and the classes that run
// their own creation), grouped by their descriptors' categories.
//
// Picking a class: a descriptor whose BeginCreate answers nonzero runs its
// own creation until the class is left (EndCreate). Otherwise the panel
// makes an object through the descriptor, calls its StartEditing with
// EDIT_START_CREATING and pushes the host's create mode, whose mouse
// procedure hands the viewport's mouse to the object's creation callback
// (answers -1 abort, 0 done, 1 go on). Each finished creation makes the
// node (named from MakeUniqueNodeName, made unique), selects it, records both as
// one undo step "Create", and makes the object for the next creation:
//   old->FinishEditing(ip, 0, next); next->StartEditing(ip, EDIT_START_CREATING, old)
// so a plug-in may keep its rollups up. An aborted creation drops its
// object the same way. Leaving the class ends editing with
// EDIT_END_REMOVE_PANELS and deletes the unplaced object.
#pragma once

#include <string>
#include <vector>

#include "host/classdesc.h"
#include "host/mouse.h"
#include "host/object.h"
#include "zhost/core/status.h"
#include "zhost/ui/host_mouse_mode.h"

namespace zhost {

class HostInterface;

class CreatePanel : public HostMouseMode {
public:
    explicit CreatePanel(HostInterface& host) : HostMouseMode(MODE_CREATE, 0xC4EA7E, 1000000), host(host) {}

    // "<category>/<class name>" of every class the panel offers.
    std::vector<std::string> Classes() const;
    Status Pick(const std::string& className);
    void Leave();
    // The class picked ("" for none) and the object in progress (null
    // while a class runs its own creation).
    std::string PickedName() const;
    Object* InProgress() const { return object; }
    bool Started() const { return started; }
    // Places the object in progress at tm, as a finished creation.
    void CreateWithoutMouse(const Matrix3& tm);

    int proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) override;

private:
    void Finish(const Matrix3& tm);
    // Ends editing the object in progress and begins the next one.
    void NextObject(bool deleteOld);

    HostInterface& host;
    PluginClass* desc = nullptr;
    bool ownCreation = false;  // the descriptor's BeginCreate took over
    Object* object = nullptr;
    bool started = false;
    Matrix3 mat;
};

}  // namespace zhost
