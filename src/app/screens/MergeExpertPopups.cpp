/*
 * Builds the experts' equip popup and gained-expert card, then hooks the experts into screens that
 * already exist. Each builder makes an inactive holder, adds the popup component, fills its fields
 * with the parts it lays out and appends the popup to the manager's list; one registering call
 * follows both. The equip popup gets ready-made slot cards plus a function for making more list
 * cards later. After that the merge screen's expert button and the store's expert tab get badges
 * and the store page gets its content, as far as they are found.
 */
#include "app/screens/MergeExpertPopups.h"

#include <algorithm>
#include <string>

#include "app/screens/MergeExpertTab.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "merge/MergePopUpManager.h"
#include "merge/experts/MergeExpertBatch.h"
#include "merge/experts/MergeGameExpertItem.h"
#include "merge/experts/MergeGameExpertShopButton.h"
#include "merge/experts/ModelMergeGameExpert.h"
#include "merge/experts/PopUpMargeGameExpert.h"
#include "merge/experts/PopUpMargeGameGetExpert.h"
#include "merge/store/PopUpMargeGameStore.h"
#include "ui/CardParts.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace card = qb::card;

// The equip popup's rows are worked out from these. With the values here the page area is 920 wide
// (1000 less 40 a side) and 1020 high (1540 less 330 and 190), and the slots and the list must fit
// in it.
constexpr Vec2 kCardSize{1000, 1540};
constexpr float kTabRowY = 250;
constexpr Vec2 kTabSize{300, 110};
constexpr float kPageTop = 330;
constexpr float kPageBottom = 190;
constexpr float kPageSide = 40;
constexpr Vec2 kSlotSize{420, 236};
constexpr Vec2 kListCard{400, 230};

using qb::card::Picture;

// A round mini button on a card's corner: a green "+" to equip, a pink "x" to remove.
void MiniButton(qb::MergeGameExpertItem* item, GameObject* o, Vec2 size) {
    // Centred 40 in from the card's top right corner, so at 68 across it stays 6 inside both
    // edges.
    engine::Image* face =
        card::Shape(o, "miniButton", Color::White(), {1, 0}, {-40, 40}, {68, 68}, 34);
    face->raycastTarget = true;
    auto* button = face->Object().AddComponent<engine::Button>();
    button->targetGraphic = face;
    item->_miniButton = button;
    const Color colors[] = {card::kSoftInk, card::kGreen, card::kPink};
    const char* marks[] = {"", "+", "\xC3\x97"};
    // The three looks are stacked in one place and start hidden. Their index is the contract with
    // the item: 0 has no mark, 1 is the green plus, 2 the pink cross, so the two arrays above and
    // `_miniButtons` must keep the same order.
    for (int k = 0; k < 3; ++k) {
        engine::Image* icon = card::Shape(&face->Object(), "mini_" + std::to_string(k), colors[k],
                                          {0.5f, 0.5f}, {0, 0}, {60, 60}, 30);
        engine::Text* mark = card::Label(&icon->Object(), "mark", 46, Color::White());
        mark->text = marks[k];
        mark->Object().Transform().Stretch(0, -4, 0, 4);
        item->_miniButtons[static_cast<std::size_t>(k)] = &icon->Object();
        icon->Object().SetActive(false);
    }
    (void)size;
}

