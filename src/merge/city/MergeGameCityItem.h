#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

class KeyTextLocalizer;

// One building's row of the city shop: its name and level, what its power does now, the price
// of the next level (or the top marker), the grey cover while it cannot be bought, and the level
// pips that light one by one after a purchase.
class MergeGameCityItem : public engine::Component {
public:
    std::string localizeKey;
    engine::Text* _titleText = nullptr;  // the building's name (keyed by localizeKey)
    engine::Text* _levelText = nullptr;  // "Town Lv.{0}"
    engine::Text* _bodyText = nullptr;   // the power's message (keyed, with its parameters)
    engine::Text* _costText = nullptr;
    engine::Text* _maxText = nullptr;  // "lv_max", shown instead of the price at the top
    engine::GameObject* _grayImage = nullptr;
    engine::Button* _button = nullptr;
    std::vector<engine::Image*> lvImages;
    std::function<void()> OnClick;
    std::function<void()> textUpdateAction;
    float barAnimInterval = 0.03f;
    // Seconds after a purchase before the title shows the new level.
    float titleDelay = 0.5f;

    int ShownLevel() const { return shownLevel_; }
    bool IsGray() const;
    // Pips lit now (the level-up animation lights them one at a time).
    int LitPips() const;

    void SetLevel(int v);
    void SetCost(double cost);
    void SetGray(bool isGray);
    void SetTitleText(int v);
    void SetBodyText(const std::string& key, std::vector<std::string> parameters);
    void SetClickAction(std::function<void()> onClick);
    void SetBodyTextAction(std::function<void()> action);
    void RunAnim(int lv);

protected:
    void Update() override;

private:
    int shownLevel_ = 0;
    bool wired_ = false;
    // The running level-up animation: the pip walk and the delayed title.
    int animLevel_ = -1;
    float animTime_ = 0.0f;
    bool titleDone_ = true;
};

}  // namespace qb
