#include "app/screens/MergeScreen.h"

#include <string>

#include "app/screens/MergeCityTab.h"
#include "app/screens/MergeExpertPopups.h"
#include "app/screens/MergeJournalPopups.h"
#include "app/screens/MergeStorePopups.h"
#include "app/screens/MergeWorkerPopups.h"
#include "app/screens/MergeWorldPopups.h"
#include "app/wiring/MergeScreenWiring.h"
#include "app/wiring/MergeStoreWiring.h"
#include "economy/WalletView.h"
#include "economy/WalletViewDouble.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/LocalizedLabel.h"
#include "merge/MergeGame.h"
#include "merge/MergeInterstitialTrigger.h"
#include "merge/MergePopUpManager.h"
#include "merge/MergeTranisition.h"
#include "merge/ShopButton.h"
#include "merge/board/MergeGamePopButton.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/boxes/MergeGameBoxManager.h"
#include "merge/houses/MergeGameBatchGage.h"
#include "merge/houses/MergeGameCoinBoostButton.h"
#include "merge/houses/MergeGameEffect.h"
#include "merge/store/MergeStoreContents.h"
#include "merge/tutorial/MergeGameTutorial.h"
#include "merge/tutorial/TapTutorial.h"
#include "ui/CardParts.h"
#include "ui/MergeGameSafeArea.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kInk = qb::card::kInk;
constexpr Color kPill = Color::Hex(0xFFFFFF, 0.92f);
constexpr Color kPillEdge = Color::Hex(0x4A3426, 0.12f);
constexpr Color kPlus = qb::card::kGreen;
constexpr Color kTray = Color::Hex(0xFFF8EE, 0.85f);
constexpr Color kCloud = Color::Hex(0xFFF8EE);

// The layout, in the fitted content's frame (1080 wide; as tall as the safe area leaves).
constexpr float kTopRowY = 92;
constexpr float kButtonRowY = 252;
constexpr float kBoardTop = 334;
constexpr float kBoardBottom = 222;  // from the bottom edge
constexpr float kBottomRowY = -112;  // from the bottom edge
constexpr float kModeButtonSize = 108;

using qb::card::Picture;

engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& text,
                      float size, Color color) {
    engine::Text* label = qb::card::Label(parent, name, size, color);
    label->text = text;
    return label;
}

// A white disc with a soft rim and an icon: the look of every round button of the screen.
// Returns the face (what catches the press).
engine::Image* Disc(GameObject* object, const std::string& icon, float size, Vec2 centre) {
    qb::card::Shape(object, "rim", kPillEdge, {0.5f, 0.0f}, {centre.x, centre.y + 5}, {size, size},
                    size / 2);
    engine::Image* face = qb::card::Shape(object, "face", Color::White(), {0.5f, 0.0f}, centre,
                                          {size, size}, size / 2);
    face->raycastTarget = true;
    Picture(&face->Object(), "icon", icon, {0.5f, 0.5f}, {0, 0}, {size * 0.68f, size * 0.68f});
    return face;
}

engine::Button* RoundButton(GameObject* parent, const std::string& name, const std::string& icon,
                            float size) {
    GameObject* object = parent->CreateChild(name);
    object->Transform().sizeDelta = {size, size};
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = Disc(object, icon, size, {0, size / 2});
    return button;
}

// A mode button of the row under the top bar: the disc with its name under it. The whole slot
// is the button, so a press on its centre lands on the disc.
engine::Button* ModeButton(GameObject* row, const std::string& name, const std::string& icon,
                           const std::string& captionKey) {
    GameObject* slot = row->CreateChild(name);
    slot->Transform().sizeDelta = {kModeButtonSize + 16, kModeButtonSize + 34};
    auto* button = slot->AddComponent<engine::Button>();
    button->targetGraphic = Disc(slot, icon, kModeButtonSize, {0, kModeButtonSize / 2});
    engine::Text* label = Caption(slot, "caption", "", 28, kInk);
    label->Object().Transform().Place({0.5f, 1.0f}, {0, -14}, {kModeButtonSize + 16, 34});
    qb::LocalizedLabel::Keyed(*label, captionKey);
    return button;
}

