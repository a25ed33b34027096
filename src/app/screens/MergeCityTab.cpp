/*
 * Fills the merge store's city page with one row per building and hands the rows to a
 * qb::MargeGameCityShop. MergeCityTab finds the store in the popup manager's list, so the store
 * must be registered before it runs; it returns null when there is no store, no city page or the
 * city is switched off. Row builds a building's card and stores its texts, pips and button in a
 * MergeGameCityItem, and the bank's row trades its one message for two payout lines. Levels and
 * prices are not read here.
 */
#include "app/screens/MergeCityTab.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "merge/MergePopUpManager.h"
#include "merge/city/MargeGameCityShop.h"
#include "merge/city/MergeGameCityBankInfo.h"
#include "merge/city/MergeGameCityItem.h"
#include "merge/city/ModelMergeGameCity.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/store/PopUpMargeGameStore.h"
#include "ui/CardParts.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace card = qb::card;

constexpr float kRowHeight = 178;
// Rows start every 192, so the five listed end at 4 x 192 + 178 = 946; the holder they stand in
// does not scroll.
constexpr float kRowGap = 14;
constexpr Vec2 kBuy{230, 104};

struct Building {
    const char* name;  // the row object's name
    const char* key;   // the building's keyed name
    const char* icon;
};
// Indexed by city kind, so the order matters: Row compares the index with MergeCityKind::Bank.
// Fewer entries than KindCount would still compile and leave null pointers behind.
constexpr Building kBuildings[qb::ModelMergeGameCity::KindCount] = {
    {"city_Automation", "merge_city_automation", "sprites/merge/Worker/work"},
    {"city_CityHall", "merge_city_cityhall", "sprites/merge/Castle/0"},
    {"city_Warehouse", "merge_city_warehouse", "sprites/merge/Box/plain"},
    {"city_Bank", "merge_city_bank", "sprites/merge/Icons/coin"},
    {"city_Marketing", "merge_city_marketing", "sprites/merge/Icons/ticket"},
};

using qb::card::Picture;

// One line of the bank's payouts: its caption ("now", "next"), then the merge coins' chance and
// amount and the merge cash's, each behind its icon.
qb::MergeGameCityBankInfo::Line BankLine(GameObject* parent, const std::string& name,
                                         const std::string& captionKey, float left, float y) {
    GameObject* line = parent->CreateChild(name);
    line->Transform().Place({0, 0}, {left + 210, y}, {420, 32});
    // Longer words and amounts shrink to their box rather than run into the next.
    auto fit = [](engine::Text* text, float x, float width) {
        // `x` is the box's left edge within the line; half the width turns it into a centre. The
        // coin text thus fills 140 to 286 and the cash text 326 to 420, the end of the line.
        text->alignH = engine::TextAlignH::Left;
        text->wrap = false;
        text->autoSize = true;
        text->minSize = 16;
        text->Object().Transform().Place({0, 0.5f}, {x + width / 2, 0}, {width, 32});
        return text;
    };
    fit(card::KeyedLabel(line, "caption", captionKey, 24, card::kInk), 0, 100);
    Picture(line, "coinIcon", "sprites/merge/Icons/coin", {0, 0.5f}, {120, 0}, {30, 30});
    engine::Text* coin = fit(card::Label(line, "coinText", 24, card::kSoftInk, false), 140, 146);
    Picture(line, "cashIcon", "sprites/merge/Icons/cash", {0, 0.5f}, {306, 0}, {30, 30});
    engine::Text* cash = fit(card::Label(line, "cashText", 24, card::kSoftInk, false), 326, 94);
    return {coin, cash};
}

// The bank's row reads its payouts now and at the next level on two lines instead of the
// one-line message.
void BankBody(qb::MergeGameCityItem& item, float left) {
    GameObject* row = &item.Object();
    auto* info = row->AddComponent<qb::MergeGameCityBankInfo>();
    info->now = BankLine(row, "bankNow", "merge_city_bank_now", left, 77);
    info->next = BankLine(row, "bankNext", "merge_city_bank_next", left, 109);
    info->_nextObj = row->Find("bankNext");
    // Hidden rather than removed, so item._bodyText still points at a label that can be written
    // to. Row has to set it before calling here, or the message would stay visible among the
    // payout lines.
    if (item._bodyText)
        item._bodyText->Object().SetActive(false);
}

