/*
 * Builds the tabbed merge store card and the cash chest, free gift and offline bonus popups out of
 * shapes, pictures and labels. The code lays out objects and hands them to popup components
 * through their fields, which leaves most amounts, grey covers and presses to those components.
 * MergeStorePopups sets the order: the store comes first because the offer tab and the boost
 * popups are given it to work on, and AddPopup runs once the popups are on the manager's list.
 * Heights are mostly measured downwards from a card's top edge to the middle of the placed object.
 */
#include "app/screens/MergeStorePopups.h"

#include "app/screens/MergeBoostPopups.h"

#include <string>

#include "economy/CurrencyKind.h"
#include "economy/WalletView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "merge/MergePopUpManager.h"
#include "merge/boosts/MergeGameBoostStore.h"
#include "merge/city/MargeGameCityShop.h"
#include "merge/store/MergeStoreContents.h"
#include "merge/store/MergeStorePopUps.h"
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
// Measured from the card's top to the middle of the strip: at 132 high the tabs span 184 to 316,
// which leaves 14 before the pages begin at 330.
constexpr float kTabRowY = 250;
constexpr Vec2 kTabSize{218, 132};
// Together with kPageBottom and kPageSide this leaves a panel of 920 by 1020 on the card, and the
// 16 inset of each page in BuildStore brings that to 888 by 988. The offer tab uses fixed
// positions laid out for that size, so check them when one of these changes.
constexpr float kPageTop = 330;
constexpr float kPageBottom = 190;  // from the card's bottom edge
constexpr float kPageSide = 40;

using qb::card::Picture;

