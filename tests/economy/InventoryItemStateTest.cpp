/*
 * Covers the selection state of inventory items and the lookup of item names and icons by kind.
 * The selection test replays a list of steps on one state object and compares the events and the
 * selected list after each. The lookup test builds small configs in place and asks for kinds that
 * are listed, listed twice or absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "economy/ModelCurrencyItemConfig.h"
#include "economy/ModelInventoryItemConfig.h"
#include "economy/ModelInventoryItemState.h"

namespace qb {
namespace {

TEST(InventoryItemState, SelectionChangesAreAnnouncedOnlyWhenTheyChangeSomething) {
    ModelInventoryItemState state;
    // A second kind made by a cast, so that two kinds can be selected at the same time.
    const auto other = static_cast<InventoryItemKind>(3);
    std::vector<std::pair<InventoryItemKind, bool>> events;
    auto subscription = state.OnSelectedValueChanged.Subscribe(
        [&](InventoryItemKind kind, bool selected) { events.emplace_back(kind, selected); });

    struct Step {
        InventoryItemKind kind;
        bool select;
        bool announced;
        std::vector<InventoryItemKind> selectedAfter;
    };
    // The steps share one state, so their order matters. Selecting the second kind leaves Hint
    // selected, and deselecting Hint later leaves the second kind: the selection is a set, not a
    // single choice.
    const std::vector<Step> steps = {
        {InventoryItemKind::Hint, false, false, {}},
        {InventoryItemKind::Hint, true, true, {InventoryItemKind::Hint}},
        {InventoryItemKind::Hint, true, false, {InventoryItemKind::Hint}},
        {other, true, true, {InventoryItemKind::Hint, other}},
        {InventoryItemKind::Hint, false, true, {other}},
        {InventoryItemKind::Hint, false, false, {other}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        // Emptied per step, so that a repeated selection is seen to raise no event at all.
        events.clear();
        state.SetSelected(s.kind, s.select);
        EXPECT_EQ(state.SelectedItems(), s.selectedAfter) << "step " << i;
        EXPECT_EQ(state.IsSelected(s.kind), s.select) << "step " << i;
        const decltype(events) expected =
            s.announced ? decltype(events){{s.kind, s.select}} : decltype(events){};
        EXPECT_EQ(events, expected) << "step " << i;
    }
}

TEST(ItemInfoConfig, TheFirstEntryOfAKindAnswersAndAMissingKindGivesNothing) {
    const ModelCurrencyItemConfig currencies({
        {CurrencyKind::MergeCash, "merge/Icons/cash", "Cash"},
        {CurrencyKind::MergeCash, "elsewhere", "Second"},
        {CurrencyKind::Coin, "drawing/coin", "Coin"},
    });
    ASSERT_NE(currencies.GetInfo(CurrencyKind::MergeCash), nullptr);
    EXPECT_EQ(currencies.GetInfo(CurrencyKind::MergeCash)->Name, "Cash");
    EXPECT_EQ(currencies.GetIcon(CurrencyKind::MergeCash), "merge/Icons/cash");
    EXPECT_EQ(currencies.GetName(CurrencyKind::Coin), "Coin");
    // A missing kind gives a null pointer here and an empty optional from GetIcon and GetName, so
    // callers have to test before using either.
    EXPECT_EQ(currencies.GetInfo(CurrencyKind::MergeGiftTicket), nullptr);
    EXPECT_FALSE(currencies.GetIcon(CurrencyKind::MergeGiftTicket).has_value());
    EXPECT_FALSE(currencies.GetName(CurrencyKind::MergeGiftTicket).has_value());

    const ModelInventoryItemConfig items({{InventoryItemKind::Hint, "drawing/bulb", "Hint"}});
    EXPECT_EQ(items.GetName(InventoryItemKind::Hint), "Hint");
    EXPECT_FALSE(items.GetIcon(static_cast<InventoryItemKind>(1)).has_value());
}

}  // namespace
}  // namespace qb
