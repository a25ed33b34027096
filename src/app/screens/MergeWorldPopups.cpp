/*
 * Puts together the merge mode's world map, three other popups, the stage goal and the board hook
 * for water tiles. Each popup builder makes a switched-off holder under the layer, adds the popup
 * component, draws a card, hands the component the widgets it works with and pushes it into
 * popUps._popUps; AddPopup follows once the four are in. The goal and the hook look up their hosts
 * in the engine, so the merge game and its board must exist by then. In these layouts y grows
 * downwards and a position names the centre of a box.
 */
#include "app/screens/MergeWorldPopups.h"

#include <string>

#include "economy/CurrencyKindDouble.h"
#include "economy/WalletViewDouble.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/KeyTextLocalizer.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"
#include "merge/MergeGame.h"
#include "merge/MergePopUpManager.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/worldmap/MergeGoalPop.h"
#include "merge/worldmap/MergeWaterWood.h"
#include "merge/worldmap/MergeWorldRules.h"
#include "merge/worldmap/MergeWorldStage.h"
#include "merge/worldmap/PopUpMargeGameComplete.h"
#include "merge/worldmap/PopUpMargeGameReset.h"
#include "merge/worldmap/PopUpMargeGameWaterTile.h"
#include "merge/worldmap/PopUpMargeWorldMap.h"
#include "ui/CardParts.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace card = qb::card;

// The map's card: its width, the room between the title and the close button the viewport may
// take, and what lies under the viewport (the gap and the button row). At most this tall the
// card stays clear of the banner at the screen's foot.
constexpr float kMapCardWidth = 960;
constexpr float kViewportTop = 200;
// An upper limit, not the height used: BuildWorldMap cuts it down to whole rows. At a pitch of
// 300, three rows fit into 1080, so the viewport becomes 900 tall.
constexpr float kViewportRoom = 1080;
constexpr float kUnderViewport = 280;
constexpr Vec2 kStageCard{820, 270};
// The distance from one card to the next, gap included: 270 of card and 30 of gap. The column, the
// map's scrolling values and StageCard's positions all rest on it, so change it here and not in
// one of them.
constexpr float kStagePitch = 300;
constexpr Color kLaterInset = Color::Hex(0xEFE4D3);
constexpr Color kBarBack = Color::Hex(0xE8D9C2);

using qb::card::Picture;

// The box hangs from the parent's top centre and the text wraps inside it, so a longer translation
// takes more lines within the width instead of running off the card.
engine::Text* Words(GameObject* parent, const std::string& name, const std::string& key, float size,
                    Vec2 at, Vec2 box) {
    engine::Text* words = card::KeyedLabel(parent, name, key, size, card::kSoftInk);
    words->wrap = true;
    words->Object().Transform().Place({0.5f, 0.0f}, at, box);
    return words;
}

using qb::card::TextLink;

engine::Button* GreenPill(GameObject* parent, const std::string& name, const std::string& key,
                          float y, Vec2 size = {440, 130}) {
    engine::Button* pill =
        card::Pill(parent, name, {0.5f, 0.0f}, {0, y}, size, card::kGreen, card::kGreenLip);
    // The caption goes on the pill's "face" child, not on the button's own object, so this relies
    // on card::Pill making a child of that name.
    card::KeyedLabel(pill->Object().Find("face"), "Label", key, 54, Color::White())
        ->Object()
        .Transform()
        .Stretch(30, 0, 30, 0);
    return pill;
}

// A check mark disc: a green dot with a white tick.
GameObject* Check(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 at, float size) {
    engine::Image* disc =
        card::Shape(parent, name, card::kGreen, anchor, at, {size, size}, size / 2);
    // The tick scales with the disc: at 84 across, the radius is 42 and the tick's size 58.8.
    engine::Text* tick = card::Label(&disc->Object(), "tick", size * 0.7f, Color::White());
    tick->text = "\u2713";
    tick->Object().Transform().Stretch();
    return &disc->Object();
}