// One tab of the strip: a soft card when off, the ink-edged sun card when on, each with the
// tab's icon and keyed name.
qb::ToggleGroupChildUI* Tab(GameObject* strip, int index, const std::string& icon,
                            const std::string& key) {
    // The 1.5 centres a strip of four. With tabs 218 wide and gaps of 12 the middles fall at -345,
    // -115, 115 and 345, so the outer edges reach 454 either way inside a strip 920 wide. Another
    // number of tabs needs another middle value.
    const float x = (index - 1.5f) * (kTabSize.x + 12);
    GameObject* tab = strip->CreateChild(std::string("tabButton_") + std::to_string(index));
    tab->Transform().Place({0.5f, 0.5f}, {x, 0}, kTabSize);
    auto* child = tab->AddComponent<qb::ToggleGroupChildUI>();
    // The press area is a clear shape separate from both looks, so it stays in place whichever of
    // them is shown. It has to take raycasts although it is invisible.
    engine::Image* hit = card::Shape(tab, "hit", Color::Clear(), {0.5f, 0.5f}, {0, 0}, kTabSize, 0);
    hit->raycastTarget = true;
    auto* button = tab->AddComponent<engine::Button>();
    button->targetGraphic = hit;
    child->_btn = button;

    // Builds one complete face, with shape, icon and label under a single object, so that
    // switching a tab's look means showing one object and hiding the other.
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

// The "something here is affordable" mark on a tab's corner, hidden until its badge shows it.
GameObject* TabBadge(GameObject* tab, const std::string& name) {
    // The middle lies 16 inside the top right corner and the radius is 20, so the round badge
    // hangs 4 past the tab's edges.
    engine::Image* badge = card::Shape(tab, name, card::kPink, {1, 0}, {-16, 16}, {40, 40}, 20);
    engine::Text* mark = card::Label(&badge->Object(), "mark", 30, Color::White());
    mark->text = "!";
    mark->Object().Transform().Stretch();
    badge->Object().SetActive(false);
    return &badge->Object();
}

// The boost and city tabs tell when one of their rows can be bought (the expert tab's mark is
// the expert part's own).
void AddTabBadges(qb::ToggleGroupUI& group) {
    // Looking a toggle up by tab number works because BuildStore pushes them in that order, so the
    // strip must be filled before this runs. The component goes on the tab and not on the badge:
    // hiding the badge then does not switch off the part that has to show it again.
    GameObject* boostTab = &group._toggles[qb::PopUpMargeGameStore::Boost]->Object();
    auto* boost = boostTab->AddComponent<qb::MergeBoostBatch>();
    boost->_batchObj = TabBadge(boostTab, "boostBatch");
    GameObject* cityTab = &group._toggles[qb::PopUpMargeGameStore::City]->Object();
    auto* city = cityTab->AddComponent<qb::MergeCityBatch>();
    city->_batchObj = TabBadge(cityTab, "cityBatch");
}

// Builds the card with empty pages and gives the store back through out, since the builders that
// run later fill its tabs.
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
    // The left margin of 82 clears the icon, which is 62 wide around 42 and so ends at 73.
    cash->Object().Transform().Stretch(82, 0, 26, 0);
    cash->alignH = engine::TextAlignH::Right;
    cash->Object().AddComponent<qb::WalletView>(qb::CurrencyKind::MergeCash, cash, nullptr);

    GameObject* strip = c->CreateChild("tabs");
    strip->Transform().Place({0.5f, 0.0f}, {0, kTabRowY}, {kCardSize.x - 80, kTabSize.y});
    auto* group = strip->AddComponent<qb::ToggleGroupUI>();
    // Read by tab number, as are keys and kTabNames, so the entries must keep the order boost,
    // city, expert, offer. The loop below runs to kTabCount: a new tab needs an entry in both
    // arrays, or the loop reads past their ends.
    const char* icons[] = {"sprites/merge/Icons/exp", "sprites/merge/Castle/0",
                           "sprites/merge/Icons/expert", "sprites/merge/Icons/cash"};
    const char* keys[] = {"merge_tab_boost", "merge_tab_city", "merge_tab_expert",
                          "merge_tab_offer"};
    engine::Image* inset = card::Shape(c, "pages", card::kInset, {0.5f, 0.5f}, {0, 0}, {0, 0}, 40);
    inset->Object().Transform().Stretch(kPageSide, kPageTop, kPageSide, kPageBottom);
    for (int i = 0; i < qb::PopUpMargeGameStore::kTabCount; ++i) {
        // Toggle, mode number and page are added in the same turn, so one index finds all three in
        // the group. The store gets the same page under the same number.
        group->_toggles.push_back(Tab(strip, i, icons[i], keys[i]));
        group->_modeIndex.push_back(i);
        GameObject* page = inset->Object().CreateChild(qb::PopUpMargeGameStore::kTabNames[i]);
        page->Transform().Stretch(16, 16, 16, 16);
        group->_contents.push_back(page);
        store->_tabs[i] = page;
    }
    store->toggleGroupUI = group;
    AddTabBadges(*group);
    // The first tab is picked only after the group, its toggles and its pages are in place,
    // because the change concerns all of them.
    store->ChangeTab(qb::PopUpMargeGameStore::Boost);

    // The pill's middle lies at 1440, within the 190 kept free below the pages, which end at 1350.
    store->AddCloseButton(card::ClosePill(c, "closeButton", kCardSize.y - 100));
    popUps._popUps.push_back(store);
    out = store;
}

// Not fully opaque, so the price under the cover still shows faintly.
constexpr Color kGrey = Color::Hex(0xB9ADA2, 0.85f);

// A price pill with an icon and an amount, and a grey cover while out of reach.
engine::Button* PricePill(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                          const std::string& icon, engine::Text*& amount, GameObject*& grey) {
    // The inner measures follow the height, so one layout serves both sizes in use. At 92 high the
    // icon ends near 78 and the amount starts at 83; at 110 high the icon ends near 92 and the
    // amount starts at 99.
    engine::Button* pill =
        card::Pill(parent, name, {0.5f, 0.5f}, at, size, card::kGreen, card::kGreenLip);
    GameObject* face = pill->Object().Find("face");
    Picture(face, "icon", icon, {0, 0.5f}, {size.y * 0.45f + 8, 0},
            {size.y * 0.62f, size.y * 0.62f});
    // amount and grey are references to the caller's pointers, which is how the caller gets hold
    // of the parts inside the pill.
    amount = card::Label(face, "amount", 42, Color::White());
    amount->Object().Transform().Stretch(size.y * 0.9f, 0, 18, 0);
    // Added to the pill after its face, with the pill's own size and rounding, so that it covers
    // icon and amount together.
    engine::Image* cover =
        card::Shape(&pill->Object(), "grayImage", kGrey, {0.5f, 0.5f}, {0, 0}, size, size.y / 2);
    grey = &cover->Object();
    grey->SetActive(false);
    return pill;
}

