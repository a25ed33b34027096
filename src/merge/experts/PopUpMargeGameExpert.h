#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/PopUpBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

class MergeGameExpertItem;
class ModelMergeGameExpert;

// The equip screen: tab 0 the six slots, tab 1 the selected slot's expert with the owned
// experts that sit in no slot, to equip one there.
class PopUpMargeGameExpert : public PopUpBase {
public:
    static constexpr const char* kKey = "MARGE_GAME_EXPERT";
    using CardTemplate = std::function<MergeGameExpertItem*(engine::GameObject* parent)>;

    engine::Button* _closeButton = nullptr;
    std::vector<engine::Button*> _expertMoveButton;
    engine::Text* _expertNumText = nullptr;
    std::vector<MergeGameExpertItem*> _contentsList;
    engine::GameObject* parent = nullptr;
    CardTemplate _cardTemplate;
    MergeGameExpertItem* _expertItem = nullptr;
    std::vector<MergeGameExpertItem*> expertItemList;
    std::vector<engine::GameObject*> _storeContents;
    // The two tabs' panels, and the buttons that switch to them.
    std::array<engine::GameObject*, 2> _tabPanels{};
    std::array<engine::Button*, 2> _tabButtons{};
    // Each tab button's look while its tab is on show.
    std::array<engine::GameObject*, 2> _tabOn{};
    engine::GameObject* _expertList = nullptr;
    engine::GameObject* _expertNon = nullptr;
    ModelMergeGameExpert* _modelMergeExpert = nullptr;
    int selectIndex = 0;

    std::string Key() const override { return kKey; }

    void SelectSlot(int i);
    void EquipCard(const MergeGameExpertItem& card);
    void Unequip();
    void Refresh();
    void SetTab(int tab);
    int Tab() const { return tab_; }

protected:
    void OnFirstActive() override;
    void OnEnable() override;
    void Update() override;

private:
    ModelMergeGameExpert& Model();
    int tab_ = 0;
    bool started_ = false;
    // What the last refresh showed, so a change made elsewhere shows at once.
    std::vector<int> shownEquip_;
    std::size_t shownOwned_ = 0;
};

}  // namespace qb
