/*
 * Builds two pieces of the merge game's boost interface out of card parts and wires them to the qb
 * components behind them. The boost tab gets a scrolling column and two templates, one that makes
 * a row and one that makes a sparkle; the coin boost's popup is built whole on a hidden holder,
 * then added to the popup manager's list. PricePill makes the price buttons for both. The code
 * here lays out objects and fills component fields, so the store's boost page has to exist
 * beforehand.
 */
#include "app/screens/MergeBoostPopups.h"

#include "app/screens/MergeStorePopups.h"

#include <string>

#include "economy/WalletView.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "merge/MergePopUpManager.h"
#include "merge/boosts/MergeGameBoostStore.h"
#include "merge/boosts/PopUpMargeGameBoostCoin.h"
#include "merge/store/PopUpMargeGameStore.h"
#include "ui/CardParts.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace card = qb::card;

constexpr Color kRow = Color::White();
constexpr Color kGrey = Color::Hex(0xB9ADA2, 0.85f);
constexpr Vec2 kRowSize{880, 156};

using qb::card::Picture;

// A price pill: a coloured pill with an icon and an amount, and a grey cover over it while
// the price is out of reach. Returns the button; `amount` and `grey` are filled.
engine::Button* PricePill(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 at,
                          Vec2 size, const std::string& icon, engine::Text*& amount,
                          GameObject*& grey) {
    engine::Button* pill =
        card::Pill(parent, name, anchor, at, size, card::kGreen, card::kGreenLip);
    GameObject* face = pill->Object().Find("face");
    // Icon and amount scale with the pill's height: at 100 the icon is 62 wide and centred at 53,
    // so it ends at 84 and the amount's box starts at 90.
    Picture(face, "icon", icon, {0, 0.5f}, {size.y * 0.45f + 8, 0},
            {size.y * 0.62f, size.y * 0.62f});
    amount = card::Label(face, "amount", 44, Color::White());
    amount->Object().Transform().Stretch(size.y * 0.9f, 0, 18, 0);
    engine::Image* cover =
        card::Shape(&pill->Object(), "buttonGray", kGrey, {0.5f, 0.5f}, {0, 0}, size, size.y / 2);
    // Taps pass through the cover to the button, so a greyed pill still gets presses and the price
    // has to be checked when one arrives.
    cover->raycastTarget = false;
    grey = &cover->Object();
    grey->SetActive(false);
    return pill;
}

// Builds one row and returns its component with the fields filled in; icon, kind, text and cost
// get no content here. The column controls its children's heights, so the row's height there
// follows element->preferredHeight, and the component holds that element together with the full
// size to start from.
qb::MergeGameBoostContents* BoostRow(GameObject* parent) {
    GameObject* row = parent->CreateChild("boostRow");
    row->Transform().sizeDelta = kRowSize;
    auto* element = row->AddComponent<engine::LayoutElement>();
    element->preferredHeight = kRowSize.y;
    element->preferredWidth = kRowSize.x;
    auto* contents = row->AddComponent<qb::MergeGameBoostContents>();
    contents->rect = element;
    contents->baseSize = kRowSize;
    // The rows stand on the store's plain inset page, so their shadow is drawn in the colour
    // the faint ink makes there: an opaque fill instead of a blend of the whole row.
    card::Shape(row, "shadow", Color::Lerp(card::kInset, card::kInk, 0.08f), {0.5f, 0.5f}, {0, 5},
                kRowSize - Vec2{0, 14}, 36);
    // Fourteen less than the row leaves 7 free above and below, and the shadow, lowered by 5,
    // still ends inside the row instead of under the next one.
    engine::Image* back =
        card::Shape(row, "back", kRow, {0.5f, 0.5f}, {0, 0}, kRowSize - Vec2{0, 14}, 36);
    GameObject* b = &back->Object();
    engine::Image* disc =
        card::Shape(b, "iconBack", card::kInset, {0, 0.5f}, {80, 0}, {118, 118}, 59);
    contents->_iconImage =
        Picture(&disc->Object(), "iconImage", "", {0.5f, 0.5f}, {0, 0}, {96, 96});
    contents->_kindImage = Picture(&disc->Object(), "kindImage", "", {1, 1}, {-6, -6}, {46, 46});
    engine::Text* body = card::Label(b, "bodyText", 34, card::kInk);
    body->wrap = true;
    body->alignH = engine::TextAlignH::Left;
    body->Object().Transform().Place({0, 0.5f}, {160 + 215, 0}, {430, 124});
    contents->_bodyText = body;
    GameObject* grey = nullptr;
    contents->_button = PricePill(b, "button", {1, 0.5f}, {-128, 0}, {220, 100},
                                  "sprites/merge/Icons/coin", contents->_costText, grey);
    contents->_buttonGray = grey;
    return contents;
}

