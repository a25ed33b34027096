/*
 * Connects empty handlers to the push service's token and message signals once the remote services
 * are up, and disconnects them on destruction. The stored ids mark what is connected: a non-zero
 * token id makes a repeated start do nothing.
 */
#include "config/CloudMessagingInit.h"

#include "platform/PlatformServices.h"

namespace qb {

CloudMessagingInit::~CloudMessagingInit() {
    if (!platform::PlatformServices::HasCurrent())
        return;
    auto& push = platform::PlatformServices::Current().Push();
    if (tokenId_)
        push.TokenReceived.Disconnect(tokenId_);
    if (messageId_)
        push.MessageReceived.Disconnect(messageId_);
}

void CloudMessagingInit::OnFirebaseInited() {
    if (!platform::PlatformServices::HasCurrent() || tokenId_)
        return;
    auto& push = platform::PlatformServices::Current().Push();
    tokenId_ = push.TokenReceived.Connect([](const std::string&) {});
    messageId_ = push.MessageReceived.Connect([](const std::string&) {});
}

}  // namespace qb