// One expert card: the portrait in a ring of its rarity colour on the left, the name and up
// to two power lines on the right; the empty card is a soft dashed-looking slot with a "+".
qb::MergeGameExpertItem* ExpertCard(GameObject* parent, const std::string& name, Vec2 size) {
    // Both looks, filled and empty, are built on the same back and handed to the item; neither is
    // hidden here.
    engine::Image* back = card::Shape(parent, name, Color::White(), {0.5f, 0.5f}, {0, 0}, size, 34);
    back->raycastTarget = true;
    GameObject* o = &back->Object();
    // Off while the fields are set, on again at the end. This matters for cards made through
    // `_cardTemplate`, whose parents may already be active, unlike the popup's holder during the
    // build.
    o->SetActive(false);
    auto* item = o->AddComponent<qb::MergeGameExpertItem>();
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = back;
    item->_button = button;

    GameObject* view = o->CreateChild("viewObj");
    view->Transform().Stretch();
    // The ring is limited by height on wide cards and by width on narrow ones. A 420 by 236 slot
    // gives min(166, 130.2) = 130.2; the 840 by 230 detail card gives min(160, 260.4) = 160.
    const float ring = std::min(size.y - 70, size.x * 0.31f);
    item->_frameImage = card::Shape(view, "frameImage", card::kSun, {0, 0.5f}, {24 + ring / 2, 0},
                                    {ring, ring}, ring / 2);
    // Being 18 less across, it leaves a band of the frame 9 wide, which is what shows the rarity
    // colour.
    card::Shape(&item->_frameImage->Object(), "inner", card::kCard, {0.5f, 0.5f}, {0, 0},
                {ring - 18, ring - 18}, (ring - 18) / 2);
    item->_iconImage = Picture(&item->_frameImage->Object(), "iconImage", "", {0.5f, 0.5f}, {0, 0},
                               {ring - 22, ring - 22});
    // The ring ends at 24 + ring, so text starts 16 past it and stops 24 short of the card's right
    // edge: 225.8 wide on a slot.
    const float textLeft = 40 + ring;
    const float textWidth = size.x - textLeft - 24;
    item->_nameText = card::Label(view, "nameText", 32, card::kInk);
    item->_nameText->alignH = engine::TextAlignH::Left;
    item->_nameText->wrap = true;
    item->_nameText->autoSize = true;
    item->_nameText->minSize = 24;
    // Narrower by 40 and shifted left by 20, which keeps the left edge at `textLeft` and takes the
    // whole 40 off the right, towards the mini button's corner.
    item->_nameText->Object().Transform().Place({0, 0}, {textLeft + textWidth / 2 - 20, 66},
                                                {textWidth - 40, 84});
    for (int k = 0; k < 2; ++k) {
        engine::Text* line =
            card::Label(view, "powerText_" + std::to_string(k), 27, card::kGreenLip, true);
        line->alignH = engine::TextAlignH::Left;
        line->autoSize = true;
        line->minSize = 20;
        line->Object().Transform().Place({0, 0}, {textLeft + textWidth / 2, 136 + k * 40.0f},
                                         {textWidth, 38});
        item->_powerTexts.push_back(line);
    }
    item->_viewObj = view;

    GameObject* non = o->CreateChild("nonObj");
    non->Transform().Stretch();
    card::Shape(non, "well", card::kInset, {0.5f, 0.5f}, {0, 0}, {size.x - 20, size.y - 20}, 28);
    engine::Image* plus =
        card::Shape(non, "plus", card::kCardEdge, {0.5f, 0.5f}, {0, -26}, {90, 90}, 45);
    engine::Text* mark = card::Label(&plus->Object(), "mark", 64, card::kSoftInk);
    mark->text = "+";
    mark->Object().Transform().Stretch(0, -6, 0, 6);
    engine::Text* empty = card::KeyedLabel(non, "empty", "merge_expert_empty", 32, card::kSoftInk);
    empty->Object().Transform().Place({0.5f, 0.5f}, {0, 60}, {size.x - 40, 44});
    item->_nonObj = non;

    MiniButton(item, o, size);
    o->SetActive(true);
    return item;
}

