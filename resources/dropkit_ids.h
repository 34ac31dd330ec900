// Resource numbers of the dropkit library: read by the resource script
// (resources/dropkit.rc) and by the library's code, so both agree.
//
// Plain #defines, because the resource compiler reads them too.
#pragma once

// The browser panel "Object List".
#define IDD_DROPKIT_BROWSER 102
#define IDC_BROWSER_TREE 1261
#define IDC_BROWSER_CONFIGURE 1262
#define IDC_BROWSER_SAVE_COORDINATES 1263

// The Directories dialog.
#define IDD_DIRECTORIES 175
#define IDC_DIRECTORY_LIST 1269
#define IDC_ADD_DIRECTORY 1265
#define IDC_DELETE_DIRECTORY 1266
#define IDC_CLEAR_CACHE 1274
#define IDC_DISPLAY_THUMBNAILS 1276

// The host-style folder picker: the open-file dialog's own controls under
// the layer's ids, and its OK button.
#define IDD_PICK_FOLDER 317
#define IDC_PICK_OK 1286
#define IDC_PICK_NETWORK 1037
#define IDC_PICK_HELP 1038
#define IDC_PICK_READ_ONLY 1040
#define IDC_PICK_PATH 1088
#define IDC_PICK_FILES 1120
#define IDC_PICK_FOLDERS 1121
#define IDC_PICK_FILE_TYPES 1136
#define IDC_PICK_DRIVES 1137
#define IDC_PICK_FILE_NAME 1152

// The tree's fixed pictures and their masks, and the thumbnails' mask.
#define IDB_FOLDER_CLOSED 169
#define IDB_FOLDER_CLOSED_MASK 170
#define IDB_QUESTION 171
#define IDB_QUESTION_MASK 172
#define IDB_FOLDER_OPEN 173
#define IDB_FOLDER_OPEN_MASK 174
#define IDB_SCENE 175
#define IDB_SCENE_MASK 176
#define IDB_PENDING_MASK 177
#define IDB_PENDING 178
#define IDB_THUMBNAIL_MASK 179

// Cursors of the drop command mode.
#define IDC_NO_DROP_CURSOR 170
#define IDC_APPLY_MATERIAL_CURSOR 171

// The string table.
#define IDS_DROPKIT_DESCRIPTION 1
#define IDS_DROPKIT_CLASS_NAME 2
#define IDS_DROPKIT_CATEGORY 3
#define IDS_DRAG_MATERIAL 5
#define IDS_FOLDER_MISSING 10
#define IDS_PICK_DIRECTORY 11
#define IDS_OBJECT_LIST 12
#define IDS_NO_MATERIAL 13
#define IDS_COORDINATES_CAPTION 14
#define IDS_NO_TEXMAP 15
#define IDS_TGA_ONLY 17
#define IDS_CANNOT_WRITE 18
#define IDS_NO_SELECTION 19
#define IDS_TEXTURE_WORD 20
// Ours: the message of a settings file that could not be saved.
#define IDS_SETTINGS_NOT_SAVED 30
#define IDS_MERGE_FAILED 31
#define IDS_MERGE_CAPTION 32
#define IDS_TGA_DAMAGED 33
#define IDS_LISTING_STOPPED 40
