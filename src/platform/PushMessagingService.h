#pragma once

#include <string>

#include "engine/Signal.h"

namespace platform {

// Stand-in for the push-messaging service: it never receives anything on a desktop, but
// games subscribe to its notifications and tools can raise them.
class PushMessagingService {
public:
    engine::Signal<const std::string&> TokenReceived;
    engine::Signal<const std::string&> MessageReceived;
};

}  // namespace platform