// Makes one row of the map's column for a stage number that counts from 1. BuildWorldMap does not
// call it but hands it to the map as _worldStage, so the signature must stay what that field
// takes.
qb::MergeWorldStage* StageCard(GameObject& parent, int stageLv) {
    GameObject* root = parent.CreateChild("worldStage_" + std::to_string(stageLv));
    // Each row is a full pitch tall and is centred half a pitch before its end: stage 1 at 150,
    // stage 2 at 450. The rows therefore meet without a gap, and the space between cards comes
    // from the inset being shorter.
    root->Transform().Place({0.5f, 0.0f}, {0, kStagePitch * (stageLv - 0.5f)},
                            {kStageCard.x, kStagePitch});
    auto* stage = root->AddComponent<qb::MergeWorldStage>();
    // The inset leaves 15 free above and below in its row. The path, 40 tall and centred on the
    // row's top edge, spans the 30 between two cards and tucks 5 under its own card, which is why
    // it is moved behind the inset. Stage 1 has no card above it to join.
    engine::Image* inset =
        card::Shape(root, "inset", card::kInset, {0.5f, 0.5f}, {0, 0}, kStageCard, 44);
    GameObject* c = &inset->Object();
    // The path between the cards.
    if (stageLv > 1)
        card::Shape(root, "path", kLaterInset, {0.5f, 0.0f}, {-250, 0}, {18, 40}, 9)
            ->Object()
            .SetAsFirstSibling();
    engine::Image* disc =
        card::Shape(c, "goalBack", Color::White(), {0, 0.5f}, {150, 0}, {220, 220}, 110);
    stage->_goalObjectImage =
        Picture(&disc->Object(), "goalObjectImage", "", {0.5f, 0.5f}, {0, 0}, {190, 190});

    engine::Text* name = card::KeyedLabel(c, "stageText", "merge_stage", 52, card::kInk);
    name->alignH = engine::TextAlignH::Left;
    // 300 is the left edge and 200 half the width. The progress bar below is placed the same way,
    // 300 + 180 for a width of 360, so the name and the bar start on one line.
    name->Object().Transform().Place({0, 0.0f}, {300 + 200, 74}, {400, 70});
    // The stage number is set after KeyedLabel has made the label, so ChangeText has to be called
    // for the number to get into the text.
    if (auto* keyed = name->Object().GetComponent<qb::KeyTextLocalizer>()) {
        keyed->parameters = {std::to_string(stageLv)};
        keyed->ChangeText();
    }

    // The current stage: its progress bar and percentage.
    GameObject* now = c->CreateChild("nowObj");
    // The sun frame, the bar and the percentage share this parent, so switching _nowObj shows or
    // hides them together.
    now->Transform().Stretch();
    card::Shape(now, "frame", card::kSun, {0.5f, 0.5f}, {0, 0}, kStageCard, 44);
    engine::Image* barBack =
        card::Shape(now, "parBack", kBarBack, {0, 0.0f}, {300 + 180, 170}, {360, 40}, 20);
    engine::Image* fill = card::Shape(&barBack->Object(), "parImage", card::kGreen, {0.5f, 0.5f},
                                      {0, 0}, {360, 40}, 20);
    // The fill is as large as its track. Progress is the filled share of the image, so the
    // component never has to resize or move it.
    fill->fillMethod = engine::FillMethod::Horizontal;
    stage->_parImage = fill;
    engine::Text* par = card::Label(now, "parText", 40, card::kInk);
    par->Object().Transform().Place({0, 0.0f}, {300 + 420, 170}, {110, 50});
    stage->_parText = par;
    stage->_nowObj = now;
    // A finished stage: the check.
    stage->_checkObj = Check(c, "checkObj", {1, 0.5f}, {-80, 0}, 84);
    // The reveal: a white halo behind the picture while the card pops.
    engine::Image* glow = card::Shape(c, "newAnim", Color::White().WithAlpha(0.7f), {0, 0.5f},
                                      {150, 0}, {256, 256}, 128);
    // The order of the two SetAsFirstSibling calls matters. The halo goes to the back first, then
    // the current-stage group goes behind it; the other way round the sun frame would be drawn
    // over the halo.
    glow->Object().SetAsFirstSibling();
    // The current card's sun face lies under everything else on the card.
    now->SetAsFirstSibling();
    stage->_newAnimObjs = {&glow->Object()};
    auto* anim = root->AddComponent<engine::Animator>();
    // The state and its trigger carry the same name, so firing kRunTrigger plays the pop. The
    // animator sits on the row's root and so moves the whole card, not just the picture.
    anim->AddState(qb::MergeWorldStage::kRunTrigger, engine::AnimationClip::Pop(0.6f, 1.12f));
    anim->AddTrigger(qb::MergeWorldStage::kRunTrigger, qb::MergeWorldStage::kRunTrigger);
    stage->_animator = anim;
    return stage;
}

