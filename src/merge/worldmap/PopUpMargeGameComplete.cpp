/*
 * Shows the finished stage's goal picture and reward, and pays that reward as the popup is
 * enabled.
 */
#include "merge/worldmap/PopUpMargeGameComplete.h"

#include "core/Models.h"
#include "economy/CurrencyKindDouble.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/worldmap/MergeWorldRules.h"
#include "ui/SoundManager.h"

namespace qb {

void PopUpMargeGameComplete::OnFirstActive() {
    if (_okButton)
        AddCloseButton(_okButton);
}

void PopUpMargeGameComplete::OnEnable() {
    ModelMergeGame& model = Models::GetModel<ModelMergeGame>();
    if (_image)
        _image->sprite = model.GetLvSetting().GoalObjectSprite;
    // The model must still be on the finished stage here, since its level sets the amount: stage 2
    // pays 100 * 10000 = 1,000,000.
    reward_ = MergeWorldRules::CompletionReward(model.StageLv);
    if (_coinText)
        _coinText->text = WalletView::GetString(reward_);
    // Credited on enabling, not by the ok button, which only closes the popup.
    Models::GetModel<ModelWalletDouble>().Add(CurrencyKindDouble::MergeCoin, reward_);
    if (auto* sound = SoundManager::Instance())
        sound->Play("clear");
}

}  // namespace qb
