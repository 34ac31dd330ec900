// Resource ids of the Scene Count example, shared by its resource script
// and its code.
#pragma once

#define IDD_SCENE_COUNT 100
#define IDC_COUNT_OBJECTS 1001
#define IDC_CLOSE 1002
#define IDC_LAST_COUNT 1003

#define IDS_CLASS_NAME 1
#define IDS_LIB_DESCRIPTION 2
#define IDS_PANEL_TITLE 3
#define IDS_COUNT_MESSAGE 4
#define IDS_COUNT_CAPTION 5
