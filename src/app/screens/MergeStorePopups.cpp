#include "app/screens/MergeStorePopups.h"

#include <string>

#include "economy/CurrencyKind.h"
#include "economy/WalletView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "merge/MergePopUpManager.h"
#include "merge/store/PopUpMargeGameStore.h"
#include "ui/CardParts.h"
#include "ui/ToggleGroupChildUI.h"
#include "ui/ToggleGroupUI.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace card = qb::card;

// The store card and its regions, in the card's frame.
constexpr Vec2 kCardSize{1000, 1540};
constexpr float kTabRowY = 250;
constexpr Vec2 kTabSize{218, 132};
constexpr float kPageTop = 330;
constexpr float kPageBottom = 190;  // from the card's bottom edge
constexpr float kPageSide = 40;

engine::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite,
                       Vec2 anchor, Vec2 at, Vec2 size) {
    engine::Image* image =
        engine::UiFactory::CreateImage(parent, name, Color::White(), sprite, size);
    image->Object().Transform().Place(anchor, at, size);
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// One tab of the strip: a soft card when off, the ink-edged sun card when on, each with the
// tab's icon and keyed name.
qb::ToggleGroupChildUI* Tab(GameObject* strip, int index, const std::string& icon,
                            const std::string& key) {
    const float x = (index - 1.5f) * (kTabSize.x + 12);
    GameObject* tab = strip->CreateChild(std::string("tabButton_") + std::to_string(index));
    tab->Transform().Place({0.5f, 0.5f}, {x, 0}, kTabSize);
    auto* child = tab->AddComponent<qb::ToggleGroupChildUI>();
    engine::Image* hit = card::Shape(tab, "hit", Color::Clear(), {0.5f, 0.5f}, {0, 0}, kTabSize, 0);
    hit->raycastTarget = true;
    auto* button = tab->AddComponent<engine::Button>();
    button->targetGraphic = hit;
    child->_btn = button;

    const auto look = [&](const std::string& name, Color face, Color ink) {
        engine::Image* back = card::Shape(tab, name, face, {0.5f, 0.5f}, {0, 0}, kTabSize, 34);
        GameObject* o = &back->Object();
        Picture(o, "icon", icon, {0.5f, 0.0f}, {0, 46}, {70, 70});
        engine::Text* label = card::KeyedLabel(o, "Label", key, 30, ink);
        label->Object().Transform().Place({0.5f, 1.0f}, {0, -24}, {kTabSize.x - 20, 36});
        return o;
    };
    child->_offObj = look("off", card::kInset, card::kSoftInk);
    child->_onObj = look("on", card::kSun, card::kInk);
    return child;
}

void BuildStore(GameObject* layer, qb::MergePopUpManager& popUps, qb::PopUpMargeGameStore*& out) {
    GameObject* holder = card::DimmedHolder(layer, qb::PopUpMargeGameStore::kKey);
    holder->SetActive(false);
    auto* store = holder->AddComponent<qb::PopUpMargeGameStore>();
    GameObject* c = card::Card(holder, kCardSize);

    engine::Text* title = card::KeyedLabel(c, "title", "merge_shop", 72, card::kInk);
    title->Object().Transform().Place({0.5f, 0.0f}, {-120, 100}, {560, 96});

    // The merge-cash balance, top right: what the offers are paid with.
    engine::Image* pill =
        card::Shape(c, "cashPill", card::kInset, {1, 0}, {-190, 100}, {280, 76}, 38);
    Picture(&pill->Object(), "icon", "sprites/merge/Icons/cash", {0, 0.5f}, {42, 0}, {62, 62});
    engine::Text* cash = card::Label(&pill->Object(), "amount", 44, card::kInk);
    cash->Object().Transform().Stretch(82, 0, 26, 0);
    cash->alignH = engine::TextAlignH::Right;
    cash->Object().AddComponent<qb::WalletView>(qb::CurrencyKind::MergeCash, cash, nullptr);

    GameObject* strip = c->CreateChild("tabs");
    strip->Transform().Place({0.5f, 0.0f}, {0, kTabRowY}, {kCardSize.x - 80, kTabSize.y});
    auto* group = strip->AddComponent<qb::ToggleGroupUI>();
    const char* icons[] = {"sprites/merge/Icons/exp", "sprites/merge/Castle/0",
                           "sprites/merge/Worker/permanent", "sprites/merge/Icons/cash"};
    const char* keys[] = {"merge_tab_boost", "merge_tab_city", "merge_tab_expert",
                          "merge_tab_offer"};
    engine::Image* inset = card::Shape(c, "pages", card::kInset, {0.5f, 0.5f}, {0, 0}, {0, 0}, 40);
    inset->Object().Transform().Stretch(kPageSide, kPageTop, kPageSide, kPageBottom);
    for (int i = 0; i < qb::PopUpMargeGameStore::kTabCount; ++i) {
        group->_toggles.push_back(Tab(strip, i, icons[i], keys[i]));
        group->_modeIndex.push_back(i);
        GameObject* page = inset->Object().CreateChild(qb::PopUpMargeGameStore::kTabNames[i]);
        page->Transform().Stretch(16, 16, 16, 16);
        group->_contents.push_back(page);
        store->_tabs[i] = page;
    }
    store->toggleGroupUI = group;
    store->ChangeTab(qb::PopUpMargeGameStore::Boost);

    store->AddCloseButton(card::ClosePill(c, "closeButton", kCardSize.y - 100));
    popUps._popUps.push_back(store);
    out = store;
}

}  // namespace

qb::PopUpMargeGameStore* MergeStorePopups(GameObject* layer, qb::MergePopUpManager& popUps) {
    qb::PopUpMargeGameStore* store = nullptr;
    BuildStore(layer, popUps, store);
    popUps.AddPopup();
    return store;
}

}  // namespace app
