#pragma once

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

// The coin-boost button of the merge screen (`coinBoostButton`): a tap opens the coin-boost
// popup; below it, the time the boost has left (empty while none runs). The screen shows it
// once the player has a house.
class MergeGameCoinBoostButton : public engine::Component {
public:
    static constexpr float kSize = 150.0f;
    static constexpr const char* kPopupKey = "MARGE_GAME_BOOST_COIN";

    // A button named "coinBoostButton" under `parent`, kSize square plus its time label,
    // centred on its anchored position (the caller places it).
    static MergeGameCoinBoostButton* Create(engine::GameObject* parent);

    engine::Text* _timeText = nullptr;
    engine::Button* _button = nullptr;

    void OnClick();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace qb