// Lays out the map from the viewport's height: the card's height and the place of the buttons
// follow from it. No stage cards are made here; the map gets the empty column, the pitch and
// StageCard to make them with.
void BuildWorldMap(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = card::DimmedHolder(layer, qb::PopUpMargeWorldMap::kKey);
    holder->SetActive(false);
    auto* map = holder->AddComponent<qb::PopUpMargeWorldMap>();
    // The viewport holds whole cards only, so the first view cuts none at its edges; the card
    // shrinks with it.
    const float viewportHeight = qb::MergeWorldRules::WholeCardViewport(kViewportRoom, kStagePitch);
    // With a viewport of 900 the card is 200 + 900 + 280 = 1380 tall.
    const Vec2 mapCard{kMapCardWidth, kViewportTop + viewportHeight + kUnderViewport};
    GameObject* c = card::Card(holder, mapCard);
    map->_safeArea = c;

    engine::Text* world = card::Label(c, "worldText", 72, card::kInk);
    world->Object().Transform().Place({0.5f, 0.0f}, {0, 110}, {700, 96});
    map->_worldText = world;
    // A function and not a finished string, so the word is looked up in the language in force when
    // the map asks for it.
    map->worldWord = [] { return qb::Localizer::Data().Localize("merge_world"); };

    GameObject* viewport = c->CreateChild("viewport");
    viewport->Transform().Place({0.5f, 0.0f}, {0, kViewportTop + viewportHeight / 2},
                                {mapCard.x - 60, viewportHeight});
    viewport->AddComponent<engine::RectMask>();
    GameObject* column = viewport->CreateChild("stageParent");
    // Anchor and pivot are both at the top centre, so the column's position is that of its top
    // edge: at 0 stage 1 is the first row in view, at -300 it is stage 2. The height has room for
    // ten rows; more would run past its end.
    column->Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    column->Transform().pivot = {0.5f, 0};
    column->Transform().sizeDelta = {kStageCard.x, kStagePitch * 10};
    map->_stageParent = column;
    // This is the 300 pitch, not the 270 of the visible card. With 270, steps counted in cards
    // would drift by 30 for each stage.
    map->cardHeight = kStagePitch;
    map->viewportHeight = viewportHeight;
    map->_worldStage = &StageCard;

    // The cursor: the guide's face beside the card, with a "you are here" pin.
    // On its card it sits on the goal picture's upper left.
    GameObject* cursor = c->CreateChild("cursorObj");
    // The cursor is a child of the card and not of the viewport, because it spans 0 to 112 across
    // while the viewport starts at 30, and the mask would cut it. On the 1380 tall card its centre
    // lies at 690 - 86 = 604, which is 46 above the middle row's centre at 650.
    cursor->Transform().Place({0, 0.5f}, {56, -86}, {112, 112});
    card::Shape(cursor, "pin", card::kPink, {0.5f, 0.5f}, {0, 0}, {112, 112}, 56);
    Picture(cursor, "face", "sprites/merge/Worker/0", {0.5f, 0.5f}, {0, 0}, {88, 88});
    auto* bob = cursor->AddComponent<engine::Animator>();
    bob->AddState("Bob", engine::AnimationClip::Pulse(0.06f, 1.0f));
    bob->SetDefaultState("Bob");
    cursor->SetActive(false);
    map->_cursorObj = cursor;

    // Close and play are placed at the same height, 1230 on a 1380 tall card, and overlap. Play
    // starts hidden so that only close is seen until the map swaps them.
    engine::Button* close = card::ClosePill(c, "worldMapCloseButton", mapCard.y - 150);
    map->_closeButton = close;
    engine::Button* play =
        GreenPill(c, "tapToPlayButton", "merge_tap_to_play", mapCard.y - 150, {480, 130});
    play->Object().SetActive(false);
    map->_tapToPlayButton = play;
    // The game is looked up at the press, not captured at build, so the button does nothing when
    // there is no merge game at that time.
    map->startNextStage = [] {
        if (qb::MergeGame* game = qb::MergeGame::Instance())
            game->StageLvUpTranisition();
    };
    // Being in this list is only half of the registration; MergeWorldPopups calls AddPopup after
    // the last builder.
    popUps._popUps.push_back(map);
}

