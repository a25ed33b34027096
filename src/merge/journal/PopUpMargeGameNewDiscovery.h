#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/PopUpBase.h"
#include "merge/model/MergeGameStageObjectData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

class ModelMergeObjectDatas;
struct ModelObjectData;
class ModelWallet;
class WalletView;

// A first sighting ("MARGE_GAME_NEW_DISCOVERY"): the object's picture and the merge cash it
// pays (5, or 10 from level 4); the first house of a family also brings the family's expert,
// shown when the popup closes. Its journal button opens the journal on the family.
class PopUpMargeGameNewDiscovery : public PopUpBase {
public:
    static constexpr const char* kKey = "MARGE_GAME_NEW_DISCOVERY";
    // The source the expert is granted from.
    static constexpr const char* kExpertSource = "lv_max";

    const ModelMergeObjectDatas* _modelObjectDatas = nullptr;
    engine::Image* _image = nullptr;
    engine::Button* _openJournalButton = nullptr;
    engine::Text* _getCashText = nullptr;
    WalletView* _cashView = nullptr;
    ModelWallet* _modelWallet = nullptr;
    std::string kind;
    std::optional<MergeGameStageObjectData> data;
    // The experts' side, wired by the screen: grant expert `id` from `source`, and show it.
    // Empty: no expert is granted or shown.
    std::function<void(int id, const std::string& source)> addExpert;
    std::function<void(int id)> showExpert;
    // The cash flight, wired by the screen: icons from `from` to the popup's balance, counting
    // it up from `before` by `add`. Empty: the balance shows the new amount at once.
    std::function<void(engine::GameObject* from, double before, double add)> flyCash;

    std::string Key() const override { return kKey; }

    // Shows the discovery of `data` and pays for it; false (the popup closes) when the kind has
    // no object data.
    bool SetData(const MergeGameStageObjectData& discovered);
    // The two halves of SetData, for a discovery that is paid when it is made and shown later:
    // Pay credits the cash (and grants a house's expert), false when the kind has no object
    // data; Show puts it on the popup.
    bool Pay(const MergeGameStageObjectData& discovered);
    void Show(const MergeGameStageObjectData& discovered);
    void Close() override;
    // The cash the last discovery paid.
    int LastCash() const { return cash_; }

protected:
    void OnFirstActive() override;
    // Shown without a discovery (SetData not called yet) it shows no picture.
    void OnEnable() override;

private:
    void OpenJournal();
    int ExpertId() const;
    const ModelObjectData* SettingOf(const std::string& kind) const;

    int cash_ = 0;
};

}  // namespace qb
