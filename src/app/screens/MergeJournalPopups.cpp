/*
 * Builds four popups of the merge layer (the journal, the new-discovery card, the delete question
 * and the delete how-to) and connects two of them to the board. Each is laid out on an inactive
 * holder and appended to the popup manager's list, then one call registers them together. The
 * journal is only a frame here: it gets two linked scroll strips and two functions for making its
 * pages and family buttons. Last, the board's hooks are set so that throwing an object away asks
 * first and a first sighting goes to a holder for the discovery card.
 */
#include "app/screens/MergeJournalPopups.h"

#include <string>

#include "core/Models.h"
#include "core/PopUpManager.h"
#include "economy/CurrencyKind.h"
#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/KeyTextLocalizer.h"
#include "localization/LocalizedLabel.h"
#include "merge/MergeGame.h"
#include "merge/MergePopUpManager.h"
#include "merge/PopUpKeyMargeGame.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/experts/ModelMergeGameExpert.h"
#include "merge/experts/PopUpMargeGameGetExpert.h"
#include "merge/journal/DynamicPadding.h"
#include "merge/journal/JournalObject.h"
#include "merge/journal/MergeDiscoveryHold.h"
#include "merge/journal/MergeJournalRules.h"
#include "merge/journal/PopUpMargeGameDeleteObject.h"
#include "merge/journal/PopUpMargeGameJournal.h"
#include "merge/journal/PopUpMargeGameNewDiscovery.h"
#include "merge/journal/ScrollSynchronizer.h"
#include "merge/journal/SnapToSegment.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/store/MergeStoreContents.h"
#include "ui/CardParts.h"
#include "ui/IconEffectManager.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace card = qb::card;

// The card stays clear of the banner at the screen's foot.
constexpr Vec2 kJournalCard{1000, 1560};
// The view and the pages share this width, so one page fills the view. Down the card the strip
// takes 162 to 362 and the pages 380 to 1340, which leaves room for the close pill centred at
// 1430.
constexpr float kPageWidth = 900;
constexpr float kStripY = 262;  // centre of the family strip, under the title
constexpr float kStripHeight = 200;
constexpr float kPagesTop = 380;
constexpr float kPagesHeight = 960;
// Two rows of three: the source, then levels 1 to 5.
constexpr int kLevelsPerPage = 6;

using qb::card::Picture;

using qb::card::TextLink;

engine::Button* GreenPill(GameObject* parent, const std::string& name, const std::string& key,
                          float y, Vec2 size) {
    engine::Button* pill =
        card::Pill(parent, name, {0.5f, 0.0f}, {0, y}, size, card::kGreen, card::kGreenLip);
    card::KeyedLabel(pill->Object().Find("face"), "Label", key, 52, Color::White())
        ->Object()
        .Transform()
        .Stretch(30, 0, 30, 0);
    return pill;
}

engine::Text* Title(GameObject* c, const std::string& key) {
    engine::Text* title = card::KeyedLabel(c, "title", key, 76, card::kInk);
    title->Object().Transform().Place({0.5f, 0.0f}, {0, 110}, {720, 100});
    return title;
}

engine::Text* Words(GameObject* parent, const std::string& key, float y, float height) {
    engine::Text* words = card::KeyedLabel(parent, "words", key, 44, card::kSoftInk);
    words->wrap = true;
    words->Object().Transform().Place({0.5f, 0.0f}, {0, y}, {720, height});
    return words;
}

// A horizontal strip: a masked view with a content row laid out left to right.
engine::ScrollRect* Strip(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size,
                          float spacing, engine::HorizontalLayoutGroup*& row) {
    // `row` is an out parameter: callers put their items in the row's object, not in the masked
    // view that holds the scroll.
    GameObject* view = parent->CreateChild(name);
    view->Transform().Place({0.5f, 0.0f}, centre, size);
    view->AddComponent<engine::RectMask>();
    engine::Image* hit = view->AddComponent<engine::Image>();  // drags land between items too
    hit->color = Color::Clear();
    GameObject* content = view->CreateChild("content");
    engine::RectTransform& t = content->Transform();
    // Pinned by its top left corner, so the content grows to the right and the first item starts
    // at the view's left edge.
    t.SetAnchors({0, 0}, {0, 0});
    t.pivot = {0, 0};
    t.sizeDelta = {size.x, size.y};
    row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = spacing;
    row->childAlignment = engine::ChildAlignment::MiddleLeft;
    // The content becomes as wide as its items, which gives the scroll its range; the width set
    // above is only a start.
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::Fit::PreferredSize;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->vertical = false;
    scroll->horizontal = true;
    return scroll;
}

