// The browser's notices to the host.
#include "dropkit/host_notices.h"

void AnnounceImageFolder(Interface* ip, const char* folder) {
    (void)ip;
    (void)folder;
}

void NotifyPanelActivated(Interface* ip) { (void)ip; }
