#include "ui/CoinRewardManager.h"

#include "core/prefs/InstagramFollowButtonTapped.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/ui/Button.h"
#include "platform/UrlOpener.h"
#include "ui/SettingsPanel.h"

namespace qb {

namespace {

// Set once by the app from its settings; read when a settings panel is built.
std::string& InstalledUrl() {
    struct FollowUrl {
        std::string url;
    };
    return engine::RunContext::Current().Get<FollowUrl>().url;
}

}  // namespace

void CoinRewardManager::InstallFollowUrl(std::string url) {
    InstalledUrl() = std::move(url);
}

const std::string& CoinRewardManager::InstalledFollowUrl() {
    return InstalledUrl();
}

bool CoinRewardManager::IsUsableFollowUrl(const std::string& url) {
    return !url.empty() && platform::UrlOpener::IsAllowed(url);
}

void CoinRewardManager::Start() {
    if (!settingsPanel_) {
        engine::Log::Error("CoinRewardManager: no settings panel; the follow link is inactive");
        return;
    }
    if (!IsUsableFollowUrl(followUrl_)) {
        // The address itself is not logged, like every address the opener sees.
        if (followUrl_.empty())
            engine::Log::Info(
                "CoinRewardManager: no follow address configured (follow_url); "
                "the follow link is hidden");
        else
            engine::Log::Error(
                "CoinRewardManager: the follow address is not an http or https "
                "address; the follow link is hidden");
        settingsPanel_->InstagramLink()->Object().SetActive(false);
    }
    settingsPanel_->SetInstagramRewardActive(!InstagramFollowButtonTapped::Value());
    settingsPanel_->InstagramLink()->onClick.AddListener([this] { OnLinkClicked(); });
}

bool CoinRewardManager::OpenFollowPage() {
    if (!IsUsableFollowUrl(followUrl_)) {
        engine::Log::Error("CoinRewardManager: no usable follow address; nothing opened");
        return false;
    }
    if (!opener_) {
        engine::Log::Error("CoinRewardManager: no URL opener; the follow page is not opened");
        return false;
    }
    return opener_->Open(followUrl_);
}

void CoinRewardManager::OnLinkClicked() {
    // A link that opened nothing is no follow: nothing is paid, the mark stays.
    if (!OpenFollowPage())
        return;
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