// One family's page, still without data: title, progress and pictures are stored in the
// `JournalObject` to be filled later. It serves as the journal's `_journalObject` function, so it
// takes the parent by reference and sets its own size for the row's layout.
qb::JournalObject* Page(GameObject& parent) {
    GameObject* root = parent.CreateChild("JournalObject");
    root->Transform().sizeDelta = {kPageWidth, kPagesHeight};
    auto* page = root->AddComponent<qb::JournalObject>();
    // It stops 20 short of the page on each side, so two neighbouring pages show a gap of 40 while
    // sliding.
    engine::Image* inset = card::Shape(root, "inset", card::kInset, {0.5f, 0.5f}, {0, 0},
                                       {kPageWidth - 40, kPagesHeight - 20}, 48);
    GameObject* p = &inset->Object();
    engine::Text* title = card::Label(p, "titleText", 64, card::kInk);
    title->Object().Transform().Place({0.5f, 0.0f}, {0, 80}, {700, 84});
    page->_titleText = title;
    page->_titleKey = title->Object().AddComponent<qb::KeyTextLocalizer>();
    page->_titleKey->text = title;
    engine::Image* barBack =
        card::Shape(p, "barBack", Color::Hex(0xE8D9C2), {0.5f, 0.0f}, {-60, 170}, {560, 44}, 22);
    // Same size as its back and filled horizontally, so progress can be shown by the fill amount
    // without resizing the bar.
    engine::Image* bar = card::Shape(&barBack->Object(), "barImage", card::kGreen, {0.5f, 0.5f},
                                     {0, 0}, {560, 44}, 22);
    bar->fillMethod = engine::FillMethod::Horizontal;
    page->_barImage = bar;
    engine::Text* num = card::Label(p, "numText", 46, card::kInk);
    num->Object().Transform().Place({0.5f, 0.0f}, {300, 170}, {130, 56});
    page->_numText = num;
    // Column by remainder, row by quotient: k = 0 is at (-270, 370), k = 5 at (270, 670).
    // `_images` is filled in the same order, so its index 0 is the source and index n is level n.
    for (int k = 0; k < kLevelsPerPage; ++k) {
        const float x = -270 + (k % 3) * 270.0f;
        const float y = 370 + (k / 3) * 300.0f;
        engine::Image* back = card::Shape(p, "level_" + std::to_string(k), Color::White(),
                                          {0.5f, 0.0f}, {x, y}, {240, 240}, 40);
        page->_images.push_back(
            Picture(&back->Object(), "image", "", {0.5f, 0.5f}, {0, 0}, {200, 200}));
        engine::Text* lv = card::Label(&back->Object(), "lv", 34, card::kSoftInk);
        if (k == 0)
            lv->text = "\u2605";  // the source, before the levels
        else if (qb::KeyTextLocalizer* key = qb::LocalizedLabel::Keyed(*lv, "level")) {
            // The key's text takes the level as a parameter, so it has to be written again once
            // the number is set.
            key->parameters = {std::to_string(k)};
            key->ChangeText();
        }
        lv->Object().Transform().Place({0.5f, 1.0f}, {0, 34}, {200, 44});
    }
    return page;
}

// The width is the pitch from `MergeJournalRules`, which `DynamicPadding` also gets as its item
// width, and the row adds no spacing. The two must agree, or the padding is worked out for the
// wrong width. Presses land on the round face, not on the whole cell.
qb::JournalButton* FamilyButton(GameObject& parent) {
    GameObject* root = parent.CreateChild("JournalButton");
    root->Transform().sizeDelta = {qb::MergeJournalRules::kButtonPitch, kStripHeight};
    auto* family = root->AddComponent<qb::JournalButton>();
    engine::Image* face =
        card::Shape(root, "face", Color::White(), {0.5f, 0.5f}, {0, 0}, {170, 170}, 85);
    face->raycastTarget = true;
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = face;
    family->_button = button;
    family->_image = Picture(&face->Object(), "image", "", {0.5f, 0.5f}, {0, 0}, {130, 130});
    return family;
}

