#pragma once

#include <string>

#include "core/PopUpBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qb {

class ModelMergeGameExpert;

// Shows the expert just gained: its portrait in a frame of its rarity's colour.
class PopUpMargeGameGetExpert : public PopUpBase {
public:
    static constexpr const char* kKey = "GET_EXPERT";

    ModelMergeGameExpert* _ModelMergeGameExpert = nullptr;
    engine::Image* _frameImage = nullptr;
    engine::Image* _iconImage = nullptr;
    engine::Text* _nameText = nullptr;
    engine::Text* _rarityText = nullptr;
    std::vector<engine::Text*> _powerTexts;

    std::string Key() const override { return kKey; }
    void SetData(int id);
    int ShownID() const { return shownID_; }

protected:
    void Update() override;

private:
    ModelMergeGameExpert& Model();
    int shownID_ = -1;
};

}  // namespace qb
