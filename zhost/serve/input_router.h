// Mouse and key input from the page, taken into the host as the script
// commands take theirs: a viewport gets the window messages "click" and
// "drag" send; in the command panel and dialogs the window under the
// pointer is found as the system would (the deepest visible child there)
// and driven through the same calls as "button-press", "spinner-drag",
// "list-select", "edit-type" and their kin. The window a press went to
// keeps the mouse until the release. Each finished action is handed on as
// the script line that does the same.
//
// A part (a ShownPart reference) is not to be used after any message sent
// to a window: a modal loop inside may run the session's turn, which lists
// the parts anew. Recorded lines are made before the send.
//
// Threads: the user-interface thread only.
#pragma once

#include <functional>
#include <string>

#include "winlayer/tree_view.h"
#include "winlayer/win_types.h"
#include "zhost/serve/page_events.h"
#include "zhost/serve/part_pictures.h"

namespace zhost {

class InputRouter {
public:
    using LineSink = std::function<void(const std::string& line)>;
    InputRouter(const PartPictures& parts, LineSink record) : parts(parts), record(std::move(record)) {}

    // Answers "" when the event was taken, else why not (for the page).
    std::string Handle(const PageEvent& event);
    // Whether the mouse is held by a view (pressed there, or a tree's drag
    // handed to it): the panel's events then go to that view.
    bool HoldsView() const { return held == Held::View; }

private:
    enum class Held { None, View, Button, Spinner, Window };

    std::string Press(const ShownPart& part, const PageEvent& e, bool twice);
    std::string Move(const ShownPart& part, const PageEvent& e);
    std::string Release(const ShownPart& part, const PageEvent& e);
    std::string Wheel(const ShownPart& part, const PageEvent& e);
    std::string Key(const PageEvent& e);
    // The position in the held window's client area of a point of a part.
    POINT ClientPoint(const ShownPart& part, HWND window, int x, int y) const;
    void ReleaseHeld();
    // The pointer over the held view's picture, from an event of any part;
    // false when the event does not tell.
    bool ViewPoint(const ShownPart& view, const PageEvent& e, int& x, int& y) const;
    // After a move in the panel: a tree whose drag the plug-in handed to
    // the active view (the view's mouse went down) gives the mouse to it.
    void TakeHandedDrag();

    const PartPictures& parts;
    LineSink record;
    Held held = Held::None;
    HWND heldWindow = nullptr;
    std::string heldPart;
    int pressX = 0, pressY = 0;
    int lastViewX = 0, lastViewY = 0;  // the held view's last pointer position
    float spinnerStart = 0.0f;
    bool moved = false;
    // A press on a tree's item: whether it was expanded and selected, so
    // that a click that expands, collapses or selects it is recorded as the
    // line that does it (a replayed drop needs its folder open).
    void RecordTreeChange();
    HTREEITEM pressedItem = nullptr;
    bool pressedExpanded = false, pressedSelected = false;
    // A drag that a tree of the panel handed to a view: what the drop's
    // script line names.
    bool fromTree = false;
    std::string treeTitle, treePath;
    int treeId = 0;
    // The field typed into: its first key replaces the text shown.
    HWND typingField = nullptr;
    std::string typed;
};

// The deepest visible child of the window under a point of its picture
// (the window itself when no child is there), with the point in that
// window's client pixels; null when the point is off the window.
HWND WindowAtPicturePoint(HWND root, int titleBar, int x, int y, POINT& client);

}  // namespace zhost