void BuildJournal(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = card::DimmedHolder(layer, qb::PopUpMargeGameJournal::kKey);
    holder->SetActive(false);
    auto* journal = holder->AddComponent<qb::PopUpMargeGameJournal>();
    GameObject* c = card::Card(holder, kJournalCard);
    Title(c, "merge_journal");

    // The middle of the family strip: the page on show.
    card::Shape(c, "stripMarker", card::kSun, {0.5f, 0.0f}, {0, kStripY}, {200, 200}, 100);
    // `Strip` fills these in with each strip's content row. The marker above went in first, so the
    // family buttons slide over it.
    engine::HorizontalLayoutGroup* buttonRow = nullptr;
    engine::ScrollRect* strip =
        Strip(c, "journalButtons", {0, kStripY}, {kPageWidth, kStripHeight}, 0, buttonRow);
    engine::HorizontalLayoutGroup* pageRow = nullptr;
    engine::ScrollRect* pages = Strip(c, "journalPages", {0, kPagesTop + kPagesHeight / 2},
                                      {kPageWidth, kPagesHeight}, 0, pageRow);

    auto* padding = buttonRow->Object().AddComponent<qb::DynamicPadding>();
    padding->viewport = &strip->Object();
    padding->itemWidth = qb::MergeJournalRules::kButtonPitch;
    padding->layoutGroup = buttonRow;

    // Counted once, at build time. Both strips need the same number of segments, as they are kept
    // in step with each other.
    const int families = static_cast<int>(
        qb::Models::GetModel<qb::ModelMergeGame>().GetObjectDatas().MergeObjectKinds().size());
    auto* snapPages = pages->Object().AddComponent<qb::SnapToSegment>();
    snapPages->scrollRect = pages;
    snapPages->segmentNum = families;
    auto* snapStrip = strip->Object().AddComponent<qb::SnapToSegment>();
    snapStrip->scrollRect = strip;
    snapStrip->segmentNum = families;
    // The pairs must match: rect and snap 1 belong to the pages, rect and snap 2 to the family
    // strip.
    auto* sync = c->AddComponent<qb::ScrollSynchronizer>();
    sync->scrollRect1 = pages;
    sync->scrollRect2 = strip;
    sync->snapToSegment1 = snapPages;
    sync->snapToSegment2 = snapStrip;

    // The parents are the content rows inside the strips, and the two functions are given for the
    // journal to fill them; nothing is added to the rows here.
    journal->_journalObjectParent = pageRow ? &pageRow->Object() : nullptr;
    journal->_journalButtonParent = &buttonRow->Object();
    journal->_journalObject = &Page;
    journal->_journalButton = &FamilyButton;
    journal->_dynamicPadding = padding;
    journal->_scrollSynchronizer = sync;
    journal->width = kPageWidth;

    engine::Button* close = card::ClosePill(c, "journalCloseButton", kJournalCard.y - 130);
    journal->_closeButton = close;
    // On the card and not on the holder, so the dimmed backdrop stays still while the card pops in
    // or slides out by 140. The trigger and the state it leads to share the name `close`.
    auto* anim = c->AddComponent<engine::Animator>();
    anim->AddState("open", engine::AnimationClip::Pop(0.25f, 1.05f));
    anim->AddState("close",
                   engine::AnimationClip::Slide({0, 0}, {0, 140}, 0.18f, engine::Ease::InQuad));
    anim->AddTrigger("close", "close");
    journal->_popupAnim = anim;
    popUps._popUps.push_back(journal);
}