void BuildBoostTab(qb::PopUpMargeGameStore& store) {
    GameObject* page = store.TabContent(qb::PopUpMargeGameStore::Boost);
    // Without a boost page the tab is skipped quietly; MergeBoostPopups still goes on to the coin
    // popup.
    if (!page)
        return;
    auto* tab = page->AddComponent<qb::MergeGameBoostStore>();
    const Vec2 size{888, 988};
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView(page, "boostList", size, true);
    scroll->Object().Transform().Stretch();
    GameObject* content = scroll->Object().FindDeep("Content");
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 6;
    column->childControlHeight = true;
    column->childAlignment = engine::ChildAlignment::UpperCenter;
    column->padding.top = 4;
    column->padding.bottom = 12;
    auto* fit = content->AddComponent<engine::ContentSizeFitter>();
    // The fitter makes the content as tall as its rows, which is what gives the scroll view
    // something to scroll: six rows need 4 + 6 x 156 + 5 x 6 + 12 = 982, seven need 1144.
    fit->verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    tab->_parent = content;
    // Captures nothing, so the tab may call it long after this function has returned.
    tab->rowTemplate = [](GameObject* parent) { return BoostRow(parent); };

    engine::Text* done =
        card::KeyedLabel(page, "completeText", "merge_boost_all_bought", 44, card::kSoftInk);
    done->wrap = true;
    done->Object().Transform().Place({0.5f, 0.5f}, {0, 0}, {700, 200});
    done->Object().SetActive(false);
    tab->_completeTextObj = &done->Object();

    // A golden sparkle over the tab when a boost is bought.
    GameObject* effects = page->CreateChild("boostEffect");
    effects->Transform().Stretch();
    tab->_boostParent = effects;
    tab->effectTemplate = [](GameObject* parent) {
        // Earlier sparkles are hidden rather than destroyed, so only the newest shows and the old
        // ones stay as children.
        for (GameObject* old : parent->Children())
            old->SetActive(false);
        engine::Image* star =
            Picture(parent, "sparkle", "sprites/merge/Icons/exp", {0.5f, 0.5f}, {0, 0}, {220, 220});
        auto* anim = star->Object().AddComponent<engine::Animator>();
        anim->AddState("pop", engine::AnimationClip::Pop(0.35f, 1.3f));
        anim->SetDefaultState("pop");
    };
}