// A balance pill: icon, amount (right-aligned) and, optionally, room for a "+" on the right.
engine::Text* BalancePill(GameObject* parent, const std::string& name, const std::string& icon,
                          Vec2 at, Vec2 size, float rightRoom) {
    engine::Image* pill = qb::card::Shape(parent, name, kPill, {0, 0}, at, size, size.y / 2);
    Picture(&pill->Object(), "icon", icon, {0, 0.5f}, {size.y / 2 + 4, 0},
            {size.y * 0.86f, size.y * 0.86f});
    engine::Text* amount = Caption(&pill->Object(), "amount", "0", 46, kInk);
    amount->Object().Transform().Stretch(size.y + 10, 0, 26 + rightRoom, 0);
    amount->alignH = engine::TextAlignH::Right;
    return amount;
}

engine::Animator* PopAnimator(GameObject* object) {
    auto* anim = object->AddComponent<engine::Animator>();
    anim->AddState("pop", engine::AnimationClip::Pop(0.25f, 1.15f));
    // The balance views fire "pop" as a count ticks.
    anim->AddTrigger("pop", "pop");
    return anim;
}

struct Built {
    GameObject* root = nullptr;
    GameObject* content = nullptr;
    qb::MergeGame* game = nullptr;
    qb::MergeGameBatchGage* gauge = nullptr;
    MergeScreenParts parts;
};

void AddTopBar(Built& b) {
    qb::MergeGame* game = b.game;
    // The back button has a canvas of its own: the tutorial lifts it above its overlays.
    GameObject* backHolder = b.content->CreateChild("backButtonCanvas");
    backHolder->Transform().Place({0, 0}, {78, kTopRowY}, {124, 124});
    auto* backCanvas = backHolder->AddComponent<engine::Canvas>();
    backCanvas->sortOrder = MergeScreen::kSortOrder;
    engine::Button* back = RoundButton(backHolder, "backButton", "sprites/drawing/pencil", 112);
    back->Object().Transform().Place({0.5f, 0.5f}, {0, -4}, {112, 112});
    game->_backButton = back;

    b.gauge = qb::MergeGameBatchGage::Create(b.content);
    b.gauge->Object().Transform().Place(
        {0, 0}, {402, kTopRowY}, {qb::MergeGameBatchGage::kWidth, qb::MergeGameBatchGage::kHeight});

    const Vec2 pillSize{330, 74};
    engine::Text* coins = BalancePill(b.content, "mergeCoin", "sprites/merge/Icons/coin",
                                      {875, kTopRowY - 42}, pillSize, 0);
    PopAnimator(&coins->Object());
    coins->Object().AddComponent<qb::WalletViewDouble>(
        qb::CurrencyKindDouble::MergeCoin, coins, coins->Object().GetComponent<engine::Animator>());

    engine::Text* cash = BalancePill(b.content, "mergeCash", "sprites/merge/Icons/cash",
                                     {875, kTopRowY + 42}, pillSize, 58);
    engine::Animator* cashAnim = PopAnimator(&cash->Object());
    game->CashView =
        cash->Object().AddComponent<qb::WalletView>(qb::CurrencyKind::MergeCash, cash, cashAnim);
    // The store's reward flights land on the two pills' icons.
    qb::SetRewardCounters(coins->Object().Parent()->Find("icon"),
                          cash->Object().Parent()->Find("icon"));
    // The "+" on the cash pill opens the store.
    GameObject* pill = cash->Object().Parent();
    engine::Image* plus = qb::card::Shape(pill, "cashShopButton", kPlus, {1, 0.5f},
                                          {-pillSize.y / 2, 0}, {62, 62}, 31);
    plus->raycastTarget = true;
    Caption(&plus->Object(), "plus", "+", 52, Color::White())->Object().Transform().Stretch();
    plus->Object().AddComponent<engine::Button>()->targetGraphic = plus;
    plus->Object().AddComponent<qb::ShopButton>();
}