// One pack of the offers: what it gives (icon and amount) for merge cash.
void Pack(GameObject* parent, const std::string& name, Vec2 at,
          qb::MergeGameStoreContentsCoin::Pays pays, int amount, int cost) {
    // At 270 wide and placed 290 apart by the caller, packs have gaps of 20 between them, and a
    // row of three takes 850 of the page's 888.
    const Vec2 size{270, 300};
    engine::Image* back = card::Shape(parent, name, Color::White(), {0.5f, 0.0f}, at, size, 36);
    GameObject* b = &back->Object();
    auto* pack = b->AddComponent<qb::MergeGameStoreContentsCoin>();
    // The numbers go to the component and no text is written to the labels here, so a changed
    // amount or price is changed in the call to Pack.
    pack->pays = pays;
    pack->_coinBaseNum = amount;
    pack->_costNum = cost;
    const bool coins = pays == qb::MergeGameStoreContentsCoin::Pays::MergeCoin;
    Picture(b, "icon", coins ? "sprites/merge/Icons/coin" : "sprites/merge/Icons/ticket",
            {0.5f, 0.0f}, {0, 72}, {100, 100});
    pack->_coinText = card::Label(b, "coinText", 44, card::kInk);
    pack->_coinText->Object().Transform().Place({0.5f, 0.0f}, {0, 152}, {240, 56});
    GameObject* grey = nullptr;
    pack->button = PricePill(b, "button", {0, 90}, {220, 92}, "sprites/merge/Icons/cash",
                             pack->_costText, grey);
    pack->_grayImage = grey;
}

