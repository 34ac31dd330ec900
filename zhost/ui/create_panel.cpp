/*
 * Runs the creation of scene objects for one picked class at a time. Pick leaves the former class,
 * then either lets the descriptor run its own creation or makes an object and pushes this panel as
 * the command mode. The viewport's mouse then reaches proc, which passes it to the object's
 * callback and, by the answer, places the object through Finish or drops it. Both ways go through
 * NextObject, so the class stays ready for another creation until Leave.
 */
#include "zhost/ui/create_panel.h"

#include "host/hold.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/scene.h"
#include "zhost/ui/host_interface.h"

namespace zhost {

namespace {

bool Creatable(const ClassEntry& e) { return MakesNodeObjects(e.superClass) && e.desc->IsListed() != 0; }

}  // namespace

std::vector<std::string> CreatePanel::Classes() const {
    std::vector<std::string> out;
    for (const ClassEntry& e : TheClassRegistry().Entries())
        if (Creatable(e)) out.push_back(std::string(e.desc->Category()) + "/" + e.desc->ClassName());
    return out;
}

std::string CreatePanel::PickedName() const { return desc ? desc->ClassName() : ""; }

Status CreatePanel::Pick(const std::string& className) {
    PluginClass* found = nullptr;
    // The search runs to the end, so of several creatable classes with the same name the last is
    // taken. An unknown name returns before anything is left.
    for (const ClassEntry& e : TheClassRegistry().Entries())
        if (Creatable(e) && className == e.desc->ClassName()) found = e.desc;
    if (!found) return Status::Error("no class named \"" + className + "\" in the creation panel");
    host.ShowPanel(PanelKind::Create);
    Leave();
    // The former class has been left by now, so a refusal here ends with no class picked.
    if (!found->CanCreate(&host)) return Status::Error("the class \"" + className + "\" cannot be created now");
    desc = found;
    if (found->BeginCreate(&host)) {
        ownCreation = true;
        return Status::Ok();
    }
    object = static_cast<Object*>(found->Create(FALSE));
    if (!object) {
        desc = nullptr;
        return Status::Error("the class \"" + className + "\" made no object");
    }
    started = false;
    object->StartEditing(&host, EDIT_START_CREATING, nullptr);
    // Pushed after the object is made and being edited, since proc does nothing useful without
    // one.
    host.Modes().Push(this);
    return Status::Ok();
}

void CreatePanel::Leave() {
    if (!desc) return;
    // A drag of the class's own mode under way hears its abort while the
    // class is still active.
    host.Mouse().AbortSequence();
    // The field is cleared before the class is called, so a nested Leave from EndCreate or
    // FinishEditing returns at once.
    PluginClass* d = desc;
    desc = nullptr;
    if (ownCreation) {
        ownCreation = false;
        d->EndCreate(&host);
        return;
    }
    host.Modes().Remove(this);
    Object* obj = object;
    object = nullptr;
    started = false;
    if (obj) {
        obj->FinishEditing(&host, EDIT_END_REMOVE_PANELS, nullptr);
        obj->DeleteThis();
    }
}

void CreatePanel::NextObject(bool deleteOld) {
    Object* old = object;
    // End editing before the next object is made: classes keep the values
    // last shown in their rollups as defaults for the objects they make next.
    old->FinishEditing(&host, 0, nullptr);
    // Needs desc and an object in progress. When Create answers null, object stays null and proc
    // ignores the mouse from then on.
    Object* next = static_cast<Object*>(desc->Create(FALSE));
    object = next;
    started = false;
    if (deleteOld) old->DeleteThis();
    // A dropped object is already deleted here, so null is passed in its place; a placed one lives
    // on in its node and can be named as the previous object.
    if (next) next->StartEditing(&host, EDIT_START_CREATING, deleteOld ? nullptr : old);
}

void CreatePanel::Finish(const Matrix3& tm) {
    Object* obj = object;
    // Node, transform and selection fall between Begin and Accept to make one undo step; the next
    // object is made after Accept, outside it.
    theHold.Begin();
    SceneNode* node = TheScene().CreateNode(obj);
    node->SetNodeTransform(TheScene().Time(), tm);
    TheScene().Select(node, true);
    theHold.Accept("Create");
    NextObject(false);
    host.RedrawViewports(TheScene().Time());
}

void CreatePanel::CreateWithoutMouse(const Matrix3& tm) {
    if (!object || ownCreation) return;
    // The keyboard finishes the creation the mouse began: its sequence is over.
    if (host.Mouse().SequenceProcedure() == this) host.Mouse().Forget();
    Finish(tm);
}

int CreatePanel::proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) {
    if (!object) return 0;
    CreationMouseHandler* cb = object->GetCreationMouseHandler();
    if (!cb) return 0;
    Viewport* vp = host.Viewports().FindByWindow(hwnd);
    if (!vp) vp = &host.Viewports().Active();
    if (msg == MOUSE_CLICK && point == 0) {
        started = true;
        mat = vp->GetConstructionPlaneTransform();
        // Only the plane's orientation is kept. mat lasts from message to message and is the
        // transform Finish places the node with.
        mat.NoTrans();
    }
    // Before the first click, hovers alone reach the callback; a cancel ends the sequence and
    // other messages let it go on.
    if (!started && msg != MOUSE_HOVER) return msg == MOUSE_CANCEL ? 0 : 1;
    int answer = cb->proc(vp, msg, point, flags, m, mat);
    // A hover's answer is dropped, so hovering cannot finish or abort a creation.
    if (msg == MOUSE_HOVER) return 1;
    if (answer == CREATION_DONE) {
        Finish(mat);
        return 0;
    }
    // A cancel drops the object even when the callback answers to go on, but not when it answers
    // done, as that was tested first.
    if (answer == CREATION_CANCELLED || msg == MOUSE_CANCEL) {
        NextObject(true);
        host.RedrawViewports(TheScene().Time());
        return 0;
    }
    return 1;
}

}  // namespace zhost