void AddModeButtons(Built& b) {
    qb::MergeGame* game = b.game;
    GameObject* row = b.content->CreateChild("modeButtons");
    row->Transform().Place({0, 0}, {470, kButtonRowY}, {900, kModeButtonSize + 34});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 14;
    layout->childAlignment = engine::ChildAlignment::MiddleLeft;

    game->_journalButton =
        ModeButton(row, "journalButton", "sprites/extras/level_list", "merge_journal");
    game->_workerButton =
        ModeButton(row, "workerButton", "sprites/merge/Worker/idle", "merge_workers_button");
    game->_expertButton =
        ModeButton(row, "expertButton", "sprites/merge/Icons/expert", "merge_experts");
    game->_resetButton = ModeButton(row, "resetButton", "sprites/merge/Castle/0", "merge_map");
    // The shop comes last in the row, so its hand can point at it from the free space beside
    // it, turned to point left, without hiding a caption.
    game->_shopButton = ModeButton(row, "shopButton", "sprites/merge/Icons/cash", "merge_shop");
    engine::Image* hand =
        Picture(&game->_shopButton->Object(), "shopHand", "sprites/drawing/finger", {0, 0},
                {kModeButtonSize + 46, 34}, {92, 92});
    hand->Object().Transform().rotation = 270.0f;
    auto* pulse = hand->Object().AddComponent<engine::Animator>();
    pulse->AddState("Beckon", engine::AnimationClip::Pulse(0.12f, 0.8f));
    pulse->SetDefaultState("Beckon");
    hand->Object().SetActive(false);
    game->_shopHand = &hand->Object();

    // The coin boost brings its own golden button (with its time left), at the row's end.
    qb::MergeGameCoinBoostButton* boost = qb::MergeGameCoinBoostButton::Create(b.content);
    const float scale = (kModeButtonSize + 8) / qb::MergeGameCoinBoostButton::kSize;
    boost->Object().Transform().Place({0, 0}, {1000, kButtonRowY - 2},
                                      boost->Object().Transform().sizeDelta);
    boost->Object().Transform().localScale = {scale, scale};
    game->_coinBoostButton = boost->_button;

    for (engine::Button* button : {game->_shopButton, game->_journalButton, game->_workerButton,
                                   game->_expertButton, game->_resetButton, game->_coinBoostButton})
        button->Object().SetActive(false);
}

void AddBoard(Built& b) {
    GameObject* area = b.content->CreateChild("boardArea");
    area->Transform().Stretch(14, kBoardTop, 14, kBoardBottom);
    b.parts.board = qb::MergeGameStageManager::Create(area);
}

void AddBottomRow(Built& b) {
    // The tray the box slots stand on, and the box button beside it.
    engine::Image* tray =
        qb::card::Shape(b.content, "boxTray", kTray, {0, 1}, {648, kBottomRowY}, {836, 184}, 44);
    tray->raycastTarget = false;
    b.parts.popButton = qb::MergeGamePopButton::Create(b.content, 196);
    b.parts.popButton->Object().Transform().Place({0, 1}, {122, kBottomRowY}, {196, 196});
    GameObject* row = b.content->CreateChild("boxRow");
    row->Transform().Place({0, 1}, {648, kBottomRowY}, {804, 156});
    b.parts.boxes = qb::MergeGameBoxManager::Create(row);
}

