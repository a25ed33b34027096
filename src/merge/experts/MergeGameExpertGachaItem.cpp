/*
 * Forwards presses of a draw button to OnClick and shows the texts and grey cover it is given; the
 * price and whether it can be paid are decided by the caller. A view pointer left null just skips
 * that part.
 */
#include "merge/experts/MergeGameExpertGachaItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/experts/MergeExpertAdDraw.h"
#include "merge/experts/MergeExpertText.h"

namespace qb {

void MergeGameExpertGachaItem::Awake() {
    if (_button)
        _button->onClick.AddListener([this] {
            // Read at press time, so OnClick may be set or replaced after Awake.
            if (OnClick)
                OnClick();
        });
}

void MergeGameExpertGachaItem::SetRarity(const std::string& name, engine::Color color) {
    const std::string hex = MergeExpertAdDraw::HexColor(color);
    if (_titleText)
        _titleText->text = MergeExpertText::Format("merge_expert_gacha_title", {name, hex});
    if (_bodyText)
        _bodyText->text = MergeExpertText::Format("merge_expert_gacha_body", {name, hex});
}

void MergeGameExpertGachaItem::SetCost(const std::string& text) {
    if (_costText)
        _costText->text = text;
}

void MergeGameExpertGachaItem::SetGray(bool gray) {
    if (_grayImage)
        _grayImage->SetActive(gray);
}

}  // namespace qb
