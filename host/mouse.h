// Mouse procedures and command modes. While a command mode is current, the
// viewports send its mouse procedure their mouse events; creation callbacks
// place a new object.
#pragma once

#include "host/hosttypes.h"

// Mouse messages.
constexpr int MOUSE_CANCEL = 0;
constexpr int MOUSE_CLICK = 1;
constexpr int MOUSE_DRAG = 2;
constexpr int MOUSE_DOUBLE_CLICK = 3;
constexpr int MOUSE_START = 4;
constexpr int MOUSE_STOP = 5;
constexpr int MOUSE_HOVER = 6;  // the mouse moves with no button pressed
constexpr int MOUSE_KEY = 7;
constexpr int MOUSE_RIGHT_CLICK = 8;  // right-button click

// Flags of mouse messages.
constexpr int MOUSE_WITH_SHIFT = 1 << 0;
constexpr int MOUSE_WITH_CONTROL = 1 << 1;
constexpr int MOUSE_WITH_ALT = 1 << 2;
constexpr int MOUSE_WITH_LEFT = 1 << 3;
constexpr int MOUSE_WITH_RIGHT = 1 << 5;

class MouseCallBack {
public:
    virtual ~MouseCallBack() = default;
    // m is in pixels of hwnd's window from its top-left corner.
    virtual int proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) {
        (void)hwnd;
        (void)msg;
        (void)point;
        (void)flags;
        (void)m;
        return 1;
    }
    // The viewport window's offset in the host's main window, told before a
    // sequence starts.
    virtual void SetWindowOffset(IPoint2 offset) { (void)offset; }
    virtual int override(int mode) { return mode; }
};

// Answers of a creation callback.
constexpr int CREATION_CANCELLED = -1;
constexpr int CREATION_DONE = 0;
constexpr int CREATION_GOES_ON = 1;

class CreationMouseHandler {
public:
    virtual ~CreationMouseHandler() = default;
    // Places the object in progress: mat is the new node's transform.
    virtual int proc(ViewportView* vpt, int msg, int point, int flags, IPoint2 m, Matrix3& mat) = 0;
    virtual int override(int mode) { return mode; }
};

// Command mode classes.
constexpr int MODE_VIEW = 1;
constexpr int MODE_SELECT = 2;
constexpr int MODE_MOVE = 3;
constexpr int MODE_CREATE = 8;
constexpr int MODE_PICK = 9;

class ForegroundChangeHandler {
public:
    virtual ~ForegroundChangeHandler() = default;
};

class CommandMode {
public:
    virtual ~CommandMode() = default;
    virtual int Class() = 0;
    virtual int SuperClass() { return 0; }
    virtual int ID() = 0;
    virtual MouseCallBack* GetMouseHandler(int* numPoints) = 0;
    virtual ForegroundChangeHandler* ForegroundHandler() = 0;
    virtual BOOL ChangeForeground(CommandMode* oldMode) = 0;
    virtual void EnterMode() = 0;
    virtual void ExitMode() = 0;
};