void BuildComplete(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = card::DimmedHolder(layer, qb::PopUpMargeGameComplete::kKey);
    holder->SetActive(false);
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameComplete>();
    GameObject* c = card::Card(holder, {860, 1000});
    card::KeyedLabel(c, "title", "merge_complete_title", 76, card::kInk)
        ->Object()
        .Transform()
        .Place({0.5f, 0.0f}, {0, 110}, {720, 100});
    // On the plain card face: the colour the translucent sun makes there, drawn opaque.
    engine::Image* glow = card::Shape(c, "glow", Color::Lerp(card::kCard, card::kSun, 0.55f),
                                      {0.5f, 0.0f}, {0, 370}, {380, 380}, 190);
    auto* spin = glow->Object().AddComponent<engine::Animator>();
    spin->AddState("Glow", engine::AnimationClip::Pulse(0.05f, 1.4f));
    spin->SetDefaultState("Glow");
    // Shares the glow's centre and is made after it, so it lies on top and leaves a ring of 40
    // showing around its 300 box.
    popUp->_image = Picture(c, "image", "", {0.5f, 0.0f}, {0, 370}, {300, 300});
    Words(c, "words", "merge_complete_body", 44, {0, 600}, {700, 70});
    engine::Image* pill =
        card::Shape(c, "reward", Color::White(), {0.5f, 0.0f}, {0, 700}, {420, 100}, 50);
    Picture(&pill->Object(), "coinIcon", "sprites/merge/Icons/coin", {0, 0.5f}, {60, 0}, {80, 80});
    engine::Text* coins = card::Label(&pill->Object(), "coinText", 56, card::kInk);
    // The coin is 80 wide around 60 and ends at 100, so the amount starts at 110 to stay clear of
    // it.
    coins->Object().Transform().Stretch(110, 0, 30, 0);
    popUp->_coinText = coins;
    // Kept in a field and not passed to AddCloseButton as the water-tile popup does with its OK,
    // so what a press does here is up to PopUpMargeGameComplete.
    popUp->_okButton = GreenPill(c, "completeOkButton", "ok", 860, {360, 120});
    popUps._popUps.push_back(popUp);
}

// The popup has two ways out: the green pill is its own action, held in _resetButton, while the
// text link under it is registered as a plain close button.
void BuildReset(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = card::DimmedHolder(layer, qb::PopUpMargeGameReset::kKey);
    holder->SetActive(false);
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameReset>();
    GameObject* c = card::Card(holder, {860, 960});
    card::KeyedLabel(c, "title", "merge_reset_title", 76, card::kInk)
        ->Object()
        .Transform()
        .Place({0.5f, 0.0f}, {0, 110}, {720, 100});
    engine::Image* inset =
        card::Shape(c, "town", Color::Hex(0xDCEFD8), {0.5f, 0.0f}, {0, 350}, {720, 300}, 48);
    Picture(&inset->Object(), "castle", "sprites/merge/Castle/0", {0.5f, 0.5f}, {0, 0}, {250, 250});
    Picture(&inset->Object(), "cloudL", "sprites/merge/Castle/goal_1", {0, 0.5f}, {120, 30},
            {150, 150});
    Picture(&inset->Object(), "cloudR", "sprites/merge/Castle/goal_2", {1, 0.5f}, {-120, 30},
            {150, 150});
    Words(c, "words", "merge_reset_body", 44, {0, 600}, {720, 140});
    popUp->_resetButton = GreenPill(c, "nextStageButton", "merge_next_stage", 770, {480, 130});
    popUp->AddCloseButton(TextLink(c, "resetLaterButton", "close", 880));
    popUps._popUps.push_back(popUp);
}

// Nothing here changes after the build, so the component gets no widgets to fill in; its OK button
// merely closes it.
void BuildWaterTile(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = card::DimmedHolder(layer, qb::PopUpMargeGameWaterTile::kKey);
    holder->SetActive(false);
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameWaterTile>();
    GameObject* c = card::Card(holder, {860, 940});
    card::KeyedLabel(c, "title", "merge_water_title", 76, card::kInk)
        ->Object()
        .Transform()
        .Place({0.5f, 0.0f}, {0, 110}, {720, 100});
    // Water, an arrow, land.
    engine::Image* inset =
        card::Shape(c, "tiles", card::kInset, {0.5f, 0.0f}, {0, 340}, {720, 280}, 48);
    GameObject* i = &inset->Object();
    // The coloured square has the size and centre of the picture over it, so it shows wherever the
    // tile's picture is transparent.
    card::Shape(i, "waterBack", Color::Hex(0xB6DDE6), {0.5f, 0.5f}, {-200, 0}, {200, 200}, 30);
    Picture(i, "water", "sprites/merge/Ground/1", {0.5f, 0.5f}, {-200, 0}, {200, 200});
    engine::Text* arrow = card::Label(i, "arrow", 90, card::kInk);
    arrow->text = "\u2192";
    arrow->Object().Transform().Place({0.5f, 0.5f}, {0, 0}, {120, 120});
    card::Shape(i, "landBack", Color::Hex(0xCDE8B5), {0.5f, 0.5f}, {200, 0}, {200, 200}, 30);
    Picture(i, "land", "sprites/merge/Ground/3", {0.5f, 0.5f}, {200, 0}, {200, 200});
    Words(c, "words", "merge_water_body", 44, {0, 600}, {720, 150});
    popUp->AddCloseButton(GreenPill(c, "waterTileOkButton", "ok", 800, {360, 120}));
    popUps._popUps.push_back(popUp);
}