// One guidance overlay: a card near the top of the board with the guide waving beside the
// words, and a pointing hand when the step points at a fixed place.
// The guide card of tutorial step `index`, saying the keyed text merge_tutorial_<index>.
GameObject* Overlay(GameObject* parent, int index) {
    GameObject* overlay = parent->CreateChild("tutorial_" + std::to_string(index));
    overlay->Transform().Stretch();
    const Vec2 cardSize{900, 188};
    qb::card::Shape(overlay, "cardShadow", kInk.WithAlpha(0.16f), {0.5f, 0.0f},
                    {0, kBoardTop + 22 + cardSize.y / 2 + 8}, cardSize, 48);
    engine::Image* card = qb::card::Shape(overlay, "guide", qb::card::kCard, {0.5f, 0.0f},
                                          {0, kBoardTop + 22 + cardSize.y / 2}, cardSize, 48);
    Picture(&card->Object(), "guideFace", "sprites/merge/Worker/0", {0, 0.5f}, {100, 0},
            {160, 160});
    engine::Text* words = qb::card::Label(&card->Object(), "words", 44, kInk);
    words->wrap = true;
    words->autoSize = true;
    words->minSize = 30;
    words->alignH = engine::TextAlignH::Left;
    words->Object().Transform().Stretch(196, 18, 36, 18);
    const std::string key = "merge_tutorial_" + std::to_string(index);
    qb::LocalizedLabel::Keyed(*words, key);
    overlay->SetActive(false);
    return overlay;
}

engine::GameObject* Hand(GameObject* parent, const std::string& name) {
    engine::Image* hand =
        Picture(parent, name, "sprites/drawing/finger", {0, 0}, {0, 0}, {120, 120});
    auto* tap = hand->Object().AddComponent<engine::Animator>();
    tap->AddState("Tap", engine::AnimationClip::Pulse(0.14f, 0.7f));
    tap->SetDefaultState("Tap");
    hand->Object().SetActive(false);
    return &hand->Object();
}

void AddTutorial(Built& b) {
    GameObject* holder = b.content->CreateChild("MergeGameTutorial");
    holder->Transform().Stretch();
    auto* canvas = holder->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortOrder = MergeScreen::kTutorialSortOrder;
    auto* tutorial = holder->AddComponent<qb::MergeGameTutorial>();
    tutorial->_tutorialObjs = {Overlay(holder, 0), Overlay(holder, 1), Overlay(holder, 2),
                               Overlay(holder, 3)};
    // Step 0 points at the box button, which never moves.
    GameObject* boxButtonHand = Hand(tutorial->_tutorialObjs[0], "boxButtonHand");
    boxButtonHand->Transform().anchorMin = {0, 1};
    boxButtonHand->Transform().anchorMax = {0, 1};
    // It comes from above, turned over: the banner may sit under the button.
    boxButtonHand->Transform().anchoredPosition = {122 - 34, kBottomRowY - 100};
    boxButtonHand->Transform().rotation = 180.0f;
    boxButtonHand->SetActive(true);
    // The last overlay takes a tap anywhere.
    GameObject* last = tutorial->_tutorialObjs[3];
    engine::Image* catcher =
        engine::UiFactory::CreateImage(last, "tutorialScreenButton", Color::Clear());
    catcher->Object().Transform().Stretch();
    catcher->raycastTarget = true;
    catcher->Object().SetAsFirstSibling();
    tutorial->_tutorialScreenButton = catcher->Object().AddComponent<engine::Button>();
    engine::Image* tapPill = qb::card::Shape(last, "tapToGo", qb::card::kGreen, {0.5f, 0.0f},
                                             {0, kBoardTop + 270}, {420, 84}, 42);
    engine::Text* tapToGo = Caption(&tapPill->Object(), "Label", "", 40, Color::White());
    tapToGo->Object().Transform().Stretch(24, 0, 24, 0);
    qb::LocalizedLabel::Keyed(*tapToGo, "tap_to_continue");
    tutorial->_tutorialBoxHand = Hand(holder, "tutorialBoxHand");
    tutorial->_tutorialGridHand = Hand(holder, "tutorialGridHand");
    tutorial->_backButtonCanvas =
        b.content->Find("backButtonCanvas")->GetComponent<engine::Canvas>();
    b.parts.tutorial = tutorial;
}

