// The whole Windows-shaped API, for code written as Windows code.
#pragma once

#include "winlayer/dialog.h"
#include "winlayer/dialog_units.h"
#include "winlayer/errors.h"
#include "winlayer/message_box.h"
#include "winlayer/message_queue.h"
#include "winlayer/messages.h"
#include "winlayer/resource_table.h"
#include "winlayer/resources.h"
#include "winlayer/styles.h"
#include "winlayer/threads.h"
#include "winlayer/win_types.h"
#include "winlayer/window.h"
