// Driving and inspecting windows from tests and scripts.
//
// Each action sends what the real user action sends, on the calling thread
// (which must own the windows): a click is a left button down and up at the
// control's centre, so an automatic check box toggles and the parent gets
// BN_CLICKED; a list row selection sets the row and tells the parent
// LBN_SELCHANGE when the list notifies; typing sets the text, tells the
// parent EN_CHANGE and presses Enter in the control. Actions on a disabled
// or hidden control fail, as a person could not do them. Messages that the
// actions post are left queued; callers pump (PumpUntilIdle) afterwards.
#pragma once

#include "winlayer/message_box.h"
#include "winlayer/win_types.h"

#include <string>
#include <vector>

struct WinStatus {
    bool ok = true;
    std::string message;
    static WinStatus Ok() { return {}; }
    static WinStatus Error(std::string m) { return WinStatus{false, std::move(m)}; }
};

// The picture of a cursor a module loaded, as the PNG bytes of its
// resource; "" for a system cursor, null or a module's that is gone.
std::string CursorPicture(HCURSOR cursor);

// Top-level windows and dialogs (modal, modeless, rollup pages) whose text
// is the title; the first visible one in creation order, else the first.
HWND FindWindowByTitle(const std::string& title);
// The titles of every such window that has one, oldest first.
std::vector<std::string> WindowTitles();
// A child with the id, else a deeper descendant with it.
HWND FindControl(HWND window, int id);

WinStatus ClickControl(HWND control);
// Clicks a check box when its state differs from the one asked for.
WinStatus SetCheckState(HWND control, bool checked);
WinStatus SelectListRow(HWND list, int row);
WinStatus DoubleClickListRow(HWND list, int row);
WinStatus TypeIntoControl(HWND control, const std::string& text);

// Properties: text, enabled, checked, visible (1 or 0), class, id, rows (one
// line each), selection (row index, -1 for none), count, rect (x,y,w,h in
// the parent's client pixels).
WinStatus ControlProperty(HWND control, const std::string& property, std::vector<std::string>& lines);
// One line per window, children indented by two blanks:
//   <id> <class> "<text>" enabled|disabled visible|hidden [checked|unchecked]
//   [rows=<n> selection=<i>] [items=<n>] rect=<x>,<y>,<w>,<h>
std::vector<std::string> DescribeWindowTree(HWND window);

// "ok", "cancel", "yes", "no", "abort", "retry", "ignore" and back; 0 when
// the word is none of these.
int MessageBoxAnswerFromName(const std::string& name);
const char* MessageBoxAnswerName(int answer);
// "MB_YESNOCANCEL|MB_ICONEXCLAMATION" and the like.
std::string MessageBoxStyleName(UINT style);
// "<caption> | <text> | <style> | <answer>"
std::string DescribeMessageBox(const MessageBoxRecord& box);

// Expectations on the boxes shown, in order: compares the oldest box not yet
// expected with the text (and the caption, when given) and marks it
// expected. Fails naming the box that was shown instead, or when none is
// left.
WinStatus ExpectMessageBox(const std::string& text, const std::string* caption);
// The boxes shown and not yet expected.
std::vector<MessageBoxRecord> UnexpectedMessageBoxes();
// Forgets the boxes shown, the queued answers and the expectations.
void ResetMessageBoxes();