qb::MergeGameCityItem* Row(GameObject* page, int index, float width) {
    const Building& b = kBuildings[index];
    // Placed by its centre, measured from the page's top: index 2 gets 2 x 192 + 89 = 473 and
    // covers 384 to 562.
    engine::Image* back =
        card::Shape(page, b.name, Color::White(), {0.5f, 0.0f},
                    {0, index * (kRowHeight + kRowGap) + kRowHeight / 2}, {width, kRowHeight}, 32);
    GameObject* row = &back->Object();
    auto* item = row->AddComponent<qb::MergeGameCityItem>();
    item->localizeKey = b.key;

    engine::Image* disc =
        card::Shape(row, "iconBack", card::kInset, {0, 0.5f}, {84, 0}, {128, 128}, 64);
    Picture(&disc->Object(), "icon", b.icon, {0.5f, 0.5f}, {0, 0}, {96, 96});

    const float textLeft = 166;
    // For a width of 860 this is 424: the 40 is the pill's margin of 22 at the right plus 18
    // between text and pill. The bank's lines are 420 wide, so a narrower row would push them
    // under the pill.
    const float textWidth = width - textLeft - kBuy.x - 40;
    engine::Text* title = card::Label(row, "titleText", 40, card::kInk);
    title->Object().Transform().Place({0, 0}, {textLeft + textWidth * 0.28f, 38},
                                      {textWidth * 0.56f, 48});
    title->alignH = engine::TextAlignH::Left;
    engine::Text* level = card::Label(row, "levelText", 30, card::kSoftInk);
    level->Object().Transform().Place({0, 0}, {textLeft + textWidth * 0.8f, 40},
                                      {textWidth * 0.38f, 40});
    level->alignH = engine::TextAlignH::Right;
    engine::Text* body = card::Label(row, "bodyText", 28, card::kSoftInk, false);
    body->Object().Transform().Place({0, 0}, {textLeft + textWidth / 2, 90}, {textWidth, 40});
    body->alignH = engine::TextAlignH::Left;
    item->_titleText = title;
    item->_levelText = level;
    item->_bodyText = body;
    if (index == static_cast<int>(qb::MergeCityKind::Bank))
        BankBody(*item, textLeft);

    // Twenty pips, one per level.
    const float pipGap = textWidth / qb::ModelMergeGameCity::MaxLv;
    // With 20 levels the step is 424 / 20 = 21.2 and a pip is 15.2 wide. The back stays visible
    // while the coloured pip over it starts hidden; lvImages is filled in level order, so entry k
    // belongs to level k + 1.
    for (int k = 0; k < qb::ModelMergeGameCity::MaxLv; ++k) {
        const Vec2 at{textLeft + pipGap * (k + 0.5f), 140};
        card::Shape(row, "pipBack_" + std::to_string(k), card::kInset, {0, 0}, at, {pipGap - 6, 18},
                    9);
        engine::Image* pip = card::Shape(row, "pip_" + std::to_string(k), card::kSun, {0, 0}, at,
                                         {pipGap - 6, 18}, 9);
        pip->Object().SetActive(false);
        item->lvImages.push_back(pip);
    }

    engine::Button* buy = card::Pill(row, "buyButton", {1, 0.5f}, {-kBuy.x / 2 - 22, 0}, kBuy,
                                     card::kGreen, card::kGreenLip);
    GameObject* face = buy->Object().Find("face");
    GameObject* host = face ? face : &buy->Object();
    Picture(host, "coin", "sprites/merge/Icons/coin", {0, 0.5f}, {44, 0}, {52, 52});
    engine::Text* cost = card::Label(host, "costText", 36, Color::White());
    cost->Object().Transform().Stretch(76, 0, 18, 0);
    engine::Text* max = card::Label(host, "maxText", 32, Color::White());
    max->Object().Transform().Stretch(18, 0, 18, 0);
    max->Object().SetActive(false);
    // The grey cover over the price while it cannot be bought.
    engine::Image* gray =
        card::Shape(&buy->Object(), "grayImage", Color::Hex(0xB8ABA0, 0.78f), {0.5f, 0.5f}, {0, -5},
                    {kBuy.x, kBuy.y - 10}, (kBuy.y - 10) / 2);
    // At 94 high and raised by 5, the cover spans the pill's top 94 and leaves the bottom 10 in
    // view.
    gray->Object().SetActive(false);
    item->_costText = cost;
    item->_maxText = max;
    item->_grayImage = &gray->Object();
    item->_button = buy;
    return item;
}

}  // namespace

qb::MargeGameCityShop* MergeCityTab(qb::MergePopUpManager& popUps) {
    qb::PopUpMargeGameStore* store = nullptr;
    // The loop has no break, so with several stores in the list the last one counts.
    for (qb::PopUpBase* p : popUps._popUps)
        if (auto* s = dynamic_cast<qb::PopUpMargeGameStore*>(p))
            store = s;
    if (!store) {
        engine::Log::Error("MergeCityTab: no merge store among the merge popups; no city tab");
        return nullptr;
    }
    GameObject* page = store->TabContent(qb::PopUpMargeGameStore::City);
    if (!page) {
        engine::Log::Error("MergeCityTab: the merge store has no city page");
        return nullptr;
    }
    // A switched-off city is a normal case and gives null without a log line. The checks come
    // before the holder is created, so a null result leaves the page untouched.
    if (!qb::MergeGameConstant::MergeCityEnable())
        return nullptr;
    GameObject* holder = page->CreateChild("MargeGameCityShop");
    holder->Transform().Stretch();
    auto* shop = holder->AddComponent<qb::MargeGameCityShop>();
    const float width = 860;
    // Row i lands at position i of _contentsList, which keeps list position and city kind equal.
    for (int i = 0; i < qb::ModelMergeGameCity::KindCount; ++i)
        shop->_contentsList.push_back(Row(holder, i, width));
    return shop;
}

}  // namespace app