// The goal's button sits at the end of the mode-button row, its panel under it.
void BuildGoal(engine::Engine& engine) {
    // Without a merge game, or without its "content" child, there is nowhere to put the goal, so
    // nothing is built and the caller carries on with the board.
    qb::MergeGame* game = engine.FindObjectOfType<qb::MergeGame>(true);
    GameObject* content = game ? game->Object().Find("content") : nullptr;
    if (!content)
        return;
    GameObject* holder = content->CreateChild("MergeGoalPop");
    holder->Transform().Stretch();
    auto* goal = holder->AddComponent<qb::MergeGoalPop>();

    GameObject* slot = holder->CreateChild("goalButton");
    slot->Transform().Place({0, 0}, {870, 252}, {124, 142});
    auto* button = slot->AddComponent<engine::Button>();
    card::Shape(slot, "rim", card::kInk.WithAlpha(0.12f), {0.5f, 0.0f}, {0, 59}, {108, 108}, 54);
    engine::Image* face =
        card::Shape(slot, "face", card::kSun, {0.5f, 0.0f}, {0, 54}, {108, 108}, 54);
    // The slot has no graphic of its own, so the face has to take the touches as well as the press
    // tint.
    face->raycastTarget = true;
    button->targetGraphic = face;
    Picture(&face->Object(), "icon", "sprites/merge/Castle/goal_1", {0.5f, 0.5f}, {0, 0}, {74, 74});
    card::KeyedLabel(slot, "caption", "merge_goal_title", 28, card::kInk)
        ->Object()
        .Transform()
        .Place({0.5f, 1.0f}, {0, -14}, {140, 34});
    engine::Image* badge = card::Shape(slot, "count", card::kPink, {1, 0}, {-12, 12}, {64, 40}, 20);
    engine::Text* small = card::Label(&badge->Object(), "progress", 26, Color::White());
    small->Object().Transform().Stretch();
    goal->_button = button;

    const Vec2 size{600, 420};
    GameObject* view = holder->CreateChild("goalPanel");
    // The top edge is fixed at 340, just under the button, whose box ends at 323. Half the height
    // is added to get the centre, so a taller panel grows downwards only.
    view->Transform().Place({0, 0}, {740, 340 + size.y / 2}, size);
    card::Shape(view, "shadow", card::kInk.WithAlpha(0.2f), {0.5f, 0.5f}, {0, 10}, size, 40);
    card::Shape(view, "edge", card::kCardEdge, {0.5f, 0.5f}, {0, 0}, size, 40);
    engine::Image* panel =
        card::Shape(view, "face", card::kCard, {0.5f, 0.5f}, {0, 0}, size - Vec2{12, 12}, 34);
    // The panel takes touches itself, so a tap on an empty part of it does not fall through to
    // what lies beneath.
    panel->raycastTarget = true;
    GameObject* p = &panel->Object();
    GameObject* mission = p->CreateChild("missionObj");
    mission->Transform().Stretch();
    card::KeyedLabel(mission, "title", "merge_goal_mission", 38, card::kInk)
        ->Object()
        .Transform()
        .Place({0.5f, 0.0f}, {-50, 50}, {460, 56});
    // Both titles are placed on the same spot, so showing the two groups together would print one
    // over the other.
    GameObject* complete = p->CreateChild("completeObj");
    complete->Transform().Stretch();
    card::KeyedLabel(complete, "title", "merge_goal_complete", 42, card::kGreen)
        ->Object()
        .Transform()
        .Place({0.5f, 0.0f}, {-50, 50}, {460, 56});
    engine::Text* progress = card::Label(p, "progressText", 44, card::kInk);
    progress->Object().Transform().Place({1, 0.0f}, {-70, 50}, {110, 56});
    goal->_progressText = progress;
    goal->_missionObj = mission;
    goal->_completeObj = complete;
    // The row is centred for four houses: x is -195, -65, 65 and 195. Another count needs another
    // start value. Pictures and checks are added in step, so one index means the same house in
    // both lists.
    for (int i = 0; i < qb::MergeWorldRules::kGoalKinds; ++i) {
        const float x = -195 + i * 130.0f;
        engine::Image* back = card::Shape(p, "house_" + std::to_string(i), card::kInset,
                                          {0.5f, 0.0f}, {x, 170}, {116, 116}, 30);
        goal->_houseImages.push_back(
            Picture(&back->Object(), "houseImage", "", {0.5f, 0.5f}, {0, 0}, {100, 100}));
        goal->checkImages.push_back(Check(&back->Object(), "checkImage", {1, 1}, {-6, -6}, 44));
    }
    engine::Button* next = GreenPill(p, "nextButton", "merge_next", 320, {300, 110});
    engine::Image* gray =
        card::Shape(&next->Object(), "grayButton", Color{0.62f, 0.6f, 0.58f, 0.85f}, {0.5f, 0.5f},
                    {0, -5}, {300, 100}, 50);
    // The grey cover lies over the button but takes no touches, so a press still reaches the
    // button while the cover shows. Whether that press counts has to be decided behind
    // _nextButton, not by the cover.
    gray->raycastTarget = false;
    goal->_nextButton = next;
    goal->_grayButton = &gray->Object();
    auto* anim = view->AddComponent<engine::Animator>();
    anim->AddState("open", engine::AnimationClip::Pop(0.2f, 1.06f));
    anim->AddTrigger("open", "open");
    goal->_anim = anim;
    goal->_viewState = view;
    view->SetActive(false);
    // The badge on the button shows the same count.
    goal->_badgeText = small;
}