// Fills the page that BuildStore made, so it has to run after it. The fixed heights add up on a
// page 988 high: the ad row spans 8 to 192, the coin packs 270 to 570 and the ticket area 590 to
// 970.
void BuildOfferTab(qb::PopUpMargeGameStore& store) {
    GameObject* page = store.TabContent(qb::PopUpMargeGameStore::Offer);
    // Free cash for ads, a few times a window; then the coin packs and the ticket packs, each
    // under its heading, the page's height shared out evenly.
    engine::Image* free =
        card::Shape(page, "adCash", Color::White(), {0.5f, 0.0f}, {0, 100}, {860, 184}, 40);
    GameObject* f = &free->Object();
    Picture(f, "icon", "sprites/merge/Icons/cash", {0, 0.5f}, {100, 0}, {130, 130});
    // Title, amount and time share a column from 200 to 500, between the icon, which ends at 165,
    // and the button, which begins at 605.
    card::KeyedLabel(f, "title", "merge_store_free_cash", 44, card::kInk)
        ->Object()
        .Transform()
        .Place({0, 0.5f}, {350, -44}, {300, 56});
    store.adCashText = card::Label(f, "adCashText", 34, card::kSoftInk, false);
    store.adCashText->Object().Transform().Place({0, 0.5f}, {350, 8}, {300, 44});
    store.adTimeText = card::Label(f, "adTimeText", 32, card::kSoftInk, false);
    store.adTimeText->Object().Transform().Place({0, 0.5f}, {350, 56}, {300, 40});
    engine::Button* watch = card::Pill(f, "adCashButton", {1, 0.5f}, {-140, 0}, {230, 104},
                                       card::kPink, card::kPinkLip);
    card::KeyedLabel(watch->Object().Find("face"), "Label", "merge_watch", 44, Color::White())
        ->Object()
        .Transform()
        .Stretch(20, 0, 20, 0);
    // Repeats the button's 230 by 104 with half the height as rounding, so the cover matches the
    // pill. A new button size has to be entered in both places.
    engine::Image* cover =
        card::Shape(&watch->Object(), "adGrayImage", kGrey, {0.5f, 0.5f}, {0, 0}, {230, 104}, 52);
    store.adCashButton = watch;
    store.adGrayImage = &cover->Object();

    using Pays = qb::MergeGameStoreContentsCoin::Pays;
    card::KeyedLabel(page, "coinsTitle", "merge_store_coins", 40, card::kSoftInk)
        ->Object()
        .Transform()
        .Place({0.5f, 0.0f}, {0, 232}, {600, 50});
    // Going by these base numbers, a larger pack gives more per unit of cash: 100 coins, then 120,
    // then about 136.
    Pack(page, "coinPack_0", {-290, 420}, Pays::MergeCoin, 1000, 10);
    Pack(page, "coinPack_1", {0, 420}, Pays::MergeCoin, 6000, 50);
    Pack(page, "coinPack_2", {290, 420}, Pays::MergeCoin, 15000, 110);

    // Shared by the ticket packs and the note that stands in for them, so swapping one for the
    // other moves nothing else on the page.
    constexpr Vec2 kTicketsArea{888, 380};
    constexpr float kTicketsY = 780;
    // Heading and packs hang under one parent, so the store can show or hide them in one go.
    // Positions inside are relative to this area: a pack at 220 has its middle at 810 on the page.
    GameObject* tickets = page->CreateChild("giftTicketObj");
    tickets->Transform().Place({0.5f, 0.0f}, {0, kTicketsY}, kTicketsArea);
    card::KeyedLabel(tickets, "ticketsTitle", "merge_store_tickets", 40, card::kSoftInk)
        ->Object()
        .Transform()
        .Place({0.5f, 0.0f}, {0, 25}, {600, 50});
    // One ticket costs 15 and five cost 60, which is 12 each.
    Pack(tickets, "ticketPack_0", {-145, 220}, Pays::GiftTicket, 1, 15);
    Pack(tickets, "ticketPack_1", {145, 220}, Pays::GiftTicket, 5, 60);
    store._giftTicketObj = tickets;

    // Until the stage's free ticket has come, a note says how the ticket packs open.
    engine::Image* later = card::Shape(page, "giftTicketLaterObj", Color::Clear(), {0.5f, 0.0f},
                                       {0, kTicketsY}, kTicketsArea, 40);
    GameObject* l = &later->Object();
    card::Shape(l, "back", card::kCardEdge, {0.5f, 0.5f}, {0, 30}, {860, 250}, 40);
    Picture(l, "icon", "sprites/merge/Icons/ticket", {0, 0.5f}, {120, 30}, {140, 140});
    engine::Text* note =
        card::KeyedLabel(l, "text", "merge_store_tickets_later", 38, card::kSoftInk);
    // Long text wraps inside a column from 260 to 820, clear of the ticket picture, which ends at
    // 190.
    note->wrap = true;
    note->Object().Transform().Place({0, 0.5f}, {250 + 290, 30}, {560, 200});
    store._giftTicketLaterObj = l;
}

// The shared start of the smaller popups. It returns the card, which takes the content, and hands
// out the holder, which takes the popup component. The holder is inactive before anything is
// added, so the popup starts closed.
GameObject* PopUpCard(GameObject* layer, const std::string& key, Vec2 size, GameObject*& holder) {
    holder = card::DimmedHolder(layer, key);
    holder->SetActive(false);
    return card::Card(holder, size);
}

void Title(GameObject* c, const std::string& key, float y) {
    card::KeyedLabel(c, "title", key, 68, card::kInk)
        ->Object()
        .Transform()
        .Place({0.5f, 0.0f}, {0, y}, {720, 90});
}

// The callers pass a width 160 less than their card's, which leaves 80 free on each side. The box
// is 110 high, room for about two lines at size 40.
engine::Text* Body(GameObject* c, const std::string& key, float y, float width) {
    engine::Text* body = card::KeyedLabel(c, "body", key, 40, card::kSoftInk);
    body->wrap = true;
    body->Object().Transform().Place({0.5f, 0.0f}, {0, y}, {width, 110});
    return body;
}

