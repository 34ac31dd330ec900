// The modify panel: while it is open, the object of the one selected node
// is edited (StartEditing without the create flag). When the selection
// moves to another object, the edited one hears FinishEditing with that
// next object: flags 0 when the next object is of the same class (so its
// rollups may stay up), EDIT_END_REMOVE_PANELS otherwise or when nothing is
// selected any more.
#pragma once

#include "host/inode.h"

namespace zhost {

class HostInterface;
class SceneNode;

class ModifyPanel {
public:
    explicit ModifyPanel(HostInterface& host) : host(host) {}
    void Open();
    void Close();
    bool IsOpen() const { return open; }
    // Follows the selection (called when it changes).
    void Follow();
    // The node leaves the scene: stop editing its object.
    void NodeRemoved(SceneNode* node);
    // The scene is about to be replaced: the edited object ends its editing
    // (removing its rollups) while it still exists; the panel stays open.
    void EndEditing();
    // The scene was replaced: its objects are gone; forget without calls.
    void Forget();
    Object* Editing() const { return editing; }
    HostNode* EditedNode() const { return node; }

private:
    void EditNothing();
    HostInterface& host;
    bool open = false;
    Object* editing = nullptr;
    HostNode* node = nullptr;
};

}  // namespace zhost