// Returned so that the board can be wired to it. The picture and the sum paid are blank until the
// popup gets a discovery.
qb::PopUpMargeGameNewDiscovery* BuildDiscovery(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = card::DimmedHolder(layer, qb::PopUpMargeGameNewDiscovery::kKey);
    holder->SetActive(false);
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameNewDiscovery>();
    GameObject* c = card::Card(holder, {860, 1060});
    Title(c, "merge_new_discovery");
    // On the plain card face: the colour the translucent sun makes there, drawn opaque.
    engine::Image* glow = card::Shape(c, "glow", Color::Lerp(card::kCard, card::kSun, 0.55f),
                                      {0.5f, 0.0f}, {0, 400}, {400, 400}, 200);
    auto* pulse = glow->Object().AddComponent<engine::Animator>();
    pulse->AddState("Glow", engine::AnimationClip::Pulse(0.05f, 1.4f));
    pulse->SetDefaultState("Glow");
    // Beside the glow rather than inside it, so the pulse does not move the picture.
    popUp->_image = Picture(c, "image", "", {0.5f, 0.0f}, {0, 400}, {320, 320});

    // What it pays, and the balance it goes to.
    engine::Image* reward =
        card::Shape(c, "reward", Color::White(), {0.5f, 0.0f}, {-150, 680}, {260, 96}, 48);
    Picture(&reward->Object(), "cashIcon", "sprites/merge/Icons/cash", {0, 0.5f}, {56, 0},
            {74, 74});
    engine::Text* cash = card::Label(&reward->Object(), "getCashText", 52, card::kGreen);
    cash->Object().Transform().Stretch(100, 0, 24, 0);
    popUp->_getCashText = cash;
    engine::Image* balance =
        card::Shape(c, "balance", card::kInset, {0.5f, 0.0f}, {150, 680}, {260, 96}, 48);
    engine::Image* balanceIcon = Picture(&balance->Object(), "cashIcon", "sprites/merge/Icons/cash",
                                         {0, 0.5f}, {56, 0}, {74, 74});
    engine::Text* amount = card::Label(&balance->Object(), "cashView", 48, card::kInk);
    amount->Object().Transform().Stretch(100, 0, 24, 0);
    popUp->_cashView =
        amount->Object().AddComponent<qb::WalletView>(qb::CurrencyKind::MergeCash, amount);
    // The cash flies from what it pays to the balance beside it, one icon a unit.
    popUp->flyCash = [icon = engine::HandleOf(&balanceIcon->Object())](engine::GameObject* from,
                                                                       double before, double add) {
        if (engine::GameObject* to = icon.Get())
            qb::RunIconEffectTo(qb::IconEffectManager::kMergeCash, from, to, before, add,
                                static_cast<int>(add));
    };

    engine::Button* journal = GreenPill(c, "openJournalButton", "merge_journal", 830, {380, 120});
    popUp->_openJournalButton = journal;
    popUp->AddCloseButton(TextLink(c, "discoveryOkButton", "ok", 960));
    // The family's expert comes with its first house and shows once the discovery closes.
    popUp->addExpert = [](int id, const std::string& source) {
        qb::Models::GetModel<qb::ModelMergeGameExpert>().AddExpert(id, source);
    };
    popUp->showExpert = [](int id) {
        // This is the general popup manager, looked up at the time of the call, and not the
        // builder's `popUps` parameter, whose name it reuses.
        qb::PopUpManager* popUps = qb::PopUpManager::Instance();
        auto* expert =
            popUps ? popUps->Get<qb::PopUpMargeGameGetExpert>(qb::PopUpMargeGameGetExpert::kKey)
                   : nullptr;
        // Without the popup itself there is nowhere to put the id, so the screen is only asked for
        // by key.
        if (!expert) {
            qb::MergeGame::OpenPopUp(qb::PopUpKeyMargeGame::GET_EXPERT);
            return;
        }
        // Data first: opening before it would show the card without the new expert.
        expert->SetData(id);
        expert->Open();
    };
    popUps._popUps.push_back(popUp);
    return popUp;
}

