/*
 * Keeps one interface pointer in an atomic, so registering and reading need no lock.
 */
#include "zhost/core/host_service.h"

#include <atomic>

namespace zhost {

namespace {
std::atomic<Interface*> registered{nullptr};
}  // namespace

void RegisterHostInterface(Interface* host) { registered.store(host); }

Interface* RegisteredHostInterface() { return registered.load(); }

}  // namespace zhost