void BuildCoinBoostPopUp(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = card::DimmedHolder(layer, qb::PopUpMargeGameBoostCoin::kKey);
    holder->SetActive(false);
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameBoostCoin>();
    popUp->openOffer = [] { qb::PopUpMargeGameStore::OpenOffer(); };
    // Tall enough for the ticket's row under the two pay buttons and the close pill under it.
    const Vec2 cardSize{880, 1200};
    // Centres down the card: title 100, glow 290, body 470, time 590, pay buttons 760, ticket
    // button 890, close pill 1080. Moving one means checking its neighbours' heights.
    GameObject* c = card::Card(holder, cardSize);
    card::KeyedLabel(c, "title", "merge_coin_boost_title", 70, card::kInk)
        ->Object()
        .Transform()
        .Place({0.5f, 0.0f}, {0, 100}, {700, 90});
    // On the plain card face: the colour the translucent sun makes there, drawn opaque.
    engine::Image* glow = card::Shape(c, "glow", Color::Lerp(card::kCard, card::kSun, 0.45f),
                                      {0.5f, 0.0f}, {0, 290}, {230, 230}, 115);
    Picture(&glow->Object(), "coin", "sprites/merge/Icons/coin", {0.5f, 0.5f}, {0, 0}, {170, 170});
    engine::Text* body = card::KeyedLabel(c, "body", "merge_coin_boost_body", 42, card::kSoftInk);
    body->wrap = true;
    body->Object().Transform().Place({0.5f, 0.0f}, {0, 470}, {720, 110});

    // While it runs: the time left over a gauge. Otherwise: how long one activation lasts.
    GameObject* active = c->CreateChild("activeObj");
    active->Transform().Place({0.5f, 0.0f}, {0, 590}, {720, 110});
    const float gaugeWidth = 640;
    card::Shape(active, "gaugeBack", card::kInset, {0.5f, 0.5f}, {0, 22}, {gaugeWidth, 36}, 18);
    engine::Image* fill = card::Shape(active, "timeGage", card::kSun, {0, 0.5f},
                                      {(720 - gaugeWidth) / 2, 22}, {gaugeWidth, 36}, 18);
    // With the pivot on the left, x = 40 is the fill's left edge, level with the gauge's back, and
    // narrowing the fill moves only its right end: a width of 320 would cover 40 to 360.
    fill->Object().Transform().pivot = {0, 0.5f};
    popUp->_timeGage = fill;
    popUp->_timeGageWidth = gaugeWidth;
    engine::Text* left = card::Label(active, "timeText", 44, card::kInk);
    left->Object().Transform().Place({0.5f, 0.5f}, {0, -30}, {600, 56});
    popUp->_timeText = left;
    popUp->_activeObj = active;
    // Shares the box of activeObj, so one of them has to be hidden while the other shows. Neither
    // is hidden here; the popup gets both.
    GameObject* idle = c->CreateChild("nonActiveObj");
    idle->Transform().Place({0.5f, 0.0f}, {0, 590}, {720, 110});
    engine::Text* length = card::Label(idle, "boostTimeText", 44, card::kInk);
    length->Object().Transform().Stretch();
    popUp->_boostTimeText = length;
    popUp->_nonActiveObj = idle;

    // The three ways to start it.
    const Vec2 pill{300, 112};
    // Centres 170 to either side and widths of 300 leave a gap of 40 between the two buttons and
    // line their outer edges up with the 640 wide gauge.
    engine::Button* ad =
        card::Pill(c, "boostButton", {0.5f, 0.0f}, {-170, 760}, pill, card::kPink, card::kPinkLip);
    card::KeyedLabel(ad->Object().Find("face"), "Label", "merge_watch", 46, Color::White())
        ->Object()
        .Transform()
        .Stretch(24, 0, 24, 0);
    popUp->_boostButton = ad;
    engine::Text* cash = nullptr;
    GameObject* cashGrey = nullptr;
    popUp->_boostCashButton = PricePill(c, "boostCashButton", {0.5f, 0.0f}, {170, 760}, pill,
                                        "sprites/merge/Icons/cash", cash, cashGrey);
    // Written once from cashNum as it stands now; changing that field later does not touch this
    // label by itself.
    cash->text = qb::WalletView::GetString(popUp->cashNum);
    engine::Text* ticket = nullptr;
    GameObject* ticketGrey = nullptr;
    popUp->_giftTicketBoostButton =
        PricePill(c, "giftTicketBoostButton", {0.5f, 0.0f}, {0, 890}, {340, 104},
                  "sprites/merge/Icons/ticket", ticket, ticketGrey);
    ticket->text = qb::WalletView::GetString(1);
    GiftTicketCounter(&popUp->_giftTicketBoostButton->Object(), "boostTicketsLeft");
    popUp->_giftTicketBoostButton->Object().SetActive(false);
    popUp->AddCloseButton(card::ClosePill(c, "closeButton", cardSize.y - 120));
    // Listed last, once its fields are set, so code that walks _popUps does not meet a half-built
    // popup.
    popUps._popUps.push_back(popUp);
}

}  // namespace

void MergeBoostPopups(GameObject* layer, qb::MergePopUpManager& popUps,
                      qb::PopUpMargeGameStore& store) {
    BuildBoostTab(store);
    BuildCoinBoostPopUp(layer, popUps);
}

}  // namespace app