// Builds two popups but returns the question only, since the how-to needs no wiring to the board.
qb::PopUpMargeGameDeleteObject* BuildDelete(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = card::DimmedHolder(layer, qb::PopUpMargeGameDeleteObject::kKey);
    holder->SetActive(false);
    auto* popUp = holder->AddComponent<qb::PopUpMargeGameDeleteObject>();
    GameObject* c = card::Card(holder, {860, 900});
    Title(c, "merge_delete_title");
    engine::Image* back =
        card::Shape(c, "imageBack", card::kInset, {0.5f, 0.0f}, {0, 340}, {260, 260}, 60);
    popUp->_image = Picture(&back->Object(), "image", "", {0.5f, 0.5f}, {0, 0}, {220, 220});
    Words(c, "merge_delete_body", 560, 100);
    // This pill is kept in a field because the popup has a delete action to tie to it; the keep
    // pill below is only a close button.
    popUp->_deleteButton = card::Pill(c, "deleteButton", {0.5f, 0.0f}, {-190, 730}, {320, 120},
                                      card::kPink, card::kPinkLip);
    card::KeyedLabel(popUp->_deleteButton->Object().Find("face"), "Label", "merge_delete", 50,
                     Color::White())
        ->Object()
        .Transform()
        .Stretch(24, 0, 24, 0);
    engine::Button* keep = card::Pill(c, "keepButton", {0.5f, 0.0f}, {190, 730}, {320, 120},
                                      card::kGreen, card::kGreenLip);
    card::KeyedLabel(keep->Object().Find("face"), "Label", "merge_keep", 50, Color::White())
        ->Object()
        .Transform()
        .Stretch(24, 0, 24, 0);
    popUp->AddCloseButton(keep);
    popUps._popUps.push_back(popUp);

    // A fixed picture lesson: the object, an arrow and the bin side by side, with the finger added
    // last so that it lies over the object. Its art is set here and does not depend on what is on
    // the board.
    GameObject* manualHolder = card::DimmedHolder(layer, qb::PopUpMargeGameDeleteManual::kKey);
    manualHolder->SetActive(false);
    auto* manual = manualHolder->AddComponent<qb::PopUpMargeGameDeleteManual>();
    GameObject* m = card::Card(manualHolder, {860, 960});
    Title(m, "merge_delete_manual_title");
    engine::Image* inset =
        card::Shape(m, "howTo", card::kInset, {0.5f, 0.0f}, {0, 350}, {720, 280}, 48);
    GameObject* i = &inset->Object();
    engine::Image* objBack =
        card::Shape(i, "objectBack", Color::White(), {0.5f, 0.5f}, {-200, 0}, {200, 200}, 40);
    Picture(&objBack->Object(), "object", "sprites/merge/Shell/2", {0.5f, 0.5f}, {0, 0},
            {170, 170});
    engine::Text* arrow = card::Label(i, "arrow", 90, card::kInk);
    arrow->text = "\u2192";
    arrow->Object().Transform().Place({0.5f, 0.5f}, {0, 0}, {120, 120});
    engine::Image* bin =
        card::Shape(i, "trash", card::kPink, {0.5f, 0.5f}, {200, 0}, {200, 200}, 100);
    engine::Text* cross = card::Label(&bin->Object(), "mark", 110, Color::White());
    cross->text = "\u2715";
    cross->Object().Transform().Stretch();
    Picture(i, "hand", "sprites/drawing/finger", {0.5f, 0.5f}, {-120, 80}, {110, 110});
    Words(m, "merge_delete_manual_body", 620, 150);
    manual->AddCloseButton(GreenPill(m, "deleteManualOkButton", "ok", 820, {360, 120}));
    popUps._popUps.push_back(manual);
    return popUp;
}

// The board asks before throwing away and shows first sightings through these popups.
void WireBoard(engine::Engine& engine, GameObject& layer, qb::PopUpMargeGameDeleteObject* prompt,
               qb::PopUpMargeGameNewDiscovery* discovery) {
    // With no board in the scene the popups stay built and registered, but no hook is set and no
    // hold is added to the layer.
    auto* board = engine.FindObjectOfType<qb::MergeGameStageManager>(true);
    if (!board)
        return;
    board->hooks.confirmDelete = [handle = engine::HandleOf(prompt)](
                                     const std::string& sprite, std::function<void()> confirm) {
        qb::PopUpMargeGameDeleteObject* p = handle.Get();
        // With the prompt gone there is nobody to ask, so the delete goes ahead at once rather
        // than leaving the caller waiting.
        if (!p) {
            confirm();
            return;
        }
        // Picture and action are both replaced before each opening, so the popup does not show or
        // delete the object from an earlier call.
        p->SetSprite(sprite);
        p->SetDeleteAction(std::move(confirm));
        p->Open();
    };
    // Sightings made while another popup shows wait for it to close.
    auto* hold = layer.AddComponent<qb::MergeDiscoveryHold>();
    hold->discovery = engine::HandleOf(discovery);
    board->hooks.newDiscovery = [handle = engine::HandleOf(hold)](qb::MergeGameStageGrid& cell) {
        qb::MergeDiscoveryHold* h = handle.Get();
        const qb::MergeCell& data = cell.Data();
        // An empty cell has no data to offer and is skipped, as is a sighting made after the hold
        // is gone.
        if (h && data)
            h->Offer(*data);
    };
}

}  // namespace

// The order is fixed: the builders fill the manager's list, `AddPopup` registers what is in it,
// and the board is wired last with the two popups it needs. A null layer builds nothing.
void MergeJournalPopups(engine::GameObject* layer, qb::MergePopUpManager& popUps) {
    if (!layer)
        return;
    BuildJournal(layer, popUps);
    qb::PopUpMargeGameNewDiscovery* discovery = BuildDiscovery(layer, popUps);
    qb::PopUpMargeGameDeleteObject* prompt = BuildDelete(layer, popUps);
    popUps.AddPopup();
    WireBoard(engine::Engine::Current(), *layer, prompt, discovery);
}

}  // namespace app
