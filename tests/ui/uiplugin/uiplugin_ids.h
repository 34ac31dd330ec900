// Resource ids of the user-interface test plug-in.
#pragma once

#ifndef IDC_STATIC
// Guarded because Windows resource headers may define it first. Controls sharing -1 can't be told
// apart by id, so it suits labels that no code looks up.
#define IDC_STATIC (-1)
#endif

#define IDD_PROBE 200
#define IDD_MARKER_ENTRY 201
#define IDD_DROP_PROBE 202

#define IDC_CLOSE 1
#define IDC_COUNT_EDIT 1025
#define IDC_COUNT_SPIN 1026
#define IDC_EVENT 1020
#define IDC_CLICKED 1021
#define IDC_PICK 1018

#define IDC_X_EDIT 3019
#define IDC_X_SPIN 3020
#define IDC_Y_EDIT 3021
#define IDC_Y_SPIN 3022
#define IDC_Z_EDIT 3024
#define IDC_Z_SPIN 3025
#define IDC_CREATE 1002

#define IDC_DROP_TREE 1040
#define IDC_DROP_EVENTS 1041
#define IDC_DROP_CLEAR 1042
#define IDC_DROP_MODE 1043