// Water tiles on the board carry the panel that buys them land.
void WireWater(engine::Engine& engine) {
    auto* board = engine.FindObjectOfType<qb::MergeGameStageManager>(true);
    if (!board)
        return;
    // The hook captures a handle instead of the pointer, since it and the purchase callback inside
    // it may run when the board is gone; Get is then checked for null. Assigning replaces a hook
    // set here earlier.
    board->hooks.placeMapObject = [handle = engine::HandleOf(board)](
                                      const std::string& templateName, qb::MergeGameStageGrid& cell,
                                      engine::GameObject& parent) {
        if (templateName != "MergeWaterWood")
            return;
        qb::MergeGameStageManager* b = handle.Get();
        // Without a board to ask for its cell size, the parent's width stands in.
        const float size = b ? b->CellSize() : parent.Transform().Size().x;
        qb::MergeWaterWood* water = qb::MergeWaterWood::Place(parent, cell.Pos, size);
        // The callback gets a position and looks the cell up again, rather than keeping the cell
        // reference, which is only known to be good during the hook's call.
        water->onBought = [handle](qb::GridPos pos) {
            qb::MergeGameStageManager* b2 = handle.Get();
            qb::MergeGameStageGrid* grid = b2 ? b2->GetGrid(pos) : nullptr;
            if (!grid)
                return;
            // Copies what the board's ground holds at this moment, so the ground must be changed
            // before onBought is called. Rows come first: a position of x 2, y 5 reads
            // Ground()[5][2]. UpdateView has to follow for the cell to show its new map.
            grid->SetMap(
                b2->Ground()[static_cast<std::size_t>(pos.y)][static_cast<std::size_t>(pos.x)],
                grid->MapImage());
            grid->UpdateView();
        };
    };
}

}  // namespace

// Without a layer nothing at all is done, so the goal and the water hook are left out along with
// the popups.
void MergeWorldPopups(engine::GameObject* layer, qb::MergePopUpManager& popUps) {
    if (!layer)
        return;
    BuildWorldMap(layer, popUps);
    BuildComplete(layer, popUps);
    BuildReset(layer, popUps);
    BuildWaterTile(layer, popUps);
    // Has to stay below the four builders, because it takes no popup as an argument and works from
    // the list they fill.
    popUps.AddPopup();
    engine::Engine& engine = engine::Engine::Current();
    BuildGoal(engine);
    WireWater(engine);
}

}  // namespace app
