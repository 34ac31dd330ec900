// The host version that GetZENTRAXVersion answers: ZENTRAX_API_VERSION (120)
// unless a test lowers it before plug-ins are loaded, to see how a library
// behaves in an older host.
#pragma once

namespace zhost {

void SetHostVersion(int version);
int HostVersion();

}  // namespace zhost
