// Control ids of the utility's two rollups (dialog templates 101 and 103)
// and the resources the panel loads.
#pragma once

// Dialog templates and the pick-mode cursor.
constexpr int LENSFIT_MAIN_ROLLUP = 101;
constexpr int LENSFIT_POINT_ROLLUP = 103;
constexpr int LENSFIT_ASSIGN_CURSOR = 20010;

// Main rollup.
constexpr int IDC_CREATE_CAMERA = 1024;
constexpr int IDC_MODIFY_CAMERA = 1023;
constexpr int IDC_ITERATIONS_EDIT = 1025;
constexpr int IDC_ITERATIONS_SPIN = 1026;
constexpr int IDC_FREEZE_FOV = 1029;
constexpr int IDC_CAMERA_ERROR = 1020;
constexpr int IDC_CLOSE = 1;

// Point rollup.
constexpr int IDC_POINT_LIST = 1034;
constexpr int IDC_POINT_AT = 1028;
constexpr int IDC_X_EDIT = 3023;
constexpr int IDC_X_SPIN = 3028;
constexpr int IDC_Y_EDIT = 3026;
constexpr int IDC_Y_SPIN = 3029;
constexpr int IDC_USE_POINT = 1022;
constexpr int IDC_ASSIGN_POSITION = 1018;

// The point fields, in the order their refresh walks them.
constexpr int POINT_FIELDS[] = {IDC_USE_POINT, IDC_X_EDIT, IDC_X_SPIN, IDC_Y_EDIT, IDC_Y_SPIN};

// Range of the X and Y spinners, in pixels, and of Iterations.
constexpr int PIXEL_SPIN_MIN = -10000;
constexpr int PIXEL_SPIN_MAX = 10000;
constexpr int ITERATIONS_MIN = 0;
constexpr int ITERATIONS_MAX = 10000;

// Highlight colour of "Assign Position" while the pick mode is on.
constexpr unsigned ASSIGN_HIGHLIGHT = 0xC0FFC0;
