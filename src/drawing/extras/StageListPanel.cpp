/*
 * Assembles the level list's object tree in code and hands the finished pieces to the manager that
 * runs them. Build makes the open button, then the popup with its header and grid, hides the popup
 * and wires everything into a StageListManager on a separate object. The grid's scroll receives
 * BuildItem as its item template, so the layout code here creates no cells itself. BuildItem
 * creates the parts for every look of a cell at once and leaves pointers to them in GridItem.
 * Placements run from the anchor to the piece's centre, with y growing downward.
 */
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
// Four cells and the three gaps between them: 4 * 196 + 3 * 32 = 880, which leaves 50 on each side
// of the 980 wide card.
constexpr float kListWidth = StageListPanel::kColumns * StageListPanel::kCellSize.x +
                             (StageListPanel::kColumns - 1) * StageListPanel::kSpacing.x;
// The list ends at 200 + 1300 = 1500, 60 above the card's bottom edge.
constexpr float kListHeight = 1300;
// Inside a cell, top to bottom: the label, then the picture's frame; the tick on its corner.
constexpr float kTitleTop = 8;
// The picture's frame starts at 196 - 8 - 128 = 60, so the label ends 6 above it; a change to the
// cell, frame or label size has to keep them apart.
constexpr float kTitleBottom = 54;
constexpr float kFrameSize = 128;
// 12 less than the frame, so at least 6 of the frame shows on each side as a border.
constexpr float kPictureSize = 116;
constexpr float kPictureBottom = 8;  // the frame's distance from the cell's bottom edge
constexpr float kCheckSize = 46;
// The tick's radius is 23, so an inset of 30 keeps its edge 7 inside the cell.
constexpr float kCheckInset = 30;  // the tick's centre from the cell's lower-right corner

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
    // Anchors and pivot sit on the viewport's top edge, so a change of height moves only the
    // bottom edge and the first row stays in place.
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
    // Takes the height from the grid's rows and padding, in place of the starting kListHeight.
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

// Returns the face object, which is at once the cell's background, its press target and the
// carrier of GridItem. No state is chosen here: picture, tick, pencil and lock all exist together
// in a fresh cell until its item is set up.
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

    // The label across the top; the picture, the pencil or the lock in the square below it.
    engine::Text* title = ExtrasUi::Label(&face->Object(), "title", "", 36, ExtrasUi::kInk);
    // Stretch takes insets, so the bottom one is 196 - 54 = 142 and the label's box is 46 high.
    title->Object().Transform().Stretch(10, kTitleTop, 10, kCellSize.y - kTitleBottom);
    // A long label shrinks from 36 to no less than 24 and stays on one line.
    title->autoSize = true;
    title->minSize = 24;
    title->wrap = false;
    item->_title = title;

    engine::Image* frame =
        ExtrasUi::RoundRect(&face->Object(), "thumbnailFrame", ExtrasUi::kWhite, {0.5f, 1.0f},
                            {0, -kPictureBottom - kFrameSize / 2}, {kFrameSize, kFrameSize}, 18);
    // The pieces on top of the face take no raycasts, so a press on them still lands on the face.
    frame->raycastTarget = false;
    engine::Image* picture = engine::UiFactory::CreateImage(
        &frame->Object(), "thumbnail", engine::Color::White(), {}, {kPictureSize, kPictureSize});
    picture->Object().Transform().Place({0.5f, 0.5f}, {0, 0}, {kPictureSize, kPictureSize});
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    item->_thumbnail = picture;
    item->_thumbnailFrame = &frame->Object();

    // The tick sits on the picture's lower corner, below the label and inside the cell.
    engine::Image* check =
        ExtrasUi::RoundRect(&face->Object(), "check", ExtrasUi::kMint, {1, 1},
                            {-kCheckInset, -kCheckInset}, {kCheckSize, kCheckSize}, kCheckSize / 2);
    check->raycastTarget = false;
    engine::Text* tick = ExtrasUi::Label(&check->Object(), "tick", "\u2713", 34, ExtrasUi::kInk);
    tick->Object().Transform().Stretch();
    item->_check = &check->Object();

    // Pencil and lock share the centre of the picture's frame, 8 + 64 = 72 above the cell's bottom
    // edge; move all three together.
    engine::Image* pencil = engine::UiFactory::CreateImage(
        &face->Object(), "play", engine::Color::White(), "sprites/drawing/pencil", {84, 84});
    pencil->Object().Transform().Place({0.5f, 1.0f}, {0, -kPictureBottom - kFrameSize / 2},
                                       {84, 84});
    pencil->preserveAspect = true;
    pencil->raycastTarget = false;
    item->_play = &pencil->Object();

    engine::Image* lock = engine::UiFactory::CreateImage(
        &face->Object(), "lock", engine::Color::White(), "sprites/extras/lock", {64, 64});
    lock->Object().Transform().Place({0.5f, 1.0f}, {0, -kPictureBottom - kFrameSize / 2}, {64, 64});
    lock->preserveAspect = true;
    lock->raycastTarget = false;
    item->_lock = &lock->Object();
    return &face->Object();
}

StageListManager* StageListPanel::Build(engine::GameObject* buttonSlot, engine::GameObject* panels,
                                        engine::GameObject* holder) {
    engine::Button* open =
        ExtrasUi::RoundIcon(buttonSlot, "stageListOpenBtn", "sprites/extras/level_list");

    engine::Image* card = ExtrasUi::DimmedCard(panels, ExtrasPopUpKeys::STAGE_LIST, kCardSize);
    // The card's parent is the popup's root: it carries the key, and hiding it hides the card with
    // it.
    engine::GameObject* popUpObject = card->Object().Parent();
    auto* popUp = popUpObject->AddComponent<KeyedPopUp>(ExtrasPopUpKeys::STAGE_LIST);
    engine::Button* close =
        ExtrasUi::CardHeader(&card->Object(), "levels_title", "stageListCloseBtn");
    InfiniteVerticalGridScroll* grid = BuildGrid(&card->Object());
    popUpObject->SetActive(false);

    // The manager goes on the holder because the popup is inactive from here on and is itself what
    // the manager has to show.
    auto* manager = holder->AddComponent<StageListManager>();
    manager->_stageList = grid;
    manager->_stageBg = popUpObject;
    manager->_stageListOpenBtn = open;
    manager->_stageListCloseBtn = close;
    // With no popup manager the list is still built and returned, only not registered under its
    // key.
    if (PopUpManager* popUps = PopUpManager::Instance())
        popUps->AddPopups({popUp});
    return manager;
}

}  // namespace qb
