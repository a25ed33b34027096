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
// reward, marked on the link until it is taken. It lives on the panel's own object, so the
// link's handler never outlives it.
class CoinRewardManager : public engine::Component {
public:
    static constexpr int INSTA_RWD = 100;
    // Placeholder until a real follow page exists; on the reserved example domain.
    static constexpr const char* kDefaultFollowUrl = "https://example.com/quillbrook/follow";

    void SetPanel(SettingsPanel* panel) { settingsPanel_ = panel; }
    void SetUrlOpener(platform::UrlOpener* opener) { opener_ = opener; }
    void SetFollowUrl(std::string url) { followUrl_ = std::move(url); }
    // How the reward reaches the coin counter; false when it could not be paid.
    void SetAddCoins(std::function<bool(int)> addCoins) { addCoins_ = std::move(addCoins); }

    void Start() override;
    // What a tap on the link does.
    void OnLinkClicked();

private:
    SettingsPanel* settingsPanel_ = nullptr;
    platform::UrlOpener* opener_ = nullptr;
    std::string followUrl_ = kDefaultFollowUrl;
    std::function<bool(int)> addCoins_;
};

}  // namespace qb
