/*
 * Pays for a newly found merge object and puts its picture and cash on the popup. SetData does
 * both at once, while Pay and Show can also be called apart, so the wallet may be credited well
 * before the popup opens. Both look the kind up through SettingOf and take the amount from the
 * same rule, which keeps the shown sum equal to the paid one. Closing after a house goes on to
 * show its expert, and the journal button closes this popup before it opens the journal.
 */
#include "merge/journal/PopUpMargeGameNewDiscovery.h"

#include <algorithm>

#include "core/Models.h"
#include "core/PopUpManager.h"
#include "economy/CurrencyKind.h"
#include "economy/ModelWallet.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/journal/MergeJournalRules.h"
#include "merge/journal/PopUpMargeGameJournal.h"
#include "merge/model/ModelMergeGame.h"
#include "ui/SoundManager.h"

namespace qb {

void PopUpMargeGameNewDiscovery::OnFirstActive() {
    if (_openJournalButton)
        _openJournalButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameNewDiscovery& p) { p.OpenJournal(); }));
}

void PopUpMargeGameNewDiscovery::OnEnable() {
    // With a discovery already set, the picture and text belong to it and must survive the popup
    // being enabled.
    if (data)
        return;
    if (_image)
        _image->Object().SetActive(false);
    if (_getCashText)
        _getCashText->text.clear();
}

// Looks up by `kind`, not `data`, so it needs no discovery to be held; -1 stands for no expert.
int PopUpMargeGameNewDiscovery::ExpertId() const {
    const ModelObjectData* setting = SettingOf(kind);
    return setting ? setting->Expert : -1;
}

const ModelObjectData* PopUpMargeGameNewDiscovery::SettingOf(const std::string& of) const {
    const ModelMergeObjectDatas* datas = _modelObjectDatas;
    // An object table set on the popup wins; otherwise the one of the shared game model is used.
    if (!datas)
        datas = &Models::GetModel<ModelMergeGame>().GetObjectDatas();
    return datas->GetSetting(of);
}

bool PopUpMargeGameNewDiscovery::SetData(const MergeGameStageObjectData& discovered) {
    if (!Pay(discovered)) {
        kind = discovered.Kind;
        cash_ = 0;
        if (_image) {
            _image->sprite.clear();
            _image->Object().SetActive(false);
        }
        // Cleared before closing, so Close finds no house and shows no expert for a discovery that
        // was not paid.
        data.reset();
        Close();
        return false;
    }
    Show(discovered);
    return true;
}

bool PopUpMargeGameNewDiscovery::Pay(const MergeGameStageObjectData& discovered) {
    // Checked before anything is granted, so an unknown kind leaves both the experts and the
    // wallet untouched.
    const ModelObjectData* setting = SettingOf(discovered.Kind);
    if (!setting) {
        engine::Log::Error("PopUpMargeGameNewDiscovery: no object data for kind \"" +
                           discovered.Kind + "\"; the discovery shows nothing");
        return false;
    }
    // Expert ids start at 0, so a negative one means the family has none.
    if (discovered.Lv == MergeGameStageObjectData::HouseLv && setting->Expert >= 0 && addExpert)
        addExpert(setting->Expert, kExpertSource);
    ModelWallet& wallet = _modelWallet ? *_modelWallet : Models::GetModel<ModelWallet>();
    wallet.Add(CurrencyKind::MergeCash, MergeJournalRules::DiscoveryCash(discovered.Lv));
    return true;
}

void PopUpMargeGameNewDiscovery::Show(const MergeGameStageObjectData& discovered) {
    data = discovered;
    kind = discovered.Kind;
    cash_ = MergeJournalRules::DiscoveryCash(discovered.Lv);
    const ModelObjectData* setting = SettingOf(kind);
    if (_image) {
        _image->Object().SetActive(setting != nullptr);
        _image->sprite = setting ? setting->SpriteOf(discovered.Lv) : std::string();
    }
    if (_getCashText)
        _getCashText->text = "+" + std::to_string(cash_);
    if (auto* sound = SoundManager::Instance())
        sound->Play("coin");
    // The cash is in the wallet already (paid when the discovery was made): the flight counts
    // the balance up to it from what it was before.
    if (flyCash && _getCashText && cash_ > 0) {
        // Must pick the same wallet as Pay, or the balance read here would lack the payment.
        ModelWallet& wallet = _modelWallet ? *_modelWallet : Models::GetModel<ModelWallet>();
        const double now = wallet.GetCount(CurrencyKind::MergeCash);
        // With 110 in the wallet after a payment of 10, the flight starts at 100 and adds 10; a
        // balance below the payment starts at 0.
        flyCash(&_getCashText->Object(), std::max(0.0, now - cash_), cash_);
    }
}

void PopUpMargeGameNewDiscovery::Close() {
    PopUpBase::Close();
    if (!data || data->Lv != MergeGameStageObjectData::HouseLv)
        return;
    // Read before the reset, which makes a second Close return early instead of showing the expert
    // again.
    const int id = ExpertId();
    data.reset();
    // Shown also when the expert was owned already.
    if (id >= 0 && showExpert)
        showExpert(id);
}

void PopUpMargeGameNewDiscovery::OpenJournal() {
    // Copied first, so the family to open on does not depend on what closing does to this popup.
    const std::string family = kind;
    Close();
    PopUpManager* popUps = PopUpManager::Instance();
    auto* journal =
        popUps ? popUps->Get<PopUpMargeGameJournal>(PopUpMargeGameJournal::kKey) : nullptr;
    if (!journal) {
        engine::Log::Error("PopUpMargeGameNewDiscovery: no journal is registered");
        return;
    }
    // Set before Open, so the journal already has its family when it is enabled.
    journal->fourceKind = family;
    journal->Open();
    journal->Init();
    journal->SetScroll(family);
}

}  // namespace qb
