#pragma once

#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

// One draw button of the draw tab: its rarity's title and body, the price and a grey cover
// while the player cannot pay.
class MergeGameExpertGachaItem : public engine::Component {
public:
    engine::Text* _titleText = nullptr;
    engine::Text* _bodyText = nullptr;
    engine::Text* _costText = nullptr;
    engine::GameObject* _grayImage = nullptr;
    engine::Button* _button = nullptr;
    std::function<void()> OnClick;

    // Title and body from the rarity: its localised name and its colour as "RRGGBB".
    void SetRarity(const std::string& name, engine::Color color);
    void SetCost(const std::string& text);
    void SetGray(bool gray);

protected:
    void Awake() override;
};

}  // namespace qb
