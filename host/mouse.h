// Mouse procedures and command modes. While a command mode is current, the
// viewports send its mouse procedure their mouse events; creation callbacks
// place a new object.
#pragma once

#include "host/hosttypes.h"

// Mouse messages.
constexpr int MOUSE_ABORT = 0;
constexpr int MOUSE_POINT = 1;
constexpr int MOUSE_MOVE = 2;
constexpr int MOUSE_DBLCLICK = 3;
constexpr int MOUSE_INIT = 4;
constexpr int MOUSE_UNINIT = 5;
constexpr int MOUSE_FREEMOVE = 6;  // the mouse moves with no button pressed
constexpr int MOUSE_KEYBOARD = 7;
constexpr int MOUSE_PROPCLICK = 8;  // right-button click

// Flags of mouse messages.
constexpr int MOUSE_SHIFT = 1 << 0;
constexpr int MOUSE_CTRL = 1 << 1;
constexpr int MOUSE_ALT = 1 << 2;
constexpr int MOUSE_LBUTTON = 1 << 3;
constexpr int MOUSE_RBUTTON = 1 << 5;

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
    virtual int override(int mode) { return mode; }
};

// Answers of a creation callback.
constexpr int CREATE_ABORT = -1;
constexpr int CREATE_STOP = 0;
constexpr int CREATE_CONTINUE = 1;

class CreateMouseCallBack {
public:
    virtual ~CreateMouseCallBack() = default;
    // Places the object in progress: mat is the new node's transform.
    virtual int proc(ViewExp* vpt, int msg, int point, int flags, IPoint2 m, Matrix3& mat) = 0;
    virtual int override(int mode) { return mode; }
};

// Command mode classes.
constexpr int VIEWPORT_COMMAND = 1;
constexpr int SELECT_COMMAND = 2;
constexpr int MOVE_COMMAND = 3;
constexpr int CREATE_COMMAND = 8;
constexpr int PICK_COMMAND = 9;

class ChangeForegroundCallback {
public:
    virtual ~ChangeForegroundCallback() = default;
};

class CommandMode {
public:
    virtual ~CommandMode() = default;
    virtual int Class() = 0;
    virtual int SuperClass() { return 0; }
    virtual int ID() = 0;
    virtual MouseCallBack* MouseProc(int* numPoints) = 0;
    virtual ChangeForegroundCallback* ChangeFGProc() = 0;
    virtual BOOL ChangeFG(CommandMode* oldMode) = 0;
    virtual void EnterMode() = 0;
    virtual void ExitMode() = 0;
};
