#pragma once

#include <string>
#include <vector>

#include "core/PopUpBase.h"
#include "engine/Signal.h"
#include "merge/store/MergeStoreRules.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

class ToggleGroupUI;

// The merge store: a strip of four tabs over four pages (boosts, city, experts, offers). Each
// part fills its own page through TabContent; the store switches between them and runs the
// offers' free cash: a rewarded ad pays 30 merge cash, three times in a window of 3 h 11 min
// from the first. The openers find the store by its key, select the tab and open it.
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

    int adNum = 0;
    int adMaxNum = 3;
    int h = 3;
    int m = 11;
    engine::Button* adCashButton = nullptr;
    engine::GameObject* adGrayImage = nullptr;
    engine::Text* adCashText = nullptr;
    engine::Text* adTimeText = nullptr;
    engine::GameObject* _cashView = nullptr;  // where the free cash flies to
    engine::GameObject* _giftTicketObj = nullptr;
    // Shown in the ticket offer's place until it opens, so the tab never ends in a blank.
    engine::GameObject* _giftTicketLaterObj = nullptr;
    std::vector<engine::GameObject*> _expertObjs;
    std::vector<engine::GameObject*> _cityObjs;

    std::string Key() const override { return kKey; }

    // Reads the free-cash window (emptied once it has passed) and shows it.
    void CheckAd();
    // The free-cash button: a rewarded ad while the window has ads left.
    void OnAdCashButton();
    void OnAdRewarded(const std::string& rewardName);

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
    void OnEnable() override;
    void Update() override;

private:
    void ShowTab(int index);

    MergeStoreRules::Minutes Window() const { return MergeStoreRules::Minutes(h * 60 + m); }

    MergeStoreRules::TimePoint lastTime_{};
    int activeTab_ = 0;
    bool tabsWired_ = false;
    engine::Subscription moveListener_;
};

}  // namespace qb
