// Mouse presses with their activation question first.
#include "winlayer/mouse_input.h"

#include "winlayer/message_queue.h"
#include "winlayer/window.h"

bool PressMouseButton(HWND window, UINT buttonMessage, WPARAM keys, LPARAM position) {
    if (!IsWindow(window)) return false;
    HWND top = GetAncestor(window, GA_ROOT);
    LRESULT answer =
        SendMessageA(window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(HTCLIENT, buttonMessage));
    if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT) return false;
    SendMessageA(window, buttonMessage, keys, position);
    return true;
}
