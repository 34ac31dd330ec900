// What the browser tells the host besides building its panel: a folder
// that holds images, and that the panel was clicked.
#pragma once

#include "host/zentrax.h"

void AnnounceImageFolder(Interface* ip, const char* folder);
void NotifyPanelActivated(Interface* ip);
