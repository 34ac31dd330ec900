// The browser's notices to the host.
#include "dropkit/host_notices.h"

void AnnounceImageFolder(Interface* ip, const char* folder) {
    if (ip && folder) ip->AddImageFolder(folder);
}

void NotifyPanelActivated(Interface* ip) {
    if (ip) ip->PanelActivated();
}
