// Undo: changes are recorded as RestoreObj records inside a hold. The host
// owns every record put into the hold and deletes it when it drops it.
//
//   theHold.Begin(); theHold.Put(new SomeRestore(...)); ...change...
//   theHold.Accept("Label");      // or theHold.Cancel();
//
// Undo calls Restore(TRUE) on each record of a step in reverse order; redo
// calls Redo() in order.
#pragma once

#include "host/strclass.h"

class RestoreObj {
public:
    virtual ~RestoreObj() = default;
    virtual void Restore(int isUndo) = 0;
    virtual void Redo() = 0;
    virtual int Size() { return 1; }
    virtual void EndHold() {}
    virtual CStr Description() { return CStr("---"); }
};

class Hold {
public:
    virtual ~Hold() = default;
    virtual void Begin() = 0;
    virtual void Put(RestoreObj* rob) = 0;
    // Closes the step and files it under name (null is allowed).
    virtual void Accept(const char* name) = 0;
    // Drops the step, deleting its records (and undoing nothing).
    virtual void Cancel() = 0;
    // Nonzero while a step is open and recording.
    virtual int Holding() = 0;
};

extern Hold& theHold;
