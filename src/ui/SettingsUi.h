#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace platform {
class UrlOpener;
}

namespace qb {

class CoinRewardManager;
class SettingsManager;
class SettingsPanel;

// Puts the settings on a screen: a round gear button that opens the panel, and the panel with
// its manager and follow-link reward on the panel layer. The panel is registered with the
// scene's popup manager under its key.
class SettingsUi {
public:
    // The always-active holder of the managers; the popup is its child.
    static constexpr const char* kHolderName = "SettingsPanel";

    struct Hooks {
        std::function<bool()> bgmDefaultOn;
        std::function<bool(int)> addCoins;  // false when not paid
        platform::UrlOpener* urlOpener = nullptr;
        std::string followUrl;  // empty = the configured follow address (may be none)
    };
    struct Built {
        engine::Button* button = nullptr;
        SettingsPanel* panel = nullptr;
        SettingsManager* manager = nullptr;
        CoinRewardManager* reward = nullptr;
    };

    // The button is placed top-left-anchored at `at` (centre) under `buttonParent`; the panel
    // fills `panelParent`.
    static Built Build(engine::GameObject* buttonParent, engine::GameObject* panelParent, float atX,
                       float atY, Hooks hooks);
};

}  // namespace qb