void BuildCashChestPopUp(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = nullptr;
    const Vec2 size{880, 1100};
    GameObject* c = PopUpCard(layer, qb::PopUpMargeGameCashChest::kKey, size, holder);
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameCashChest>();
    popUp->openOffer = [] { qb::PopUpMargeGameStore::OpenOffer(); };
    Title(c, "merge_cash_chest_title", 100);
    Picture(c, "chest", "sprites/merge/CashChest/0", {0.5f, 0.0f}, {0, 270}, {210, 210});
    Body(c, "merge_cash_chest_body", 440, 720);
    // What it may hold: each of the stage's kinds at levels 2, 4 and 5.
    engine::Image* inset =
        card::Shape(c, "contents", card::kInset, {0.5f, 0.0f}, {0, 660}, {760, 300}, 36);
    // The rows point at the popup's own lists, so pushing a picture here fills them in column
    // order, four to a list. Columns fall at -255, -85, 85 and 255, and rows at 55, 150 and 245
    // inside a panel 300 high.
    std::vector<engine::Image*>* rows[] = {&popUp->_images1, &popUp->_images2, &popUp->_images3};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 4; ++i)
            rows[r]->push_back(
                Picture(&inset->Object(), "image" + std::to_string(r + 1) + "_" + std::to_string(i),
                        "", {0.5f, 0.0f}, {(i - 1.5f) * 170, 55 + r * 95.0f}, {86, 86}));
    engine::Text* cost = nullptr;
    GameObject* grey = nullptr;
    // PricePill places from the card's middle while the pill beside it is placed from the top.
    // 1100 / 2 - 130 is 420 below the middle, or 970 from the top, the same height as size.y -
    // 130. Changing one offset alone puts the two buttons out of line.
    popUp->_openButton = PricePill(c, "openButton", {-170, size.y / 2 - 130}, {300, 110},
                                   "sprites/merge/Icons/cash", cost, grey);
    // Written once, from the popup's own constant and not from a second number, so the label
    // follows when Cost changes.
    cost->text = qb::WalletView::GetString(qb::PopUpMargeGameCashChest::Cost);
    engine::Button* later = card::Pill(c, "closeButton", {0.5f, 0.0f}, {170, size.y - 130},
                                       {300, 110}, card::kInset, card::kCardEdge);
    card::KeyedLabel(later->Object().Find("face"), "Label", "close", 44, card::kSoftInk)
        ->Object()
        .Transform()
        .Stretch(20, 0, 20, 0);
    popUp->AddCloseButton(later);
    popUps._popUps.push_back(popUp);
}

void BuildFreeGiftPopUp(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = nullptr;
    const Vec2 size{860, 900};
    GameObject* c = PopUpCard(layer, qb::PopUpMargeGameFreeGift::kKey, size, holder);
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameFreeGift>();
    Title(c, "merge_free_gift_title", 100);
    // On the plain card face: the colour the translucent sun makes there, drawn opaque.
    engine::Image* glow = card::Shape(c, "glow", Color::Lerp(card::kCard, card::kSun, 0.45f),
                                      {0.5f, 0.0f}, {0, 320}, {260, 260}, 130);
    Picture(&glow->Object(), "ticket", "sprites/merge/Icons/ticket", {0.5f, 0.5f}, {0, 0},
            {200, 200});
    Body(c, "merge_free_gift_body", 540, 700);
    engine::Button* ok = card::Pill(c, "freeGiftOkButton", {0.5f, 0.0f}, {0, size.y - 130},
                                    {380, 120}, card::kGreen, card::kGreenLip);
    card::KeyedLabel(ok->Object().Find("face"), "Label", "merge_free_gift_use", 48, Color::White())
        ->Object()
        .Transform()
        .Stretch(24, 0, 24, 0);
    // The use button doubles as the close button. No other button is put on this card, so it has
    // to stay registered for the player to have a way out.
    popUp->AddCloseButton(ok);
    popUps._popUps.push_back(popUp);
}

