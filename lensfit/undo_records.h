// The utility's undo records. Each is made before the change it covers and
// handed to the host with theHold.Put, which owns it from then on; a record
// of a cancelled step is destroyed by the utility.
//
// Restore and redo of PointStateRestore and SettingsRestore are one and the
// same exchange, so that each call undoes the previous one.
#pragma once

#include <cstdint>

#include "host/hold.h"
#include "lensfit/solver/solve_settings.h"

class LensfitUtility;

// One deleted control point's 2D data, put while the host deletes its node.
class DeletePointRestore : public RestoreObj {
public:
    DeletePointRestore(LensfitUtility& u, int entryIndex);
    void Restore(int isUndo) override;
    void Redo() override;
    int Size() override { return 16; }
    CStr Description() override;

    int32_t active = 0;
    uint32_t pointId = 0;  // 0 when there was no entry to copy
    float screenX = 0.0f, screenY = 0.0f;

private:
    LensfitUtility& utility;
};

// The current point's 2D data before a change.
class PointStateRestore : public RestoreObj {
public:
    explicit PointStateRestore(LensfitUtility& u);
    void Restore(int isUndo) override;
    void Redo() override;
    int Size() override { return 20; }
    CStr Description() override;

    int32_t active = 0;
    int32_t index = -1;  // the entry's index when made; -1 without a current point
    uint32_t pointId = 0;
    float screenX = 0.0f, screenY = 0.0f;

private:
    void Exchange();
    LensfitUtility& utility;
};

// The solve settings before a change, copied whole.
class SettingsRestore : public RestoreObj {
public:
    explicit SettingsRestore(LensfitUtility& u);
    void Restore(int isUndo) override;
    void Redo() override;
    int Size() override { return int(sizeof settings); }
    CStr Description() override;

    SolveSettings settings;

private:
    void Exchange();
    LensfitUtility& utility;
};

// Keeps the panel's error display right across undo and redo of a camera
// command: the host records the camera's own changes in the same step.
class InvalidateErrorRestore : public RestoreObj {
public:
    explicit InvalidateErrorRestore(LensfitUtility& u) : utility(u) {}
    void Restore(int isUndo) override;
    void Redo() override;
    int Size() override { return 1; }
    CStr Description() override;

private:
    LensfitUtility& utility;
};
