/*
 * Fills the gained-expert popup from the expert's data and closes it while experts are switched
 * off. SetData is the entry point: it looks the ID up in the model, then writes portrait, frame
 * colour, name, rarity and powers into whichever widgets are bound.
 */
#include "merge/experts/PopUpMargeGameGetExpert.h"

#include "core/Models.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"
#include "merge/experts/MergeExpertText.h"
#include "merge/experts/ModelMergeGameExpert.h"
#include "merge/model/MergeGameConstant.h"

namespace qb {

ModelMergeGameExpert& PopUpMargeGameGetExpert::Model() {
    if (!_ModelMergeGameExpert)
        _ModelMergeGameExpert = &Models::GetModel<ModelMergeGameExpert>();
    return *_ModelMergeGameExpert;
}

void PopUpMargeGameGetExpert::Update() {
    // With experts switched off remotely nothing announces one.
    if (!MergeGameConstant::MergeExpertEnable())
        Close();
}

// An unknown ID is logged and leaves shownID_ and the widgets as they were, because nothing is
// written before the lookup succeeds.
void PopUpMargeGameGetExpert::SetData(int id) {
    const MergeGameExpertData* data = Model().GetExpertData(id);
    if (!data) {
        engine::Log::Error("PopUpMargeGameGetExpert: no expert has ID " + std::to_string(id));
        return;
    }
    shownID_ = id;
    if (_iconImage)
        _iconImage->sprite = data->Icon;
    if (_frameImage)
        _frameImage->color = Model().RareColor(data->rare);
    if (_nameText)
        _nameText->text = Localizer::Data().Localize(data->NameKey);
    if (_rarityText) {
        _rarityText->text = MergeExpertText::RarityName(data->rare);
        _rarityText->color = Model().RareColor(data->rare);
    }
    // The text slots set the limit: with three slots and two powers the third slot is hidden, and
    // powers beyond the last slot are not shown.
    for (std::size_t k = 0; k < _powerTexts.size(); ++k) {
        if (!_powerTexts[k])
            continue;
        const bool shown = k < data->PowerList.size();
        _powerTexts[k]->Object().SetActive(shown);
        if (shown)
            _powerTexts[k]->text = MergeExpertText::PowerLine(data->PowerList[k]);
    }
}

}  // namespace qb
