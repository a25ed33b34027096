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

class SettingsPanel;

// Puts the settings on a screen: a round gear button that opens the panel, and the panel with
// its manager and follow-link reward on the panel layer.
class SettingsUi {
public:
    struct Hooks {
        std::function<bool()> bgmDefaultOn;
        std::function<bool(int)> addCoins;  // false when not paid
        platform::UrlOpener* urlOpener = nullptr;
        std::string followUrl;  // empty = the built-in placeholder
    };
    struct Built {
        engine::Button* button = nullptr;
        SettingsPanel* panel = nullptr;
    };

    // The button is placed top-left-anchored at `at` (centre) under `buttonParent`; the panel
    // fills `panelParent`.
    static Built Build(engine::GameObject* buttonParent, engine::GameObject* panelParent, float atX,
                       float atY, Hooks hooks);
};

}  // namespace qb
