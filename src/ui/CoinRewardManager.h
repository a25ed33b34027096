#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace platform {
class UrlOpener;
}

namespace qb {

class SettingsPanel;

// The follow link on the settings panel: it opens the follow address and pays a one-time
// reward, marked on the link until it is taken. It lives with the panel, so the link's handler
// never outlives it.
//
// The address is configuration, not code: the app installs the configured one at start. With
// none (or one the URL opener would refuse) the link is hidden and a tap does nothing.
class CoinRewardManager : public engine::Component {
public:
    static constexpr int INSTA_RWD = 100;

    // The configured follow address every manager uses unless given its own; empty = none.
    static void InstallFollowUrl(std::string url);
    static const std::string& InstalledFollowUrl();
    // True for an address the link can open (http or https).
    static bool IsUsableFollowUrl(const std::string& url);

    void SetPanel(SettingsPanel* panel) { settingsPanel_ = panel; }
    void SetUrlOpener(platform::UrlOpener* opener) { opener_ = opener; }
    void SetFollowUrl(std::string url) { followUrl_ = std::move(url); }
    const std::string& FollowUrl() const { return followUrl_; }
    // How the reward reaches the coin counter; false when it could not be paid.
    void SetAddCoins(std::function<bool(int)> addCoins) { addCoins_ = std::move(addCoins); }

    void Start() override;
    // What a tap on the link does.
    void OnLinkClicked();

private:
    // Opens the address; false (logged) when there is none or it was refused.
    bool OpenFollowPage();

    SettingsPanel* settingsPanel_ = nullptr;
    platform::UrlOpener* opener_ = nullptr;
    std::string followUrl_;
    std::function<bool(int)> addCoins_;
};

}  // namespace qb
