// The utility's names for the controls of its two rollups and the
// resources the panel loads, taken from the library's resource ids.
#pragma once

#include "lensfit/solver/solve_settings.h"
#include "resources/lensfit_ids.h"

// Dialog templates and the pick-mode cursor.
constexpr int LENSFIT_MAIN_ROLLUP = IDD_LENSFIT_MAIN;
constexpr int LENSFIT_POINT_ROLLUP = IDD_LENSFIT_POINT;
constexpr int LENSFIT_ASSIGN_CURSOR = IDR_ASSIGN_CURSOR;

// Main rollup.
constexpr int IDC_CREATE_CAMERA = IDC_MAIN_CREATE_CAMERA;
constexpr int IDC_MODIFY_CAMERA = IDC_MAIN_MODIFY_CAMERA;
constexpr int IDC_ITERATIONS_EDIT = IDC_MAIN_ITERATIONS_EDIT;
constexpr int IDC_ITERATIONS_SPIN = IDC_MAIN_ITERATIONS_SPIN;
constexpr int IDC_FREEZE_FOV = IDC_MAIN_FREEZE_FOV;
constexpr int IDC_FREEZE_POSITION = IDC_MAIN_FREEZE_POSITION;
constexpr int IDC_CAMERA_ERROR = IDC_MAIN_CAMERA_ERROR;
constexpr int IDC_WORST_POINT = IDC_MAIN_WORST_POINT;
constexpr int IDC_MISPLACED = IDC_MAIN_MISPLACED;
constexpr int IDC_FOV_SPREAD = IDC_MAIN_FOV;
constexpr int IDC_POSITION_SPREAD = IDC_MAIN_POSITION_SPREAD;
constexpr int IDC_MAGNIFY_RESIDUALS = IDC_MAIN_MAGNIFY;
constexpr int IDC_CLOSE = IDC_MAIN_CLOSE;
constexpr int IDC_LENS = IDC_MAIN_LENS;
constexpr int IDC_LENS_COEFFICIENTS = IDC_MAIN_LENS_COEFFICIENTS;
constexpr int IDC_LENS_ERROR = IDC_MAIN_LENS_ERROR;

// Point rollup.
constexpr int IDC_POINT_LIST = IDC_POINTS_LIST;
constexpr int IDC_POINT_AT = IDC_POINTS_AT;
constexpr int IDC_X_EDIT = IDC_POINTS_X_EDIT;
constexpr int IDC_X_SPIN = IDC_POINTS_X_SPIN;
constexpr int IDC_Y_EDIT = IDC_POINTS_Y_EDIT;
constexpr int IDC_Y_SPIN = IDC_POINTS_Y_SPIN;
constexpr int IDC_USE_POINT = IDC_POINTS_USE;
constexpr int IDC_ASSIGN_POSITION = IDC_POINTS_ASSIGN;
constexpr int IDC_POINT_ERROR = IDC_POINTS_ERROR;
constexpr int IDC_SNAP_CORNER = IDC_POINTS_SNAP;

// The point fields, in the order their refresh walks them.
constexpr int POINT_FIELDS[] = {IDC_USE_POINT, IDC_X_EDIT, IDC_X_SPIN, IDC_Y_EDIT, IDC_Y_SPIN};

// The check box of each of the solve's on/off options.
struct SettingsBox {
    int control;
    bool SolveSettings::*field;
};
constexpr SettingsBox SETTINGS_BOXES[] = {
    {IDC_FREEZE_FOV, &SolveSettings::freezeFov},
    {IDC_FREEZE_POSITION, &SolveSettings::freezePosition},
    {IDC_LENS, &SolveSettings::lensDistortion},
};
// The point rollup's check box of the same kind.
constexpr SettingsBox POINT_SETTINGS_BOXES[] = {
    {IDC_SNAP_CORNER, &SolveSettings::snapToCorner},
};

// Range of the X and Y spinners, in pixels, and of Iterations.
constexpr int PIXEL_SPIN_MIN = -10000;
constexpr int PIXEL_SPIN_MAX = 10000;
constexpr int ITERATIONS_MIN = 0;
constexpr int ITERATIONS_MAX = 10000;

// Highlight colour of "Assign Position" while the pick mode is on.
constexpr unsigned ASSIGN_HIGHLIGHT = 0xC0FFC0;
