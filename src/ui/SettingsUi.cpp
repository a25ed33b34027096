/*
 * Assembles the settings for a screen and wires the pieces together. Build settles the follow
 * address first, since it decides the card's layout, then creates the panel, gives both managers
 * their panel and hooks, registers the popup and finally makes the gear button that shows it. The
 * returned pointers refer to objects owned by the scene tree under the two parents.
 */
#include "ui/SettingsUi.h"

#include <string>

#include "core/PopUpManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/CoinRewardManager.h"
#include "ui/SettingsManager.h"
#include "ui/SettingsPanel.h"

namespace qb {

namespace {

// A gear drawn from plain shapes: eight teeth round a disc with a hole.
void DrawGear(engine::GameObject* button) {
    const engine::Color ink{0.36f, 0.36f, 0.44f, 1.0f};
    // Each bar runs through the centre and makes two opposite teeth, so four bars at 0, 45, 90 and
    // 135 degrees give eight. At 64 long they stick out 8 beyond each side of the 48 disc.
    for (int i = 0; i < 4; ++i) {
        engine::Image* tooth =
            engine::UiFactory::CreateImage(button, "tooth" + std::to_string(i), ink, {}, {18, 64});
        tooth->Object().Transform().Place({0.5f, 0.5f}, {0, 0}, {18, 64});
        tooth->Object().Transform().rotation = 45.0f * static_cast<float>(i);
        tooth->cornerRadius = 4.0f;
        // The drawn shapes take no taps, so these reach the button beneath them.
        tooth->raycastTarget = false;
    }
    engine::Image* disc = engine::UiFactory::CreateImage(button, "disc", ink, {}, {48, 48});
    disc->Object().Transform().Place({0.5f, 0.5f}, {0, 0}, {48, 48});
    disc->cornerRadius = 24.0f;
    disc->raycastTarget = false;
    // The hole is a white disc laid over the dark one, matching the button's white face; it has to
    // be created after the disc to cover it.
    engine::Image* hole =
        engine::UiFactory::CreateImage(button, "hole", engine::Color::White(), {}, {20, 20});
    hole->Object().Transform().Place({0.5f, 0.5f}, {0, 0}, {20, 20});
    hole->cornerRadius = 10.0f;
    hole->raycastTarget = false;
}

}  // namespace

SettingsUi::Built SettingsUi::Build(engine::GameObject* buttonParent,
                                    engine::GameObject* panelParent, float atX, float atY,
                                    Hooks hooks) {
    Built built;
    std::string followUrl =
        hooks.followUrl.empty() ? CoinRewardManager::InstalledFollowUrl() : hooks.followUrl;
    const bool withLink = CoinRewardManager::IsUsableFollowUrl(followUrl);

    // The managers sit on a holder that stays active, so they start with the screen (the music
    // plays, the switches apply) while the popup under it stays closed.
    engine::GameObject* holder = panelParent->CreateChild(kHolderName);
    holder->Transform().Stretch();
    built.panel = SettingsPanel::Create(holder, withLink);

    auto* manager = built.manager = holder->AddComponent<SettingsManager>();
    // The panel and the default source must be set before the manager's Start runs: Start connects
    // the switches and gives up on them without a panel, and it may already apply the first-start
    // default.
    manager->SetPanel(built.panel);
    manager->SetBgmDefaultOn(std::move(hooks.bgmDefaultOn));

    auto* reward = built.reward = holder->AddComponent<CoinRewardManager>();
    reward->SetPanel(built.panel);
    reward->SetUrlOpener(hooks.urlOpener);
    reward->SetAddCoins(std::move(hooks.addCoins));
    // This is the same address that was checked above, so the link's presence and its target
    // agree.
    reward->SetFollowUrl(std::move(followUrl));
    // Without a popup manager the panel stays unregistered, and Show opens it directly.
    if (PopUpManager* popUps = PopUpManager::Instance())
        popUps->AddPopups({built.panel});

    built.button = engine::UiFactory::CreateButton(buttonParent, "btnSettings", "", {96, 96},
                                                   engine::Color::White());
    engine::GameObject* button = &built.button->Object();
    button->Transform().Place({0, 0}, {atX, atY}, {96, 96});
    button->GetComponent<engine::Image>()->cornerRadius = 48.0f;
    if (auto* label = button->GetComponentInChildren<engine::Text>())
        label->Object().SetActive(false);
    DrawGear(button);
    SettingsPanel* panel = built.panel;
    // The pointer is copied because built is a local that ends with this call; the panel itself
    // has to exist for as long as the button can be tapped.
    built.button->onClick.AddListener([panel] { panel->Show(); });
    return built;
}

}  // namespace qb
