#include "platform/NetworkReachability.h"

namespace platform {
namespace {
NetworkReachability* g_installed = nullptr;
}  // namespace

NetworkReachability::~NetworkReachability() {
    if (g_installed == this)
        g_installed = nullptr;
}

void NetworkReachability::Install(NetworkReachability* service) {
    g_installed = service;
}

NetworkReachability* NetworkReachability::Installed() {
    return g_installed;
}

}  // namespace platform
