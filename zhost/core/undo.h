// The host's undo system behind theHold: a step is opened with Begin, fills
// with RestoreObj records through Put and is filed under a label by Accept.
// Begin may nest; only the outermost Accept files the step, so a plug-in's
// step that calls host operations (which record themselves) undoes as one.
//
// Undo restores the records of the newest step in reverse order (Restore
// with TRUE), redo repeats them in order (Redo). While undoing or redoing,
// Holding answers 0, so nothing is recorded twice. A new step drops the redo
// stack. Dropped records are deleted: the host owns every record it is given.
// Put outside an open step deletes the record at once.
#pragma once

#include <string>
#include <vector>

#include "host/hold.h"

namespace zhost {

class UndoSystem : public Hold {
public:
    ~UndoSystem() override;

    void Begin() override;
    void Put(RestoreObj* rob) override;
    void Accept(const char* name) override;
    void Cancel() override;
    int Holding() override;

    // Answer false when there is nothing to undo or redo.
    bool Undo();
    bool Redo();
    // Labels, newest first.
    std::vector<std::string> UndoLabels() const;
    std::vector<std::string> RedoLabels() const;
    // Drops both stacks and any open step (reset, open, shutdown).
    void Clear();
    // Drops both stacks, keeping an open step: for a change that cannot be
    // undone and may take away what earlier steps refer to. A step being
    // undone or redone is dropped once it is done.
    void ClearHistory();
    bool Restoring() const { return restoring; }

private:
    struct Step {
        std::string label;
        std::vector<RestoreObj*> records;
    };
    static void Drop(std::vector<RestoreObj*>& records);
    static void DropSteps(std::vector<Step>& steps);
    // Puts a step just undone or redone on stack, or drops it when the
    // history was cleared meanwhile.
    void File(std::vector<Step>& stack, Step& step);

    std::vector<RestoreObj*> open;  // records of the open step
    std::vector<size_t> marks;      // open.size() at each nested Begin
    std::vector<Step> undoStack;    // oldest first
    std::vector<Step> redoStack;    // oldest redo last undone first
    bool restoring = false;
    bool dropRestored = false;  // ClearHistory ran while restoring
};

UndoSystem& TheUndo();

}  // namespace zhost
