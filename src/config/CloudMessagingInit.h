#pragma once

#include "config/FirebaseOnInitBase.h"
#include "engine/Signal.h"

namespace qb {

// Listens to the push-messaging service; a desktop game has nothing to do with what arrives.
class CloudMessagingInit : public FirebaseOnInitBase {
public:
    ~CloudMessagingInit() override;
    void OnFirebaseInited() override;

private:
    engine::Signal<const std::string&>::Id tokenId_ = 0;
    engine::Signal<const std::string&>::Id messageId_ = 0;
};

}  // namespace qb