// A tab button: a soft pill, and the sun pill over it while its tab is on show.
engine::Button* TabButton(GameObject* strip, int index, const std::string& key,
                          GameObject*& onLook) {
    // Centres two tabs about the strip's middle: index 0 gives -160 and index 1 gives 160. A third
    // tab would need another formula.
    const float x = (index - 0.5f) * (kTabSize.x + 20);
    engine::Image* off = card::Shape(strip, "tabButton_" + std::to_string(index), card::kInset,
                                     {0.5f, 0.5f}, {x, 0}, kTabSize, kTabSize.y / 2);
    off->raycastTarget = true;
    auto* button = off->Object().AddComponent<engine::Button>();
    button->targetGraphic = off;
    engine::Text* label = card::KeyedLabel(&off->Object(), "Label", key, 40, card::kSoftInk);
    label->Object().Transform().Stretch(20, 0, 20, 0);
    // The lit look is a full copy with its own label, laid over the plain pill as its child, so
    // showing or hiding this one object switches the tab's look. The caller receives it through
    // `onLook`.
    engine::Image* on = card::Shape(&off->Object(), "on", card::kSun, {0.5f, 0.5f}, {0, 0},
                                    kTabSize, kTabSize.y / 2);
    engine::Text* onLabel = card::KeyedLabel(&on->Object(), "Label", key, 40, card::kInk);
    onLabel->Object().Transform().Stretch(20, 0, 20, 0);
    onLook = &on->Object();
    return button;
}

engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& key, float y,
                      float width) {
    engine::Text* t = card::KeyedLabel(parent, name, key, 34, card::kSoftInk);
    t->Object().Transform().Place({0.5f, 0.0f}, {0, y}, {width, 48});
    return t;
}

