/*
 * Runs the popup in which the player fills the equip slots from the owned experts. OnFirstActive
 * wires the buttons and builds a card per definition; Refresh then decides which cards are visible
 * and what the slots show. Clicks lead to SelectSlot, EquipCard and Unequip, which work on the
 * slot named by selectIndex and redraw from the model. The popup remembers what it last drew, so
 * Update can notice changes made elsewhere.
 */
#include "merge/experts/PopUpMargeGameExpert.h"

#include <algorithm>

#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/experts/MergeGameExpertItem.h"
#include "merge/experts/ModelMergeGameExpert.h"

namespace qb {

ModelMergeGameExpert& PopUpMargeGameExpert::Model() {
    if (!_modelMergeExpert)
        _modelMergeExpert = &Models::GetModel<ModelMergeGameExpert>();
    return *_modelMergeExpert;
}

void PopUpMargeGameExpert::OnFirstActive() {
    SetTab(0);
    for (std::size_t i = 0; i < _contentsList.size(); ++i) {
        MergeGameExpertItem* slot = _contentsList[i];
        if (!slot)
            continue;
        const int index = static_cast<int>(i);
        // `index` is captured by value, so each slot view reports its own position after the loop
        // has moved on.
        slot->OnClick = engine::WhileAlive(
            this, [index](PopUpMargeGameExpert& p, MergeGameExpertItem&) { p.SelectSlot(index); });
        slot->SetMiniButtonKind(0);
    }
    if (parent) {
        // Children already under the parent go first, and the card list is cleared with them so
        // that it keeps no pointers to destroyed objects.
        for (engine::GameObject* child : parent->Children())
            engine::Engine::Current().Destroy(child);
        expertItemList.clear();
        for (const MergeGameExpertData& data : Model().DataLists()) {
            MergeGameExpertItem* card = _cardTemplate ? _cardTemplate(parent) : nullptr;
            // Building stops at the first card that cannot be made. expertItemList therefore holds
            // no null, and Refresh uses its entries unchecked.
            if (!card)
                break;
            card->SetData(&data);
            card->SetMiniButtonKind(1);
            card->OnMiniClick = engine::WhileAlive(
                this, [](PopUpMargeGameExpert& p, MergeGameExpertItem& c) { p.EquipCard(c); });
            // A press on the card itself equips the expert just as its mini button does.
            card->OnClick = card->OnMiniClick;
            expertItemList.push_back(card);
        }
    }
    if (_expertItem) {
        _expertItem->SetMiniButtonKind(2);
        _expertItem->OnMiniClick = engine::WhileAlive(
            this, [](PopUpMargeGameExpert& p, MergeGameExpertItem&) { p.Unequip(); });
    }
    for (std::size_t t = 0; t < _tabButtons.size(); ++t)
        if (_tabButtons[t])
            _tabButtons[t]->onClick.AddListener(engine::WhileAlive(
                this, [t](PopUpMargeGameExpert& p) { p.SetTab(static_cast<int>(t)); }));
    if (_closeButton)
        AddCloseButton(_closeButton);
    for (engine::Button* move : _expertMoveButton)
        if (move)
            AddCloseButton(move);
    const float width = Object().Transform().Size().x;
    for (engine::GameObject* panel : _storeContents)
        if (panel)
            panel->Transform().sizeDelta.x = width;
    // Set once the cards and handlers exist; until then OnEnable and Update skip Refresh.
    started_ = true;
    Refresh();
}

void PopUpMargeGameExpert::OnEnable() {
    if (started_)
        Refresh();
}

// The owned set is compared by size only, which is enough because owned experts are never removed.
// The slots are compared in full, since swapping an expert keeps their number.
void PopUpMargeGameExpert::Update() {
    if (started_ &&
        (Model().EquipID() != shownEquip_ || Model().ExpertList().size() != shownOwned_))
        Refresh();
}

void PopUpMargeGameExpert::SetTab(int tab) {
    tab_ = std::clamp(tab, 0, 1);
    for (std::size_t t = 0; t < _tabPanels.size(); ++t)
        if (_tabPanels[t])
            _tabPanels[t]->SetActive(static_cast<int>(t) == tab_);
    for (std::size_t t = 0; t < _tabOn.size(); ++t)
        if (_tabOn[t])
            _tabOn[t]->SetActive(static_cast<int>(t) == tab_);
}

void PopUpMargeGameExpert::SelectSlot(int i) {
    if (i < 0 || i >= static_cast<int>(_contentsList.size()))
        return;
    // Padding can lengthen the model's slot list, so it comes before the ID is looked up.
    Model().PadSlots();
    selectIndex = i;
    const std::vector<int>& equip = Model().EquipID();
    const int id = i < static_cast<int>(equip.size()) ? equip[static_cast<std::size_t>(i)]
                                                      : ModelMergeGameExpert::kEmpty;
    if (_expertItem)
        _expertItem->SetData(Model().GetExpertData(id));
    Refresh();
    SetTab(1);
}

void PopUpMargeGameExpert::EquipCard(const MergeGameExpertItem& card) {
    // The model refuses an expert that is not owned or sits in another slot; the popup then stays
    // as it is.
    if (!Model().Equip(selectIndex, card.ID()))
        return;
    if (_expertItem)
        _expertItem->SetData(Model().GetExpertData(card.ID()));
    Refresh();
}

void PopUpMargeGameExpert::Unequip() {
    if (!Model().Unequip(selectIndex))
        return;
    if (_expertItem)
        _expertItem->SetData(nullptr);
    Refresh();
}

void PopUpMargeGameExpert::Refresh() {
    const std::vector<int>& equip = Model().EquipID();
    // A copy, because `equip` refers to the model's live list, which would always equal itself
    // when Update compares.
    shownEquip_ = equip;
    shownOwned_ = Model().ExpertList().size();
    if (_expertItem && selectIndex < static_cast<int>(equip.size()))
        _expertItem->SetData(Model().GetExpertData(equip[static_cast<std::size_t>(selectIndex)]));
    bool any = false;
    for (MergeGameExpertItem* card : expertItemList) {
        const int id = card->ID();
        // Only owned experts outside the slots are offered. With 1, 2 and 3 owned and 1 equipped,
        // cards 2 and 3 show.
        const bool shown =
            Model().IsHaveExpert(id) && std::find(equip.begin(), equip.end(), id) == equip.end();
        card->Object().SetActive(shown);
        any = any || shown;
    }
    if (_expertList)
        _expertList->SetActive(any);
    if (_expertNon)
        _expertNon->SetActive(!any);
    int filled = 0;
    for (std::size_t i = 0; i < _contentsList.size(); ++i) {
        const int id = i < equip.size() ? equip[i] : ModelMergeGameExpert::kEmpty;
        const MergeGameExpertData* data = Model().GetExpertData(id);
        // Counts the expert even when this slot has no view object to show it.
        filled += data ? 1 : 0;
        if (_contentsList[i])
            _contentsList[i]->SetData(data);
    }
    // The total is the number of slot views, not kSlotCount: six views with two experts read "2 /
    // 6".
    if (_expertNumText)
        _expertNumText->text =
            std::to_string(filled) + " / " + std::to_string(_contentsList.size());
}

}  // namespace qb
