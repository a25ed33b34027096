#include "app/screens/MergeExpertTab.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/LocalizedLabel.h"
#include "merge/experts/MargeGameExpertShop.h"
#include "merge/experts/MergeGameExpertGachaItem.h"
#include "ui/CardParts.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace card = qb::card;

constexpr float kRowGap = 18;
constexpr float kMargin = 14;
constexpr Vec2 kPrice{250, 104};

using qb::card::Picture;

// One draw row: a white card, as the store's other rows, with the rarity's badge of portraits,
// its title and body on the left, the price pill on the right with a grey cover while the player
// cannot pay.
qb::MergeGameExpertGachaItem* Row(GameObject* page, const std::string& name, int row, Color badge,
                                  const std::string& portrait, bool ad) {
    // Four rows share the page's height.
    const Vec2 pageSize = page->Transform().Size();
    const float width = pageSize.x;
    const float rowHeight = std::min(236.0f, (pageSize.y - 2 * kMargin - 3 * kRowGap) / 4);
    const float y = kMargin + row * (rowHeight + kRowGap) + rowHeight / 2;
    engine::Image* back =
        card::Shape(page, name, Color::White(), {0.5f, 0.0f}, {0, y}, {width, rowHeight}, 36);
    GameObject* o = &back->Object();
    o->SetActive(false);  // the item's fields are set before it wakes
    auto* item = o->AddComponent<qb::MergeGameExpertGachaItem>();

    const float r = std::min(170.0f, rowHeight - 40);
    engine::Image* ring = card::Shape(o, "badge", badge, {0, 0.5f}, {120, 0}, {r, r}, r / 2);
    card::Shape(&ring->Object(), "inner", card::kCard, {0.5f, 0.5f}, {0, 0}, {r - 24, r - 24},
                r / 2 - 12);
    Picture(&ring->Object(), "portrait", portrait, {0.5f, 0.5f}, {0, 0}, {r - 30, r - 30});

    item->_titleText = card::Label(o, "titleText", 48, card::kInk);
    item->_titleText->alignH = engine::TextAlignH::Left;
    item->_titleText->Object().Transform().Place({0, 0.5f}, {225 + 185, -44}, {370, 60});
    item->_bodyText = card::Label(o, "bodyText", 30, card::kSoftInk, false);
    item->_bodyText->alignH = engine::TextAlignH::Left;
    item->_bodyText->wrap = true;
    item->_bodyText->Object().Transform().Place({0, 0.5f}, {225 + 185, 36}, {370, 90});

    const Color face = ad ? card::kPink : card::kGreen;
    const Color lip = ad ? card::kPinkLip : card::kGreenLip;
    engine::Button* buy =
        card::Pill(o, "button", {1, 0.5f}, {-40 - kPrice.x / 2, 0}, kPrice, face, lip);
    item->_button = buy;
    GameObject* buyFace = buy->Object().Find("face");
    if (ad) {
        Picture(buyFace, "adImage", "sprites/merge/Box/ad", {0, 0.5f}, {52, 0}, {70, 70});
        engine::Text* word = card::KeyedLabel(buyFace, "watch", "merge_watch", 40, Color::White());
        word->Object().Transform().Stretch(92, 0, 18, 0);
    } else {
        Picture(buyFace, "coin", "sprites/merge/Icons/coin", {0, 0.5f}, {44, 0}, {58, 58});
        item->_costText = card::Label(buyFace, "costText", 40, Color::White());
        item->_costText->Object().Transform().Stretch(78, 0, 16, 0);
    }
    // The cover greys the pill and still lets the press through to it: the wallet refuses. A
    // price shows through it; the free draw's cover is solid, as it carries its own countdown.
    const Color cover = ad ? Color::Hex(0xD9D0C6) : Color::Hex(0xB9B0A6, 0.72f);
    engine::Image* gray =
        card::Shape(&buy->Object(), "grayImage", cover, {0.5f, 0.5f}, {0, 0}, kPrice, kPrice.y / 2);
    item->_grayImage = &gray->Object();
    gray->Object().SetActive(false);
    return item;
}

}  // namespace

qb::MargeGameExpertShop* MergeExpertTab(GameObject* page) {
    if (!page)
        return nullptr;
    GameObject* root = page->CreateChild("MargeGameExpertShop");
    root->Transform().Stretch();
    root->SetActive(false);
    auto* shop = root->AddComponent<qb::MargeGameExpertShop>();

    const Color colors[] = {Color::Hex(0x6FB3E6), Color::Hex(0xB485E4), Color::Hex(0xF2A93B)};
    const char* portraits[] = {"sprites/merge/Expert/baker", "sprites/merge/Expert/captain",
                               "sprites/merge/Expert/queen"};
    const char* names[] = {"gacha_common", "gacha_rare", "gacha_epic"};
    for (int i = 0; i < 3; ++i)
        shop->_contentsList[static_cast<std::size_t>(i)] =
            Row(root, names[i], i, colors[i], portraits[i], false);

    qb::MergeGameExpertGachaItem* ad =
        Row(root, "adCashButton", 3, card::kPink, "sprites/merge/Expert/postman", true);
    qb::LocalizedLabel::Keyed(*ad->_titleText, "merge_expert_free_title");
    qb::LocalizedLabel::Keyed(*ad->_bodyText, "merge_expert_free_body");
    ad->_titleText = nullptr;  // keyed above, not by rarity
    ad->_bodyText = nullptr;
    shop->adCashButton = ad;
    GameObject* buy = ad->_button ? &ad->_button->Object() : nullptr;
    shop->adImage = buy ? buy->FindDeep("adImage") : nullptr;
    shop->adGrayImage = ad->_grayImage;
    // While the day's draw is used, the cover carries the time to the next midnight.
    if (ad->_grayImage) {
        shop->adTimeText = card::Label(ad->_grayImage, "adTimeText", 40, card::kInk);
        shop->adTimeText->Object().Transform().Stretch(14, 0, 14, 0);
    }
    ad->_grayImage = nullptr;  // the shop drives the ad cover itself

    engine::Image* done =
        card::Shape(root, "completeObj", card::kSun.WithAlpha(0.35f), {0.5f, 0.0f}, {0, 420},
                    {root->Transform().Size().x, 260}, 40);
    Picture(&done->Object(), "crown", "sprites/merge/Expert/queen", {0.5f, 0.5f}, {-300, 0},
            {190, 190});
    engine::Text* all =
        card::KeyedLabel(&done->Object(), "text", "merge_expert_all", 44, card::kInk);
    all->wrap = true;
    all->Object().Transform().Place({0.5f, 0.5f}, {90, 0}, {520, 200});
    shop->_completeObj = &done->Object();
    done->Object().SetActive(false);

    root->SetActive(true);
    return shop;
}

}  // namespace app
