// The host's version and the scene-changed flag, as plug-ins see them.
#include "zhost/core/version.h"

#include "host/classdesc.h"
#include "zhost/core/scene.h"

namespace zhost {

namespace {
int hostVersion = int(ZENTRAX_API_VERSION);
}

void SetHostVersion(int version) { hostVersion = version; }
int HostVersion() { return hostVersion; }

}  // namespace zhost

int GetZENTRAXVersion() { return zhost::HostVersion(); }

void SetSaveRequired(int required) { zhost::TheScene().SetSaveRequired(required != 0); }

int IsSaveRequired() { return zhost::TheScene().SaveRequired() ? 1 : 0; }
