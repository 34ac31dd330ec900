/*
 * Keeps at most one object in editing, together with the node it was reached through. Follow
 * compares that object with the selection and hands over from one to the next; EditNothing ends
 * the editing outright. Both change the fields before calling the object, so a call back into the
 * panel cannot finish it twice.
 */
#include "zhost/ui/modify_panel.h"

#include "zhost/core/scene.h"
#include "zhost/ui/host_interface.h"

namespace zhost {

void ModifyPanel::Open() {
    host.ShowPanel(PanelKind::Modify);
    open = true;
    Follow();
}

void ModifyPanel::Close() {
    if (!open) return;
    EditNothing();
    open = false;
}

void ModifyPanel::EditNothing() {
    Object* old = editing;
    editing = nullptr;
    node = nullptr;
    if (old) old->FinishEditing(&host, EDIT_END_REMOVE_PANELS, nullptr);
}

void ModifyPanel::Follow() {
    if (!open) return;
    Scene& scene = TheScene();
    SceneNode* selected = scene.SelectionCount() == 1 ? scene.SelectedNode(0) : nullptr;
    Object* next = selected ? selected->GetNodeObject() : nullptr;
    // The same object may be reached through another node: only the node is updated, for
    // NodeRemoved to compare.
    if (next == editing) {
        node = selected;
        return;
    }
    Object* prev = editing;
    if (prev) {
        bool sameClass = next && next->ClassID() == prev->ClassID() && next->SuperClassID() == prev->SuperClassID();
        editing = nullptr;
        prev->FinishEditing(&host, sameClass ? 0 : EDIT_END_REMOVE_PANELS, next);
    }
    editing = next;
    node = next ? selected : nullptr;
    if (next) next->StartEditing(&host, 0, prev);
}

void ModifyPanel::NodeRemoved(SceneNode* removed) {
    if (open && removed && removed == node) EditNothing();
}

void ModifyPanel::EndEditing() {
    if (open) EditNothing();
}

void ModifyPanel::Forget() {
    editing = nullptr;
    node = nullptr;
}

}  // namespace zhost