void BuildOfflineBonusPopUp(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = nullptr;
    const Vec2 size{880, 1120};
    GameObject* c = PopUpCard(layer, qb::PopUpMargeGameOfflineBonus::kKey, size, holder);
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameOfflineBonus>();
    Title(c, "merge_offline_title", 100);
    Body(c, "merge_offline_body", 200, 720);
    engine::Image* pill =
        card::Shape(c, "coinPill", card::kInset, {0.5f, 0.0f}, {0, 380}, {520, 130}, 65);
    Picture(&pill->Object(), "coin", "sprites/merge/Icons/coin", {0, 0.5f}, {75, 0}, {100, 100});
    popUp->_coinText = card::Label(&pill->Object(), "coinText", 64, card::kInk);
    popUp->_coinText->Object().Transform().Stretch(140, 0, 40, 0);
    // The time away over a fixed half hour.
    const float gauge = 640;
    card::Shape(c, "timeBack", card::kInset, {0.5f, 0.0f}, {0, 560}, {gauge, 44}, 22);
    engine::Image* fill = card::Shape(c, "timeFillImage", card::kSun, {0, 0.0f},
                                      {(size.x - gauge) / 2, 560}, {gauge, 44}, 22);
    // With the pivot on the left, the fill starts 120 from the card's edge, where the centred back
    // of 640 also begins. A change of width then moves the right end alone: at 320 it would run
    // from 120 to 440. With a centred pivot it would start outside the card.
    fill->Object().Transform().pivot = {0, 0.5f};
    popUp->_timeFillImage = fill;
    // The full width is handed over separately, so the measure of a full gauge is not lost when
    // the fill itself is narrowed.
    popUp->_timeFillWidth = gauge;
    popUp->_timeText = card::Label(c, "timeText", 38, card::kSoftInk);
    popUp->_timeText->Object().Transform().Place({0.5f, 0.0f}, {0, 620}, {600, 50});
    // Lies on the gauge at the same height, added after the fill so that it draws over it.
    popUp->_timeText2 = card::Label(c, "timeText2", 30, card::kInk);
    popUp->_timeText2->Object().Transform().Place({0.5f, 0.0f}, {0, 560}, {600, 40});
    popUp->_timeText2->Object().SetActive(false);

    engine::Button* twice = card::Pill(c, "rewardButton", {0.5f, 0.0f}, {0, 790}, {480, 130},
                                       card::kPink, card::kPinkLip);
    card::KeyedLabel(twice->Object().Find("face"), "Label", "merge_offline_double", 48,
                     Color::White())
        ->Object()
        .Transform()
        .Stretch(24, 0, 24, 0);
    // This button and the take button below go into the popup's own fields and are not registered
    // through AddCloseButton as on the other cards, so what a press does is left to the popup
    // component.
    popUp->_rewardButton = twice;
    engine::Button* take = card::Pill(c, "closeButton", {0.5f, 0.0f}, {0, 950}, {380, 110},
                                      card::kGreen, card::kGreenLip);
    card::KeyedLabel(take->Object().Find("face"), "Label", "merge_offline_take", 44, Color::White())
        ->Object()
        .Transform()
        .Stretch(24, 0, 24, 0);
    popUp->_closeButton = take;
    popUp->SetOfflineBonus(0, 0);  // shown empty until the controller fills it
    popUps._popUps.push_back(popUp);
}

}  // namespace

void GiftTicketCounter(GameObject* button, const std::string& name) {
    // The pill's middle is 30 inside the right edge and 4 below the top, so it sticks out 30 to
    // the right and 19 above the button.
    engine::Image* pill = card::Shape(button, name, card::kPink, {1, 0}, {-30, 4}, {120, 46}, 23);
    engine::Text* count = card::Label(&pill->Object(), "numText", 28, Color::White());
    count->Object().Transform().Stretch(8, 0, 8, 0);
    // The component sits on the button and is given the pill as _shown. If it sat on the pill,
    // hiding the pill would switch off the part that has to bring it back.
    auto* counter = button->AddComponent<qb::GiftTicketImage>();
    counter->_numText = count;
    counter->_shown = &pill->Object();
}

qb::PopUpMargeGameStore* MergeStorePopups(GameObject* layer, qb::MergePopUpManager& popUps) {
    qb::PopUpMargeGameStore* store = nullptr;
    // Sets store, which the next two calls dereference, so it has to stay first.
    BuildStore(layer, popUps, store);
    BuildOfferTab(*store);
    MergeBoostPopups(layer, popUps, *store);
    BuildCashChestPopUp(layer, popUps);
    BuildFreeGiftPopUp(layer, popUps);
    BuildOfflineBonusPopUp(layer, popUps);
    // The layer lives from the stage scene's start: a run without the merge mode counts here.
    layer->AddComponent<qb::MargeGameOfflineBonus>();
    // Comes after the pushes above, so the list already holds the popups built here.
    // MergeWorkerPopups does the same after adding its own.
    popUps.AddPopup();
    return store;
}

}  // namespace app
