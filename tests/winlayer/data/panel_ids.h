// Ids shared by the test resource script and the tests.
#pragma once

// Numbers the resources and controls of the test dialogs; script lines in the tests spell some as
// digits, so "1266" must change together with IDC_DELETE.
#define IDD_MAIN_ROLLUP 101
#define IDD_DIRECTORIES 175
#define IDD_NEEDS_CLASS 180

#define IDC_CREATE_CAMERA 1024
#define IDC_MODIFY_CAMERA 1023
#define IDC_ITERATIONS_EDIT 1025
#define IDC_FREEZE_FOV 1029
#define IDC_ERROR_TEXT 1020
#define IDC_DIR_LIST 1269
#define IDC_ADD 1265
#define IDC_DELETE 1266
#define IDC_CLEAR_CACHE 1274
#define IDC_THUMBNAILS 1276

#define IDD_BROWSER 102
#define IDC_FOLDER_TREE 1261
#define IDC_CONFIGURE 1262

#define IDS_TITLE 1
#define IDS_EMPTY 2
#define IDS_LONG 3

#define IDC_POINTER 20010
#define IDB_CHECKER 171
