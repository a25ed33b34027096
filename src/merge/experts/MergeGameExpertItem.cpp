/*
 * Shows one expert definition as a card and passes presses of its two buttons on to the callbacks.
 * SetData keeps a pointer, not a copy, so the definition must outlive its use here; ID() reads
 * through it later, when a handler asks which expert was pressed. The mini button's kind is set
 * apart from the data and survives a change of expert.
 */
#include "merge/experts/MergeGameExpertItem.h"

#include "core/Models.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"
#include "merge/experts/MergeExpertText.h"
#include "merge/experts/ModelMergeGameExpert.h"

namespace qb {

void MergeGameExpertItem::Awake() {
    if (_button)
        _button->onClick.AddListener([this] {
            if (OnClick)
                OnClick(*this);
        });
    if (_miniButton)
        _miniButton->onClick.AddListener([this] {
            if (OnMiniClick)
                OnMiniClick(*this);
        });
}

ModelMergeGameExpert& MergeGameExpertItem::Model() {
    if (!_modelMergeExpert)
        _modelMergeExpert = &Models::GetModel<ModelMergeGameExpert>();
    return *_modelMergeExpert;
}

int MergeGameExpertItem::ID() const {
    return data ? data->ID : ModelMergeGameExpert::kEmpty;
}

void MergeGameExpertItem::SetData(const MergeGameExpertData* shown) {
    data = shown;
    if (_nonObj)
        _nonObj->SetActive(!data);
    if (_viewObj)
        _viewObj->SetActive(data != nullptr);
    if (!data)
        return;
    if (_iconImage)
        _iconImage->sprite = data->Icon;
    if (_nameText)
        _nameText->text = Localizer::Data().Localize(data->NameKey);
    if (_frameImage)
        _frameImage->color = Model().RareColor(data->rare);
    for (std::size_t k = 0; k < _powerTexts.size(); ++k) {
        engine::Text* line = _powerTexts[k];
        if (!line)
            continue;
        // Spare lines are hidden, since the previous expert may have had more powers. With three
        // lines and two powers the third goes off; powers beyond the last line are not shown.
        const bool shown = k < data->PowerList.size();
        line->Object().SetActive(shown);
        if (shown)
            line->text = MergeExpertText::PowerLine(data->PowerList[k]);
    }
}

void MergeGameExpertItem::SetMiniButtonKind(int kind) {
    for (engine::GameObject* icon : _miniButtons)
        if (icon)
            icon->SetActive(false);
    // Kind 0 hides the button, 1 and 2 show it with their icon, and a kind out of range, such as
    // 5, shows it without one.
    if (_miniButton)
        _miniButton->Object().SetActive(kind != 0);
    if (kind >= 0 && kind < static_cast<int>(_miniButtons.size()) &&
        _miniButtons[static_cast<std::size_t>(kind)])
        _miniButtons[static_cast<std::size_t>(kind)]->SetActive(true);
}

}  // namespace qb
