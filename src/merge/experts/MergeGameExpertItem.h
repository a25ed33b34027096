#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

class ModelMergeGameExpert;
struct MergeGameExpertData;

// One expert card: empty, or the expert's portrait in a frame of its rarity's colour, its name
// and one line per power. The mini button beside it equips (kind 1) or unequips (kind 2).
class MergeGameExpertItem : public engine::Component {
public:
    engine::GameObject* _nonObj = nullptr;
    engine::GameObject* _viewObj = nullptr;
    engine::Button* _button = nullptr;
    engine::Button* _miniButton = nullptr;
    engine::Image* _frameImage = nullptr;
    engine::Image* _iconImage = nullptr;
    engine::Text* _nameText = nullptr;
    std::vector<engine::Text*> _powerTexts;
    std::array<engine::GameObject*, 3> _miniButtons{};
    std::function<void(MergeGameExpertItem&)> OnClick;
    std::function<void(MergeGameExpertItem&)> OnMiniClick;
    ModelMergeGameExpert* _modelMergeExpert = nullptr;

    // Shows `data`, or the empty card for nullptr.
    void SetData(const MergeGameExpertData* data);
    void SetMiniButtonKind(int kind);
    const MergeGameExpertData* Data() const { return data; }
    // The shown expert's ID; -1 for the empty card.
    int ID() const;

protected:
    void Awake() override;

private:
    ModelMergeGameExpert& Model();
    const MergeGameExpertData* data = nullptr;
};

}  // namespace qb
