// The whole Windows-shaped API, for code written as Windows code.
#pragma once

#include "winlayer/dialog.h"
#include "winlayer/dialog_units.h"
#include "winlayer/errors.h"
#include "winlayer/files.h"
#include "winlayer/ini_file.h"
#include "winlayer/message_box.h"
#include "winlayer/message_queue.h"
#include "winlayer/messages.h"
#include "winlayer/paths.h"
#include "winlayer/resource_table.h"
#include "winlayer/resources.h"
#include "winlayer/styles.h"
#include "winlayer/threads.h"
#include "winlayer/win_types.h"
#include "winlayer/win_file.h"
#include "winlayer/window.h"
