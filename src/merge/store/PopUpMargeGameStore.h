#pragma once

#include <string>

#include "core/PopUpBase.h"
#include "engine/Signal.h"

namespace engine {
class GameObject;
}

namespace qb {

class ToggleGroupUI;

// The merge store: a strip of four tabs over four pages (boosts, city, experts, offers). Each
// part fills its own page through TabContent; the store only switches between them. The
// openers find the store by its key, select the tab and open it.
class PopUpMargeGameStore : public PopUpBase {
public:
    static constexpr const char* kKey = "MARGE_GAME_SHOP";

    enum Tab : int { Boost = 0, City = 1, Expert = 2, Offer = 3 };
    static constexpr int kTabCount = 4;
    // The page objects' names, by tab.
    static constexpr const char* kTabNames[kTabCount] = {"tab_boost", "tab_city", "tab_expert",
                                                         "tab_offer"};

    ToggleGroupUI* toggleGroupUI = nullptr;
    // The pages, by tab: each stretched over the store's content area and shown alone.
    engine::GameObject* _tabs[kTabCount] = {};

    std::string Key() const override { return kKey; }

    // The page of tab `index` (parent of that tab's rows); nullptr for an index out of range.
    engine::GameObject* TabContent(int index) const;
    // The tab on show.
    int ActiveTab() const { return activeTab_; }

    // Select `index` (logged and ignored when out of range); the page follows at once, open or
    // not.
    void ChangeTab(int index);

    // Open the store on a tab; false (logged) when no store is registered.
    static bool OpenBoost() { return OpenOn(Boost); }
    static bool OpenCity() { return OpenOn(City); }
    static bool OpenExpert() { return OpenOn(Expert); }
    static bool OpenOffer() { return OpenOn(Offer); }
    static bool OpenOn(int index);

    // The registered store; nullptr when there is none.
    static PopUpMargeGameStore* Find();

protected:
    void OnFirstActive() override;

private:
    void ShowTab(int index);

    int activeTab_ = 0;
    bool tabsWired_ = false;
    engine::Subscription moveListener_;
};

}  // namespace qb
