// Mouse presses with their activation question first.
#include "winlayer/mouse_input.h"

#include "winlayer/message_queue.h"
#include "winlayer/window.h"

#include <algorithm>

// Delivers presses and wheel turns by synchronous sends, so the answer to the activation question
// is known before the button message goes out. A window that does not exist is sent nothing.
bool PressMouseButton(HWND window, UINT buttonMessage, WPARAM keys, LPARAM position) {
    if (!IsWindow(window)) return false;
    HWND top = GetAncestor(window, GA_ROOT);
    LRESULT answer =
        SendMessageA(window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(HTCLIENT, buttonMessage));
    if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT) return false;
    SendMessageA(window, buttonMessage, keys, position);
    return true;
}

bool TurnMouseWheel(HWND window, int notches, WPARAM keys, POINT client) {
    if (!IsWindow(window)) return false;
    // This gives 273 notches: 273 * 120 = 32760 fits a signed 16-bit word, 274 * 120 = 32880 does
    // not.
    const int most = 32767 / WHEEL_DELTA;
    int delta = std::clamp(notches, -most, most) * WHEEL_DELTA;
    POINT screen = client;
    ClientToScreen(window, &screen);
    SendMessageA(window, WM_MOUSEWHEEL,
                 MAKEWPARAM(static_cast<WORD>(keys), static_cast<WORD>(static_cast<short>(delta))),
                 MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    return true;
}