// Tab keys, tab buttons, lit looks and panels share one index, 0 for the slots and 1 for the
// choice, and must stay in step. The popup is only listed here; `MergeExpertPopups` registers it.
void BuildEquipPopUp(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = card::DimmedHolder(layer, qb::PopUpMargeGameExpert::kKey);
    holder->SetActive(false);
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameExpert>();
    GameObject* c = card::Card(holder, kCardSize);

    engine::Text* title = card::KeyedLabel(c, "title", "merge_experts", 72, card::kInk);
    title->Object().Transform().Place({0.5f, 0.0f}, {-120, 100}, {560, 96});
    engine::Image* count =
        card::Shape(c, "countPill", card::kInset, {1, 0}, {-190, 100}, {280, 76}, 38);
    Picture(&count->Object(), "icon", "sprites/merge/Icons/expert", {0, 0.5f}, {44, 0}, {64, 64});
    popUp->_expertNumText = card::Label(&count->Object(), "expertNumText", 42, card::kInk);
    popUp->_expertNumText->Object().Transform().Stretch(84, 0, 24, 0);

    GameObject* strip = c->CreateChild("tabs");
    strip->Transform().Place({0.5f, 0.0f}, {0, kTabRowY}, {kCardSize.x - 80, kTabSize.y});
    const char* tabKeys[] = {"merge_expert_slots", "merge_expert_choose"};
    for (int t = 0; t < 2; ++t)
        popUp->_tabButtons[static_cast<std::size_t>(t)] =
            TabButton(strip, t, tabKeys[t], popUp->_tabOn[static_cast<std::size_t>(t)]);

    engine::Image* inset = card::Shape(c, "pages", card::kInset, {0.5f, 0.5f}, {0, 0}, {0, 0}, 40);
    inset->Object().Transform().Stretch(kPageSide, kPageTop, kPageSide, kPageBottom);
    const float pageWidth = kCardSize.x - 2 * kPageSide;
    const float pageHeight = kCardSize.y - kPageTop - kPageBottom;

    // Tab 0: the six slots, two by three.
    GameObject* slots = inset->Object().CreateChild("slotsPanel");
    slots->Transform().Stretch();
    Caption(slots, "hint", "merge_expert_tap_slot", 50, pageWidth - 60);
    // Left or right by the remainder, row by the quotient. Slot 0 sits at (-222, 228) and slot 5
    // at (222, 748), so the last row ends at 866 of the page's 1020. Cards are appended in slot
    // order, so an index in `_contentsList` is a slot number.
    for (int i = 0; i < qb::ModelMergeGameExpert::kSlotCount; ++i) {
        const float x = (i % 2 == 0 ? -1 : 1) * (kSlotSize.x / 2 + 12);
        const float y = 110 + (i / 2) * (kSlotSize.y + 24) + kSlotSize.y / 2;
        GameObject* at = slots->CreateChild("slot_" + std::to_string(i));
        at->Transform().Place({0.5f, 0.0f}, {x, y}, kSlotSize);
        popUp->_contentsList.push_back(ExpertCard(at, "expertItem", kSlotSize));
    }

    // Tab 1: the selected slot's expert, then the owned experts in no slot.
    GameObject* choose = inset->Object().CreateChild("choosePanel");
    choose->Transform().Stretch();
    Caption(choose, "inSlot", "merge_expert_in_slot", 44, pageWidth - 60);
    GameObject* detailAt = choose->CreateChild("detail");
    const Vec2 detailSize{pageWidth - 80, 230};
    detailAt->Transform().Place({0.5f, 0.0f}, {0, 90 + detailSize.y / 2}, detailSize);
    popUp->_expertItem = ExpertCard(detailAt, "expertItem", detailSize);
    Caption(choose, "freeList", "merge_expert_free_list", 370, pageWidth - 60);

    // What is left of the page between the detail card and the shop pill: 880 by 450. The list
    // runs from 410 to 860 and the pill starts at 885, so the numbers 420, 150 and 410 have to
    // change together.
    const Vec2 listSize{pageWidth - 40, pageHeight - 420 - 150};
    engine::ScrollRect* scroll =
        engine::UiFactory::CreateScrollView(choose, "expertList", listSize, true);
    scroll->Object().Transform().Place({0.5f, 0.0f}, {0, 410 + listSize.y / 2}, listSize);
    // Layout goes on the scroll view's own content object, which is also the parent given to the
    // popup for its cards.
    GameObject* content = scroll->Object().FindDeep("Content");
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kListCard;
    grid->spacing = {20, 20};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    // Centres the two columns: (880 - 800 - 20) / 2 = 30 on the left.
    grid->padding.left = static_cast<int>((listSize.x - 2 * kListCard.x - 20) / 2);
    grid->padding.top = 10;
    grid->padding.bottom = 10;
    // Lets the content grow with its rows; with a fixed height, rows beyond it could not be
    // scrolled to.
    auto* fit = content->AddComponent<engine::ContentSizeFitter>();
    fit->verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    popUp->parent = content;
    // Each call makes a bare cell for the grid to place and centres a card inside it. Nothing is
    // captured, so the function stays usable after this one returns.
    popUp->_cardTemplate = [](GameObject* parent) {
        GameObject* cell = parent->CreateChild("expertCard");
        cell->Transform().sizeDelta = kListCard;
        return ExpertCard(cell, "expertItem", kListCard);
    };
    popUp->_expertList = &scroll->Object();

    engine::Text* none =
        card::KeyedLabel(choose, "expertNon", "merge_expert_none", 40, card::kSoftInk);
    none->wrap = true;
    none->Object().Transform().Place({0.5f, 0.0f}, {0, 560}, {pageWidth - 120, 160});
    popUp->_expertNon = &none->Object();

    engine::Button* toShop = card::Pill(choose, "expertMoveButton", {0.5f, 1.0f}, {0, -80},
                                        {420, 110}, card::kPink, card::kPinkLip);
    engine::Text* shopWord = card::KeyedLabel(toShop->Object().Find("face"), "Label",
                                              "merge_expert_to_shop", 46, Color::White());
    shopWord->Object().Transform().Stretch(24, 0, 24, 0);
    popUp->_expertMoveButton.push_back(toShop);
    // Added while the holder is inactive, so both fields below are set before it wakes.
    auto* shopButton = toShop->Object().AddComponent<qb::MergeGameExpertShopButton>();
    shopButton->_button = toShop;
    shopButton->OpenExpert = [] { qb::PopUpMargeGameStore::OpenExpert(); };

    popUp->_tabPanels = {slots, choose};
    popUp->_closeButton = card::ClosePill(c, "closeButton", kCardSize.y - 100);
    popUps._popUps.push_back(popUp);
}

