#include "drawing/extras/StageListPanel.h"

#include "core/PopUpManager.h"
#include "drawing/extras/ExtrasPopUpKeys.h"
#include "drawing/extras/ExtrasUi.h"
#include "drawing/extras/GridItem.h"
#include "drawing/extras/InfiniteVerticalGridScroll.h"
#include "drawing/extras/KeyedPopUp.h"
#include "drawing/extras/StageListManager.h"
#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace qb {
namespace {

constexpr engine::Vec2 kCardSize{980, 1560};
constexpr float kListTop = 200;
constexpr float kListWidth = StageListPanel::kColumns * StageListPanel::kCellSize.x +
                             (StageListPanel::kColumns - 1) * StageListPanel::kSpacing.x;
constexpr float kListHeight = 1300;

InfiniteVerticalGridScroll* BuildGrid(engine::GameObject* card) {
    engine::GameObject* frame = card->CreateChild("stageList");
    frame->Transform().Place({0.5f, 0.0f}, {0, kListTop + kListHeight / 2},
                             {kListWidth, kListHeight});
    engine::GameObject* viewport = frame->CreateChild("Viewport");
    viewport->Transform().Stretch();
    viewport->AddComponent<engine::RectMask>();
    engine::Image* hit = viewport->AddComponent<engine::Image>();  // drags land between cells too
    hit->color = engine::Color::Clear();
    engine::GameObject* content = viewport->CreateChild("Content");
    engine::RectTransform& ct = content->Transform();
    ct.SetAnchors({0, 0}, {1, 0});
    ct.pivot = {0.5f, 0};
    ct.sizeDelta = {0, kListHeight};
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = StageListPanel::kCellSize;
    grid->spacing = StageListPanel::kSpacing;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = StageListPanel::kColumns;
    grid->padding.top = 8;
    grid->padding.bottom = 8;
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;

    auto* scroll = frame->AddComponent<InfiniteVerticalGridScroll>();
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->initOnCreate = true;
    scroll->_itemPref = {"GridItem", &StageListPanel::BuildItem};
    return scroll;
}

}  // namespace

engine::GameObject* StageListPanel::BuildItem(engine::GameObject* parent) {
    engine::Image* face =
        engine::UiFactory::CreateImage(parent, "GridItem", ExtrasUi::kSun, {}, kCellSize);
    face->cornerRadius = 40;
    auto* item = face->Object().AddComponent<GridItem>();
    item->targetGraphic = face;
    // The face colour tells the state; the press tint stays, the disabled one is not needed.
    item->disabledColor = engine::Color::White();
    item->_face = face;
    item->openColor = ExtrasUi::kSun;
    item->clearedColor = ExtrasUi::kMint;
    item->lockedColor = ExtrasUi::kCardEdge;
    engine::Text* title = ExtrasUi::Label(&face->Object(), "title", "", 44, ExtrasUi::kInk);
    title->Object().Transform().Stretch(12, 0, 12, 0);
    item->_title = title;

    engine::Image* check = ExtrasUi::RoundRect(&face->Object(), "check", ExtrasUi::kMint, {1, 0},
                                               {-34, 34}, {52, 52}, 26);
    engine::Text* tick = ExtrasUi::Label(&check->Object(), "tick", "\u2713", 38, ExtrasUi::kInk);
    tick->Object().Transform().Stretch();
    item->_check = &check->Object();

    engine::Image* lock = engine::UiFactory::CreateImage(
        &face->Object(), "lock", engine::Color::White(), "sprites/extras/lock", {64, 64});
    lock->Object().Transform().Place({0.5f, 1.0f}, {0, -40}, {56, 56});
    lock->raycastTarget = false;
    item->_lock = &lock->Object();
    title->Object().Transform().Stretch(12, 0, 12, 40);
    return &face->Object();
}

StageListManager* StageListPanel::Build(engine::GameObject* buttonSlot, engine::GameObject* panels,
                                        engine::GameObject* holder) {
    engine::Button* open =
        ExtrasUi::RoundIcon(buttonSlot, "stageListOpenBtn", "sprites/extras/level_list");

    engine::Image* card = ExtrasUi::DimmedCard(panels, ExtrasPopUpKeys::STAGE_LIST, kCardSize);
    engine::GameObject* popUpObject = card->Object().Parent();
    auto* popUp = popUpObject->AddComponent<KeyedPopUp>(ExtrasPopUpKeys::STAGE_LIST);
    engine::Button* close =
        ExtrasUi::CardHeader(&card->Object(), "levels_title", "stageListCloseBtn");
    InfiniteVerticalGridScroll* grid = BuildGrid(&card->Object());
    popUpObject->SetActive(false);

    auto* manager = holder->AddComponent<StageListManager>();
    manager->_stageList = grid;
    manager->_stageBg = popUpObject;
    manager->_stageListOpenBtn = open;
    manager->_stageListCloseBtn = close;
    if (PopUpManager* popUps = PopUpManager::Instance())
        popUps->AddPopups({popUp});
    return manager;
}

}  // namespace qb
