/*
 * Shows the boosts still for sale, carries out a purchase and keeps the affordability badge
 * current. The store asks the boost model for the unbought items and fills one row for each; a row
 * follows the coin wallet while enabled and spends from it on a click. A purchase then runs from
 * wallet to model to store, which plays the effect and decides on the completion note, while the
 * row folds itself away. Rows and badge both take prices from the shared rules at the current
 * stage level, so they agree on what is affordable.
 */
#include "merge/boosts/MergeGameBoostStore.h"

#include <algorithm>

#include "core/GameEvent.h"
#include "core/GameEvents.h"
#include "core/Models.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"
#include "merge/boosts/MergeBoostRules.h"
#include "merge/boosts/ModelMergeGameBoost.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {
namespace {

// Null while no wallet model is registered, so callers have to test it; the coin count then reads
// as 0.
ModelWalletDouble* CoinWallet() {
    return Models::HasModel<ModelWalletDouble>() ? &Models::GetModel<ModelWalletDouble>() : nullptr;
}

double MergeCoins() {
    ModelWalletDouble* wallet = CoinWallet();
    return wallet ? wallet->GetCount(CurrencyKindDouble::MergeCoin) : 0.0;
}

ModelMergeGameBoost* BoostModel() {
    return Models::HasModel<ModelMergeGameBoost>() ? &Models::GetModel<ModelMergeGameBoost>()
                                                   : nullptr;
}

// The localised name of the stage's pop kind an item names; empty when it names none.
std::string ObjectName(const MergeBoostItem& item, std::string* sprite) {
    const int index = MergeBoostRules::PopKindIndex(item.mergeBoostObjectKind);
    if (index < 0 || !Models::HasModel<ModelMergeGame>())
        return {};
    ModelMergeGame& game = Models::GetModel<ModelMergeGame>();
    const std::vector<std::string>& kinds = game.GetLvSetting().popKinds;
    if (static_cast<std::size_t>(index) >= kinds.size())
        return {};
    const ModelObjectData* data = game.GetObjectDatas().GetSetting(kinds[index]);
    // An object without data still gets a readable name, its raw kind, and leaves `sprite`
    // untouched so that the row falls back to the boost kind's icon.
    if (!data)
        return kinds[index];
    // The boost level is held within the object's own levels: level 5 on an object whose top level
    // is 3 shows the sprite of level 3.
    if (sprite)
        *sprite = data->SpriteOf(std::clamp(item.Level, 0, data->TopLv()));
    // Builds the localisation key from the data's name: "Ice Cream" becomes "ice_cream". The
    // lambda takes an unsigned char because tolower is undefined for negative char values.
    std::string key = data->Name;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::replace(key.begin(), key.end(), ' ', '_');
    return Localizer::Data().Localize(key);
}

}  // namespace

void MergeGameBoostContents::Set(const MergeBoostItem& item, MergeGameBoostStore& store) {
    _boostItem = item;
    _mergeGameBoostStore = &store;
    const ModelMergeGameBoost* model = store.Model();
    const MergeBoostKindSetting* setting =
        model ? model->GetMergeBoostKindSetting(item.mergeBoostKind) : nullptr;
    std::string objectSprite;
    const std::string name = ObjectName(item, &objectSprite);
    if (_kindImage)
        _kindImage->sprite = setting ? setting->KindSprite : std::string();
    if (_iconImage)
        _iconImage->sprite = !objectSprite.empty() ? objectSprite
                             : setting             ? setting->KindSprite
                                                   : std::string();
    if (_bodyText) {
        const std::string format = setting ? Localizer::Data().Localize(setting->KindName) : "";
        _bodyText->text = MergeBoostRules::BodyText(item, format, name);
    }
    if (_costText)
        _costText->text = WalletView::GetString(Price());
    // Set may run again on the same row; a second listener would call OnBuy twice for one click.
    if (_button && !wired_) {
        wired_ = true;
        _button->onClick.AddListener(
            engine::WhileAlive(this, [](MergeGameBoostContents& r) { r.OnBuy(); }));
    }
    Check();
}

double MergeGameBoostContents::Price() const {
    // Worked out on each call rather than stored, so the label written by Set can be older than
    // the price that Check and OnBuy use if the stage level changes in between.
    return MergeBoostRules::Price(_boostItem, ModelMergeGameBoost::StageLv());
}

void MergeGameBoostContents::Check() {
    // A bought row stays inactive whatever the wallet holds, which keeps later coin changes from
    // enabling its button during the fold.
    isActive = !isDelete && MergeCoins() >= Price();
    if (_button)
        _button->interactable = isActive;
    if (_buttonGray)
        _buttonGray->SetActive(!isActive);
}