// The portrait, rarity, name and power texts get no content here and wait for the popup to fill
// them. The close pill goes through `AddCloseButton`, whereas the equip popup keeps its pill in a
// field.
void BuildGetPopUp(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = card::DimmedHolder(layer, qb::PopUpMargeGameGetExpert::kKey);
    holder->SetActive(false);
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameGetExpert>();
    const Vec2 size{820, 1080};
    GameObject* c = card::Card(holder, size);

    engine::Text* title = card::KeyedLabel(c, "title", "merge_expert_new", 70, card::kInk);
    title->Object().Transform().Place({0.5f, 0.0f}, {0, 100}, {700, 96});
    popUp->_frameImage =
        card::Shape(c, "frameImage", card::kSun, {0.5f, 0.0f}, {0, 380}, {400, 400}, 200);
    card::Shape(&popUp->_frameImage->Object(), "inner", card::kCard, {0.5f, 0.5f}, {0, 0},
                {366, 366}, 183);
    popUp->_iconImage =
        Picture(&popUp->_frameImage->Object(), "iconImage", "", {0.5f, 0.5f}, {0, 0}, {350, 350});
    card::Shape(c, "sparkle_l", card::kSun, {0.5f, 0.0f}, {-250, 230}, {34, 34}, 17);
    card::Shape(c, "sparkle_r", card::kPink, {0.5f, 0.0f}, {240, 520}, {26, 26}, 13);

    popUp->_rarityText = card::Label(c, "rarityText", 40, card::kInk);
    popUp->_rarityText->Object().Transform().Place({0.5f, 0.0f}, {0, 620}, {600, 54});
    popUp->_nameText = card::Label(c, "nameText", 54, card::kInk);
    popUp->_nameText->Object().Transform().Place({0.5f, 0.0f}, {0, 690}, {720, 76});
    for (int k = 0; k < 2; ++k) {
        engine::Text* line = card::Label(c, "powerText_" + std::to_string(k), 38, card::kGreenLip);
        line->Object().Transform().Place({0.5f, 0.0f}, {0, 770 + k * 54.0f}, {680, 50});
        popUp->_powerTexts.push_back(line);
    }
    popUp->AddCloseButton(card::ClosePill(c, "closeButton", size.y - 100));
    popUps._popUps.push_back(popUp);
}

// The "a draw is affordable" badge on `button`'s corner.
void AddBadge(GameObject* button, const std::string& name, Vec2 inset) {
    // `inset` is how far the badge's centre lies in from the button's top right corner. The
    // component below goes on the button, since the badge starts hidden and an inactive object
    // would not run it.
    engine::Image* badge =
        card::Shape(button, name, card::kPink, {1, 0}, {-inset.x, inset.y}, {40, 40}, 20);
    engine::Text* mark = card::Label(&badge->Object(), "mark", 30, Color::White());
    mark->text = "!";
    mark->Object().Transform().Stretch();
    badge->Object().SetActive(false);
    auto* batch = button->AddComponent<qb::MergeExpertBatch>();
    batch->_batchObj = &badge->Object();
}

}  // namespace

// Needs a layer that is not null. The two builders run first because `AddPopup` registers the
// popups they have put in the list. The rest adds to objects built elsewhere and skips those it
// cannot find, so the store has to be under the layer before this call if its tab is to be filled.
void MergeExpertPopups(GameObject* layer, qb::MergePopUpManager& popUps) {
    BuildEquipPopUp(layer, popUps);
    BuildGetPopUp(layer, popUps);
    popUps.AddPopup();
    // On the merge screen's expert button, when the screen has one, and on the store's tab.
    GameObject* screen = engine::Engine::Current().FindByName("MergeGame");
    if (GameObject* button = screen ? screen->FindDeep("expertButton") : nullptr)
        AddBadge(button, "batchObj", {14, 14});
    if (GameObject* store = layer->Find(qb::PopUpMargeGameStore::kKey))
        if (auto* shop = store->GetComponent<qb::PopUpMargeGameStore>()) {
            MergeExpertTab(shop->TabContent(qb::PopUpMargeGameStore::Expert));
            // The badge depends on this name; if the store names that tab otherwise, it simply
            // gets no badge.
            if (GameObject* tab = store->FindDeep("tabButton_2"))
                AddBadge(tab, "expertTabBatch", {16, 16});
        }
}

}  // namespace app
