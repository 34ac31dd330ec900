// Message boxes put in front of the person at the page: a box that no
// queued answer answers becomes a small modal dialog of the layer (its
// text and its style's buttons), shown on the page like any other dialog
// and answered by a click on one of its buttons.
//
// Threads: the user-interface thread only.
#pragma once

#include "winlayer/message_box.h"

namespace zhost {

// Shows the box as a modal dialog and answers the button pressed (the
// box's default answer when the dialog is cancelled).
int AskWithMessageBoxDialog(const MessageBoxRecord& box);

}  // namespace zhost