void AddTransition(Built& b) {
    GameObject* holder = b.root->CreateChild("mergeTranisition");
    holder->Transform().Stretch();
    auto* canvas = holder->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortOrder = MergeScreen::kTransitionSortOrder;
    engine::Image* swallow = engine::UiFactory::CreateImage(holder, "blocker", Color::Clear());
    swallow->Object().Transform().Stretch();
    swallow->raycastTarget = true;  // nothing is pressed while the stage changes
    engine::Image* cloud = engine::UiFactory::CreateImage(holder, "cloud", kCloud);
    cloud->Object().Transform().Place(
        {0.5f, 0.5f}, {0, 0},
        {engine::RectTransform::kReferenceWidth, engine::RectTransform::kReferenceHeight});
    cloud->raycastTarget = false;
    // Puffs along both edges make the panel read as a cloud bank.
    for (int i = 0; i < 7; ++i) {
        const float y = 120 + i * 280.0f;
        const float r = 150 + (i % 2) * 40.0f;
        qb::card::Shape(&cloud->Object(), "puffL" + std::to_string(i), kCloud, {0, 0}, {0, y},
                        {2 * r, 2 * r}, r);
        qb::card::Shape(&cloud->Object(), "puffR" + std::to_string(i), kCloud, {1, 0}, {0, y + 140},
                        {2 * r, 2 * r}, r);
    }
    Picture(&cloud->Object(), "castle", "sprites/merge/Castle/0", {0.5f, 0.5f}, {0, -60},
            {360, 360});
    auto* transition = holder->AddComponent<qb::MergeTranisition>();
    transition->cloudRectTransform = &cloud->Object();
    transition->centerPosition = {0, 0};
    transition->transitionSpeed = 1.6f;
    holder->SetActive(false);
    b.game->_mergeTranisition = transition;
}

void AddPopUpLayer(engine::Engine& engine) {
    // The merge popups of the parts to come sit here, above the screen; the manager is active
    // from the start so their keys are known at once.
    engine::Canvas* layer =
        engine::UiFactory::CreateCanvas(engine, "MergePopUps", MergeScreen::kPopUpSortOrder);
    layer->Object().AddComponent<qb::MergePopUpManager>();
    MergeWorkerPopups(&layer->Object(), *layer->Object().GetComponent<qb::MergePopUpManager>());
    MergeStorePopups(&layer->Object(), *layer->Object().GetComponent<qb::MergePopUpManager>());
    MergeExpertPopups(&layer->Object(), *layer->Object().GetComponent<qb::MergePopUpManager>());
    MergeCityTab(*layer->Object().GetComponent<qb::MergePopUpManager>());
    MergeWorldPopups(&layer->Object(), *layer->Object().GetComponent<qb::MergePopUpManager>());
    MergeJournalPopups(&layer->Object(), *layer->Object().GetComponent<qb::MergePopUpManager>());
}

}  // namespace

qb::MergeGame* MergeScreen::Build(engine::Engine& engine) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, kRootName, kSortOrder);
    Built b;
    b.root = &canvas->Object();
    // Everything wakes when the mode first opens, with every field set.
    b.root->SetActive(false);
    engine::Image* back = engine::UiFactory::CreateImage(b.root, "backImage", Color::White());
    back->Object().Transform().Stretch();
    back->raycastTarget = true;  // nothing of the drawing screen under it takes a press
    b.game = b.root->AddComponent<qb::MergeGame>();
    b.game->_backImage = back;
    b.root->AddComponent<qb::MergeInterstitialTrigger>();

    b.content = b.root->CreateChild("content");
    b.content->Transform().Stretch();
    b.content->AddComponent<qb::MergeGameSafeArea>(/*bannerAdjust=*/true);

    AddTopBar(b);
    AddModeButtons(b);
    AddBoard(b);
    AddBottomRow(b);
    b.parts.effect = qb::MergeGameEffect::Create(b.content);
    b.parts.effect->gage = b.gauge->Target();
    AddTutorial(b);
    AddTransition(b);
    b.parts.tapTutorial = b.root->CreateChild("TapTutorial")->AddComponent<qb::TapTutorial>();
    b.game->_tapTutorial = b.parts.tapTutorial;
    b.parts.game = b.game;
    MergeScreenWiring::Wire(b.parts);
    MergeStoreWiring::Wire(b.parts);
    MergeWorkers(b.parts);
    AddPopUpLayer(engine);
    return b.game;
}

}  // namespace app
