/*
 * Builds the room screen in code and hands its parts to a RoomManager. Each RoomArt set becomes a
 * hidden object whose bought pieces go into `_roomItems` and whose decorations go into
 * `_visibles`. The manager's object stays inactive while its pointers are filled in and is
 * activated last, so its start-up code finds them ready. From then on levels, prices and taps are
 * the manager's work.
 */
#include "drawing/extras/RoomPanel.h"

#include <string>

#include "drawing/extras/ExtrasUi.h"
#include "drawing/extras/RoomArt.h"
#include "drawing/extras/RoomManager.h"
#include "drawing/extras/RoomSetItems.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace qb {
namespace {

constexpr engine::Vec2 kCardSize{980, 1540};
constexpr float kRoomTop = 205;
// Measured up from the card's bottom edge: on the 1540 high card the row is centred at 1440, below
// the room's end at 205 + 1100 = 1305.
constexpr float kButtonRowY = -100;
constexpr engine::Vec2 kBuySize{340, 130};
constexpr float kBuyX = 30;  // clear of the coin balance on the left and the ad offer on the right

// Positions the image by its centre from the parent's top left corner, the way RoomArt lists its
// pieces; callers that need another anchor call Place() again. Raycasts are off so that a picture
// on a button does not take its taps.
engine::Image* Picture(engine::GameObject* parent, const std::string& name,
                       const std::string& sprite, engine::Vec2 centre, engine::Vec2 size) {
    engine::Image* image =
        engine::UiFactory::CreateImage(parent, name, engine::Color::White(), sprite, size);
    image->Object().Transform().Place({0, 0}, centre, size);
    image->raycastTarget = false;
    return image;
}

RoomSetItems* BuildSet(engine::GameObject* room, const RoomArt::Set& art) {
    engine::GameObject* object = room->CreateChild("room_" + art.name);
    object->Transform().Stretch();
    auto* set = object->AddComponent<RoomSetItems>();
    const std::string folder = "sprites/room/" + art.name + "/";
    // Created before the pieces, which follow in their listed back-to-front order, so the room is
    // stacked as authored.
    Picture(object, "background", folder + "background", RoomArt::kRoomSize * 0.5f,
            RoomArt::kRoomSize);
    for (const RoomArt::Piece& piece : art.pieces) {
        engine::GameObject* item =
            &Picture(object, piece.sprite, folder + piece.sprite, piece.centre, piece.size)
                 ->Object();
        // Decorations get a level range and no burst point, since bursts are raised for bought
        // items.
        if (piece.purchase < 0) {
            set->_visibles.push_back({piece.startLevel, piece.endLevel, item});
            continue;
        }
        // The burst comes from the top of the new piece, where it reads as a pop.
        engine::GameObject* cracker = item->CreateChild(RoomManager::kCrackerPos);
        cracker->Transform().Place({0.5f, 0.0f}, {0, 20}, {10, 10});
        // Pieces are listed by depth, not by purchase, so the vector grows as needed. In "living"
        // the curtain (purchase 7) comes first and makes it 8 long, then the clock (11) makes it
        // 12; skipped slots stay null until their piece is reached.
        if (static_cast<int>(set->_roomItems.size()) <= piece.purchase)
            set->_roomItems.resize(piece.purchase + 1, nullptr);
        set->_roomItems[piece.purchase] = item;
    }
    // Stays hidden until RoomManager::Open() activates the chosen set.
    object->SetActive(false);
    return set;
}

engine::ParticleBurst* BuildBurst(engine::GameObject* card) {
    engine::GameObject* object = card->CreateChild("newItemEff");
    object->Transform().Place({0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* burst = object->AddComponent<engine::ParticleBurst>();
    burst->palette = {ExtrasUi::kSun, ExtrasUi::kCoral, ExtrasUi::kSky, ExtrasUi::kMint};
    burst->shapes = {engine::ParticleShape::Confetti, engine::ParticleShape::Circle};
    burst->speedMin = 300;
    burst->speedMax = 700;
    return burst;
}

// "Buy" on the left of the pill, then the coin and the price, all on the face above the lip.
engine::Button* BuildBuyButton(engine::GameObject* card) {
    engine::Button* buy = ExtrasUi::KeyedPill(card, "buyBtn", "room_buy", ExtrasUi::kSun,
                                              {0.5f, 1.0f}, {kBuyX, kButtonRowY}, kBuySize, 46);
    // For a height of 130 this is -7.8, which lifts the contents that far above the pill's middle.
    const float faceCentre = -kBuySize.y * 0.06f;  // the lip takes the bottom eighth
    engine::Text* label = ExtrasUi::PillLabel(buy);
    // Label, coin and price are placed by centre and width and have to fit side by side in the 340
    // wide pill: 15 to 145, 149 to 207 and 227 to 327. Changing one means checking the others.
    label->Object().Transform().Place({0, 0.5f}, {80, faceCentre}, {130, 90});
    label->autoSize = true;
    label->minSize = 28;
    engine::Image* coin =
        Picture(&buy->Object(), "buyCoinIcon", "sprites/drawing/coin", {0, 0}, {58, 58});
    coin->Object().Transform().Place({0, 0.5f}, {178, faceCentre}, {58, 58});
    coin->preserveAspect = true;
    engine::Text* price = ExtrasUi::Label(&buy->Object(), "needCoinText", "", 46, ExtrasUi::kInk);
    price->Object().Transform().Place({0, 0.5f}, {277, faceCentre}, {100, 90});
    price->alignH = engine::TextAlignH::Left;
    price->autoSize = true;
    price->minSize = 28;
    // A complete room has nothing left to price: the pill says so instead.
    engine::Text* done = ExtrasUi::KeyedLabel(&buy->Object(), "roomCompleteText", "room_complete",
                                              44, ExtrasUi::kInk);
    // The bottom margin, 130 * 0.12 = 15.6, keeps the words off the lip.
    done->Object().Transform().Stretch(24, 0, 24, kBuySize.y * 0.12f);
    done->autoSize = true;
    done->minSize = 28;
    // SetBuyBtnState() later shows either these words or the price parts, depending on whether an
    // item is left.
    done->Object().SetActive(false);
    return buy;
}

void BuildControls(engine::GameObject* card, RoomManager* room) {
    engine::Image* coinIcon = Picture(card, "coinIcon", "sprites/drawing/coin", {90, 0}, {80, 80});
    coinIcon->Object().Transform().Place({0, 1}, {90, kButtonRowY}, {80, 80});
    room->_roomTotalCoin = ExtrasUi::Label(card, "roomTotalCoin", "0", 56, ExtrasUi::kInk);
    room->_roomTotalCoin->Object().Transform().Place({0, 1}, {240, kButtonRowY}, {180, 90});
    room->_roomTotalCoin->autoSize = true;  // a large balance shrinks rather than meet the pill
    room->_roomTotalCoin->minSize = 30;

    room->_buyBtn = BuildBuyButton(card);
    engine::GameObject& buy = room->_buyBtn->Object();
    // These lookups go by name, so the names must stay in step with those given in
    // BuildBuyButton().
    room->_needCoinText = buy.FindDeep("needCoinText")->GetComponent<engine::Text>();
    room->_priceParts = {buy.Find("Label"), buy.Find("buyCoinIcon"),
                         &room->_needCoinText->Object()};
    room->_roomCompleteText = buy.Find("roomCompleteText");
    auto* anim = room->_buyBtn->Object().AddComponent<engine::Animator>();
    // SetBuyBtnState() asks for "Normal" by name and skips the resting pose if no such state
    // exists, so a rename has to be made in both places.
    anim->AddState("Normal", engine::AnimationClip::Pulse(0.0f, 1.0f));
    anim->AddState("Beckon", engine::AnimationClip::Pulse(0.06f, 0.9f));
    anim->SetDefaultState("Beckon");
    room->_buyBtnAnim = anim;

    room->_rewardBtn = ExtrasUi::KeyedPill(card, "rewardBtn", "free", ExtrasUi::kMint, {1.0f, 1.0f},
                                           {-150, kButtonRowY}, {220, 130}, 52);
}

}  // namespace

RoomManager* RoomPanel::Build(engine::GameObject* buttonSlot, engine::GameObject* panels,
                              engine::GameObject* holder) {
    engine::Button* open = ExtrasUi::RoundIcon(buttonSlot, "roomOpenBtn", "sprites/room/icon");
    engine::Image* badge =
        Picture(&open->Object(), "badge", "sprites/room/badge", {0, 0}, {64, 64});
    badge->Object().Transform().Place({1, 0}, {-14, 14}, {64, 64});

    engine::Image* card = ExtrasUi::DimmedCard(panels, kPopUpKey, kCardSize);
    // The card's parent is what gets shown and hidden, so the dimming goes with the card.
    engine::GameObject* panel = card->Object().Parent();
    engine::Button* close = ExtrasUi::CardHeader(&card->Object(), "room_title", "roomCloseBtn");
    engine::GameObject* roomView = card->Object().CreateChild("roomView");
    roomView->Transform().Place({0.5f, 0.0f}, {0, kRoomTop + RoomArt::kRoomSize.y * 0.5f},
                                RoomArt::kRoomSize);

    engine::GameObject* object = holder->CreateChild("RoomManager");
    object->SetActive(false);  // its awake reads the parts set below
    auto* room = object->AddComponent<RoomManager>();
    // The order of Sets() gives RoomTypeIndex its meaning: 0 picks "living" and 1 picks "bedroom".
    for (const RoomArt::Set& art : RoomArt::Sets())
        room->_roomSets.push_back(BuildSet(roomView, art));
    room->_roomOpenBtn = open;
    room->_roomCloseBtn = close;
    room->_roomPanel = panel;
    room->_badge = &badge->Object();
    BuildControls(&card->Object(), room);
    room->_newItemEff = BuildBurst(&card->Object());
    // Hidden before the manager wakes, so the screen starts closed until Open() shows it.
    panel->SetActive(false);
    object->SetActive(true);
    return room;
}

}  // namespace qb
