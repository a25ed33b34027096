#include "ui/CoinRewardManager.h"

#include "core/InstagramFollowButtonTapped.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "platform/UrlOpener.h"
#include "ui/SettingsPanel.h"

namespace qb {

void CoinRewardManager::Start() {
    if (!settingsPanel_) {
        engine::Log::Error("CoinRewardManager: no settings panel; the follow link is inactive");
        return;
    }
    settingsPanel_->SetInstagramRewardActive(!InstagramFollowButtonTapped::Value());
    settingsPanel_->InstagramLink()->onClick.AddListener([this] { OnLinkClicked(); });
}

void CoinRewardManager::OnLinkClicked() {
    if (opener_)
        opener_->Open(followUrl_);
    else
        engine::Log::Error("CoinRewardManager: no URL opener; the follow page is not opened");
    // The flag is read before it is set, so only the first tap of an install pays.
    if (!InstagramFollowButtonTapped::Value() && !(addCoins_ && addCoins_(INSTA_RWD))) {
        // Nothing could be paid: keep the reward (and its mark) for a tap that can.
        engine::Log::Error("CoinRewardManager: no coin counter; the follow reward waits");
        return;
    }
    if (settingsPanel_)
        settingsPanel_->SetInstagramRewardActive(false);
    InstagramFollowButtonTapped::SetValue(true);
}

}  // namespace qb
