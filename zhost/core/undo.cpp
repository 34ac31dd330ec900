// The undo system behind theHold.
#include "zhost/core/undo.h"

#include <algorithm>

#include "host/hosttypes.h"

namespace zhost {

// Collects change records while a hold is open and files them as labelled steps for undo and redo.
// Begin, Put and the outermost Accept build one step; Cancel deletes what was put since its mark.
// Undo and Redo run a step with restoring set, so that changes made meanwhile are not recorded,
// then pass it to File for the opposite stack. The system owns its records and deletes them when
// they are dropped.
UndoSystem::~UndoSystem() { Clear(); }

void UndoSystem::Drop(std::vector<RestoreObj*>& records) {
    // Newest first, the reverse of how they were made.
    for (auto it = records.rbegin(); it != records.rend(); ++it) delete *it;
    records.clear();
}

void UndoSystem::DropSteps(std::vector<Step>& steps) {
    while (!steps.empty()) {
        Drop(steps.back().records);
        steps.pop_back();
    }
}

void UndoSystem::Begin() {
    if (restoring) return;
    // A mark is the number of open records when its level began: with 3 open, a nested Begin marks
    // 3 and its Cancel deletes from the fourth on.
    marks.push_back(open.size());
}

void UndoSystem::Put(RestoreObj* rob) {
    if (!rob) return;
    // Put owns rob from the call on, so one that arrives outside a hold is deleted.
    if (!Holding()) {
        delete rob;
        return;
    }
    open.push_back(rob);
}

void UndoSystem::Accept(const char* name) {
    if (marks.empty()) return;
    marks.pop_back();
    if (!marks.empty()) return;  // a nested step joins the outer one
    if (open.empty()) return;    // nothing changed: no step
    for (RestoreObj* r : open) r->EndHold();
    // Undone steps were recorded against a state that this new step has replaced.
    DropSteps(redoStack);
    undoStack.push_back(Step{name ? name : "", std::move(open)});
    open.clear();
}

void UndoSystem::Cancel() {
    if (marks.empty()) return;
    size_t from = marks.back();
    marks.pop_back();
    std::vector<RestoreObj*> dropped(open.begin() + long(from), open.end());
    open.resize(from);
    Drop(dropped);
}

int UndoSystem::Holding() { return !marks.empty() && !restoring; }

bool UndoSystem::Undo() {
    if (undoStack.empty() || !marks.empty()) return false;
    // Taken off the stack before its records run, so a ClearHistory called from one of them does
    // not delete the step being walked. It sets dropRestored instead, and File then deletes the
    // step.
    Step step = std::move(undoStack.back());
    undoStack.pop_back();
    restoring = true;
    for (auto it = step.records.rbegin(); it != step.records.rend(); ++it) (*it)->Restore(TRUE);
    restoring = false;
    File(redoStack, step);
    return true;
}

bool UndoSystem::Redo() {
    if (redoStack.empty() || !marks.empty()) return false;
    Step step = std::move(redoStack.back());
    redoStack.pop_back();
    restoring = true;
    for (RestoreObj* r : step.records) r->Redo();
    restoring = false;
    File(undoStack, step);
    return true;
}

std::vector<std::string> UndoSystem::UndoLabels() const {
    std::vector<std::string> labels;
    for (auto it = undoStack.rbegin(); it != undoStack.rend(); ++it) labels.push_back(it->label);
    return labels;
}

std::vector<std::string> UndoSystem::RedoLabels() const {
    std::vector<std::string> labels;
    for (auto it = redoStack.rbegin(); it != redoStack.rend(); ++it) labels.push_back(it->label);
    return labels;
}

void UndoSystem::File(std::vector<Step>& stack, Step& step) {
    if (dropRestored) {
        dropRestored = false;
        Drop(step.records);
        return;
    }
    stack.push_back(std::move(step));
}

void UndoSystem::ClearHistory() {
    // Undone steps first: their records may hold nodes taken out of the
    // scene, which the done steps' records refer back to.
    DropSteps(redoStack);
    DropSteps(undoStack);
    if (restoring) dropRestored = true;
}

void UndoSystem::Clear() {
    ClearHistory();
    Drop(open);
    marks.clear();
}

// The local static is built on the first call, so theHold below can bind to it whichever source
// file is initialized first.
UndoSystem& TheUndo() {
    static UndoSystem undo;
    return undo;
}

}  // namespace zhost

Hold& theHold = zhost::TheUndo();