void MergeGameBoostContents::OnEnable() {
    if (ModelWalletDouble* wallet = CoinWallet())
        wallet_ = wallet->OnValueChanged.Subscribe(engine::WhileAlive(
            this, [](MergeGameBoostContents& r, CurrencyKindDouble kind, double, double) {
                if (kind == CurrencyKindDouble::MergeCoin)
                    r.Check();
            }));
    // Catches up with coins gained or spent while the row was disabled and not subscribed.
    Check();
}

void MergeGameBoostContents::OnDisable() {
    wallet_.Dispose();
}

void MergeGameBoostContents::OnBuy() {
    if (!isActive || isDelete)
        return;
    ModelMergeGameBoost* model = BoostModel();
    ModelWalletDouble* wallet = CoinWallet();
    // Asks the model as well as the row's own flags, so a boost already bought by another path is
    // not paid for again.
    if (!model || !wallet || model->IsBought(_boostItem.Id))
        return;
    // Payment comes before the grant: when the wallet refuses, the boost stays unbought and the
    // row stays as it was.
    if (!wallet->TryUse(CurrencyKindDouble::MergeCoin, Price()))
        return;
    model->AddBoost(_boostItem.Id);
    isDelete = true;
    collapse_ = 0.0f;
    Check();
    // Comes last because the store reads the bought set to decide on its note, and that set must
    // already hold this item.
    if (_mergeGameBoostStore)
        _mergeGameBoostStore->OnBought();
}

void MergeGameBoostContents::Update() {
    if (!isDelete)
        return;
    // Progress runs from 0 to 1: after 0.1 seconds it is 0.4 and the row is at 60% of its base
    // height. The height is floored at 0 because the last frame can overshoot 1.
    collapse_ += kCollapsePerSecond * engine::Engine::Current().Time().deltaTime;
    if (rect)
        rect->preferredHeight = baseSize.y * std::max(0.0f, 1.0f - collapse_);
    // The row is switched off, not destroyed; it stays in the store's list until the next rebuild.
    if (collapse_ >= 1.0f)
        Object().SetActive(false);
}

ModelMergeGameBoost* MergeGameBoostStore::Model() const {
    return BoostModel();
}

void MergeGameBoostStore::OnEnable() {
    const int stage = ModelMergeGameBoost::StageLv();
    // Opening the tab again at the same stage level keeps the existing rows. The field starts at
    // 0, so the first opening at stage level 1 or above builds them.
    if (stage != viewStageLevel) {
        viewStageLevel = stage;
        Rebuild();
    }
}

void MergeGameBoostStore::Rebuild() {
    for (MergeGameBoostContents* row : rows_)
        if (row && !row->IsDestroyed())
            engine::Engine::Current().Destroy(&row->Object());
    rows_.clear();
    ModelMergeGameBoost* model = Model();
    if (model && _parent && rowTemplate)
        for (const MergeBoostItem& item :
             MergeBoostRules::Remaining(model->GetMergeBoostItems(), model->Bought()))
            if (MergeGameBoostContents* row = rowTemplate(_parent)) {
                row->Set(item, *this);
                rows_.push_back(row);
            }
    if (_completeTextObj)
        _completeTextObj->SetActive(rows_.empty());
}

void MergeGameBoostStore::OnBought() {
    if (_boostParent && effectTemplate)
        effectTemplate(_boostParent);
    ModelMergeGameBoost* model = Model();
    if (_completeTextObj && model)
        _completeTextObj->SetActive(
            MergeBoostRules::Remaining(model->GetMergeBoostItems(), model->Bought()).empty());
}

void MergeBoostBatch::Check() {
    ModelMergeGameBoost* model = BoostModel();
    // Hidden when there is no boost model or when nothing unbought fits the coins at this stage's
    // prices.
    const bool show =
        model && MergeBoostRules::AnyAffordable(model->GetMergeBoostItems(), model->Bought(),
                                                ModelMergeGameBoost::StageLv(), MergeCoins());
    if (_batchObj)
        _batchObj->SetActive(show);
}

void MergeBoostBatch::OnEnable() {
    if (ModelWalletDouble* wallet = CoinWallet())
        wallet_ = wallet->OnValueChanged.Subscribe(engine::WhileAlive(
            this, [](MergeBoostBatch& b, CurrencyKindDouble, double, double) { b.Check(); }));
    // The wallet alone is not enough: the answer also depends on which boosts are bought, so the
    // boost event triggers a new check too.
    bus_ = GameEvents::OnEvent().Subscribe(
        engine::WhileAlive(this, [](MergeBoostBatch& b, const GameEvent& e) {
            if (e.Name == MergeGameEventKind::BOOST)
                b.Check();
        }));
    Check();
}

void MergeBoostBatch::OnDisable() {
    wallet_.Dispose();
    bus_.Dispose();
}

}  // namespace qb
