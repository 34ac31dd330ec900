// Resource numbers of the lensfit library: read by the resource script
// (resources/lensfit.rc) and by the library's code, so both agree.
//
// Plain #defines, because the resource compiler reads them too. The names
// carry their dialog's prefix so that they never clash with the constants
// of the library's own headers.
#pragma once

// Dialog templates.
#define IDD_LENSFIT_MAIN 101       // utility, main rollup "Lensfit"
#define IDD_LENSFIT_POINT 103      // utility, point rollup "CamPoint Info"
#define IDD_CAMPOINT_PARAMS 110    // CamPoint, "Lensfit Point"
#define IDD_CAMPOINT_KEYBOARD 181  // CamPoint, "Keyboard Entry"

// The assign-position pick mode's cursor.
#define IDR_ASSIGN_CURSOR 20010

// Main rollup (101).
#define IDC_MAIN_CREATE_CAMERA 1024
#define IDC_MAIN_MODIFY_CAMERA 1023
#define IDC_MAIN_ITERATIONS_EDIT 1025
#define IDC_MAIN_ITERATIONS_SPIN 1026
#define IDC_MAIN_FREEZE_FOV 1029
#define IDC_MAIN_CAMERA_ERROR 1020
#define IDC_MAIN_CLOSE 1
#define IDC_MAIN_FREEZE_POSITION 1050
#define IDC_MAIN_WORST_POINT 1051
#define IDC_MAIN_FOV 1052
#define IDC_MAIN_POSITION_SPREAD 1053
#define IDC_MAIN_MISPLACED 1054
#define IDC_MAIN_MAGNIFY 1055
#define IDC_MAIN_LENS 1081
#define IDC_MAIN_LENS_COEFFICIENTS 1082
#define IDC_MAIN_LENS_ERROR 1083

// Point rollup (103).
#define IDC_POINTS_LIST 1034
#define IDC_POINTS_AT 1028
#define IDC_POINTS_X_EDIT 3023
#define IDC_POINTS_X_SPIN 3028
#define IDC_POINTS_Y_EDIT 3026
#define IDC_POINTS_Y_SPIN 3029
#define IDC_POINTS_USE 1022
#define IDC_POINTS_ASSIGN 1018
#define IDC_POINTS_ERROR 1056
#define IDC_POINTS_SNAP 1080

// CamPoint parameters rollup (110).
#define IDC_CAMPOINT_SHOW_TRIPOD 1046
#define IDC_CAMPOINT_AXIS_EDIT 1010
#define IDC_CAMPOINT_AXIS_SPIN 1044

// CamPoint keyboard entry rollup (181).
#define IDC_KEYBOARD_X_EDIT 3019
#define IDC_KEYBOARD_X_SPIN 3020
#define IDC_KEYBOARD_Y_EDIT 3021
#define IDC_KEYBOARD_Y_SPIN 3022
#define IDC_KEYBOARD_Z_EDIT 3024
#define IDC_KEYBOARD_Z_SPIN 3025
#define IDC_KEYBOARD_CREATE 1002

// Strings.
#define IDS_LENSFIT 1
#define IDS_LIB_DESCRIPTION 2
#define IDS_CAMPOINT_INFO 3
#define IDS_NOT_ENOUGH_POINTS 4
#define IDS_CANNOT_INVERT 5
#define IDS_DIVERGED 6
#define IDS_TOO_MANY_POINTS 7
#define IDS_MODIFY_CAMERA 8
#define IDS_CREATE_CAMERA 9
#define IDS_FIX_ASPECT 11
#define IDS_ERROR_CAPTION 12
#define IDS_WARNING_CAPTION 13
#define IDS_ASSIGN_POINT 14
#define IDS_CAMPOINT_CLASS 16
#define IDS_CAMPOINT_DISPLAY_NAME 17
#define IDS_CAMPOINT_CATEGORY 18
#define IDS_PARAMETERS 19
#define IDS_NO_VALUE 20
#define IDS_INVALIDATE_ERROR 21
#define IDS_DELETE_POINT 22
#define IDS_COORDINATE_CHANGE 23
#define IDS_USE_POINT 24
#define IDS_PARAMETER_CHANGE 25
#define IDS_KEYBOARD_ENTRY 30266
// Failures of the checks on a solved camera.
#define IDS_NO_CAMERA_FIXED 40
#define IDS_POINTS_BEHIND 41
#define IDS_FOV_AT_LIMIT 42
#define IDS_NO_FIT 43
#define IDS_STRAIGHTEN_FAILED 60
