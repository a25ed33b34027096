#pragma once

#include "app/wiring/MergeScreenWiring.h"

namespace app {

// The store's and the boosts' parts on the merge screen: the coin boost's timer (loaded when
// the mode starts), the free gift-ticket watcher, the shop button's badge, and the cash chest's
// countdown panel on the board with its popup.
class MergeStoreWiring {
public:
    static void Wire(const MergeScreenParts& parts);
};

}  // namespace app
