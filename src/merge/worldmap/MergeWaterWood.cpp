/*
 * Runs the purchase of one water tile: the static builder lays out a tap area and a hidden card,
 * the tap opens the card, and the buy button pays merge coins and writes land into the model's
 * map. The price is worked out again whenever it is needed, from the map's row count, the tile's
 * row and the stage, so no stored price can go stale. A wallet subscription held while the
 * component is enabled keeps the grey overlay in step with the balance. An open card closes after
 * a purchase, when its time runs out, or shortly after a press outside the tile and card.
 */
#include "merge/worldmap/MergeWaterWood.h"

#include <algorithm>
#include <string>

#include "core/Models.h"
#include "economy/CurrencyKindDouble.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenPlacement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "merge/model/MapObjListScriptable.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/worldmap/MergeWorldRules.h"
#include "ui/CardParts.h"
#include "ui/SoundManager.h"

namespace qb {
namespace {

namespace card = qb::card;
using engine::Color;
using engine::Vec2;

constexpr Vec2 kCardSize{420, 250};

}  // namespace

// Builds the whole object tree in code and hands the parts that change later to the panel's
// fields. The click handlers are not attached here but in Start, which skips the parts that are
// null.
MergeWaterWood* MergeWaterWood::Place(engine::GameObject& parent, GridPos pos, float cellSize) {
    engine::GameObject* root = parent.CreateChild("MergeWaterWood");
    root->Transform().Stretch();
    auto* panel = root->AddComponent<MergeWaterWood>();
    // GetCost reads the row from here, so the position must be set before Start writes the price.
    panel->_mergeGameMapObject.Pos = pos;

    // The whole tile is the button that opens the card.
    engine::Image* hit =
        card::Shape(root, "button", Color::Clear(), {0.5f, 0.5f}, {0, 0}, {cellSize, cellSize}, 0);
    // The shape is fully transparent but still has to catch presses, as it is the tile's only tap
    // area.
    hit->raycastTarget = true;
    panel->_button = root->AddComponent<engine::Button>();
    panel->_button->targetGraphic = hit;
    // A small coin badge tells the tile can be bought.
    engine::Image* badge = card::Shape(root, "badge", Color::White().WithAlpha(0.9f), {1, 0},
                                       {-cellSize * 0.2f, cellSize * 0.2f},
                                       {cellSize * 0.34f, cellSize * 0.34f}, cellSize * 0.17f);
    engine::Image* coin = engine::UiFactory::CreateImage(&badge->Object(), "icon", Color::White(),
                                                         "sprites/merge/Icons/coin",
                                                         {cellSize * 0.26f, cellSize * 0.26f});
    // The icon is decoration; letting presses pass through it keeps the tile's corner tappable.
    coin->raycastTarget = false;
    coin->preserveAspect = true;

    engine::GameObject* view = root->CreateChild("viewState");
    view->Transform().SetAnchors({0, 0}, {0, 0});
    view->Transform().sizeDelta = kCardSize;
    auto* canvas = view->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    // The card must draw above the board, so it sorts five steps over the canvas that holds the
    // tile, for example 15 inside a canvas at 10. Without an outer canvas it falls back to a fixed
    // 50.
    if (auto* outer = parent.GetComponentInParent<engine::Canvas>())
        canvas->sortOrder = outer->sortOrder + 5;
    else
        canvas->sortOrder = 50;
    card::Shape(view, "shadow", card::kInk.WithAlpha(0.2f), {0.5f, 0.5f}, {0, 10}, kCardSize, 40);
    card::Shape(view, "edge", card::kCardEdge, {0.5f, 0.5f}, {0, 0}, kCardSize, 40);
    engine::Image* face =
        card::Shape(view, "face", card::kCard, {0.5f, 0.5f}, {0, 0}, kCardSize - Vec2{12, 12}, 34);
    face->raycastTarget = true;  // a press on the card is inside it
    engine::Text* title = card::KeyedLabel(view, "title", "merge_water_build", 40, card::kInk);
    title->Object().Transform().Place({0.5f, 0.0f}, {0, 48}, {kCardSize.x - 40, 52});

    engine::Button* buy = card::Pill(view, "expanButton", {0.5f, 0.0f}, {0, 160}, {300, 110},
                                     card::kGreen, card::kGreenLip);
    engine::GameObject* buyFace = buy->Object().Find("face");
    engine::Image* icon = engine::UiFactory::CreateImage(buyFace, "coinIcon", Color::White(),
                                                         "sprites/merge/Icons/coin", {64, 64});
    icon->Object().Transform().Place({0, 0.5f}, {58, 0}, {64, 64});
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    engine::Text* price = card::Label(buyFace, "coinText", 48, Color::White());
    price->Object().Transform().Stretch(96, 0, 22, 0);
    panel->_coinText = price;
    panel->_expanButton = buy;
    engine::Image* gray =
        card::Shape(&buy->Object(), "grayButton", Color{0.55f, 0.55f, 0.55f, 0.7f}, {0.5f, 0.5f},
                    {0, 0}, {300, 110}, 55);
    // The overlay covers the button only visually. Presses still reach the button while it is
    // grey, and Buy turns them down with its own balance check.
    gray->raycastTarget = false;
    panel->_grayButton = &gray->Object();

    panel->_anim = view->AddComponent<engine::Animator>();
    panel->_anim->AddState("open", engine::AnimationClip::Pop(0.2f, 1.08f));
    panel->_anim->AddTrigger("open", "open");
    panel->_viewState = view;
    // The card starts hidden to match isOpen being false; Open and Close change the two together.
    view->SetActive(false);
    return panel;
}

// Looks the model up on first use and keeps the pointer. A pointer put into the public field
// beforehand is used instead of the registered model.
ModelMergeGame& MergeWaterWood::Model() {
    if (!_modelMerge)
        _modelMerge = &Models::GetModel<ModelMergeGame>();
    return *_modelMerge;
}

ModelWalletDouble& MergeWaterWood::Wallet() {
    if (!_modelWalletDouble)
        _modelWalletDouble = &Models::GetModel<ModelWalletDouble>();
    return *_modelWalletDouble;
}

// Rows count downwards, so the last map row is the cheapest. With 20 rows, a tile in row 17 is two
// above the last, which gives the table value 2 and a price of 2 * 10 = 20 in stage 1, or 2000 in
// stage 2.
double MergeWaterWood::GetCost() {
    ModelMergeGame& model = Model();
    const int rows = static_cast<int>(model.GetStageMacData().size());
    return MergeWorldRules::WaterCost(rows, _mergeGameMapObject.Pos.y, model.StageLv);
}

// Attaches the click handlers once for the component's life. They are wrapped in WhileAlive
// because the buttons hold callbacks that point back to this panel.
void MergeWaterWood::Start() {
    if (_coinText)
        _coinText->text = WalletView::GetString(GetCost());
    if (_button)
        _button->onClick.AddListener(engine::WhileAlive(this, [](MergeWaterWood& w) { w.Open(); }));
    if (_expanButton)
        _expanButton->onClick.AddListener(
            engine::WhileAlive(this, [](MergeWaterWood& w) { w.Buy(); }));
    Check();
}

// Pairs with OnDisable, which drops the subscription. The closing Check is needed because balance
// changes made while the panel was disabled were not received.
void MergeWaterWood::OnEnable() {
    wallet_ = Wallet().OnValueChanged.Subscribe(
        engine::WhileAlive(this, [](MergeWaterWood& w, CurrencyKindDouble kind, double, double) {
            // Other currencies cannot change whether this tile is affordable, so their events are
            // ignored.
            if (kind == CurrencyKindDouble::MergeCoin)
                w.Check();
        }));
    Check();
}

void MergeWaterWood::OnDisable() {
    wallet_.Dispose();
}

// Uses the same strict comparison as Buy, so a balance exactly equal to the price leaves the
// button uncovered and the purchase goes through.
void MergeWaterWood::Check() {
    if (_grayButton)
        _grayButton->SetActive(Wallet().GetCount(CurrencyKindDouble::MergeCoin) < GetCost());
}

// The steps run in a fixed order: balance, map bounds, payment, then the map write. Each failure
// returns before anything has been changed, so a false result means neither coins nor map were
// touched by this method.
bool MergeWaterWood::Buy() {
    const double cost = GetCost();
    ModelWalletDouble& wallet = Wallet();
    if (wallet.GetCount(CurrencyKindDouble::MergeCoin) < cost)
        return false;
    MergeMap& map = Model().GetStageMacData();
    const GridPos pos = _mergeGameMapObject.Pos;
    // Checked before paying, so that a position outside the map cannot cost coins. Rows may differ
    // in length, so x is compared with the length of its own row, and only after y is known to be
    // valid.
    if (pos.y < 0 || pos.y >= static_cast<int>(map.size()) || pos.x < 0 ||
        pos.x >= static_cast<int>(map[static_cast<std::size_t>(pos.y)].size())) {
        engine::Log::Error("MergeWaterWood: tile (" + std::to_string(pos.x) + ", " +
                           std::to_string(pos.y) + ") is not on the map; nothing is bought");
        return false;
    }
    // The payment itself can still refuse, and the tile may turn to land only once it has
    // succeeded.
    if (!wallet.TryUse(CurrencyKindDouble::MergeCoin, cost))
        return false;
    // `map` is a reference into the model, so this assignment is the actual change of the ground.
    map[static_cast<std::size_t>(pos.y)][static_cast<std::size_t>(pos.x)] =
        MapObjListScriptable::LandId;
    if (auto* sound = SoundManager::Instance())
        sound->Play("se2");
    Close();
    // Runs last, with the land already written and the card closed, so the listener sees the
    // finished state. It gets a local copy of the position, and no member is touched afterwards.
    if (onBought)
        onBought(pos);
    return true;
}

// Centres the card over the tile and keeps it 12 units inside a 1080 wide screen, so its centre
// stays between x 222 and 858. It goes 16 units above the tile unless its top would come higher
// than 120. For a tile at y 300 and 100 high, the centre above would be 159 and the top 34, so the
// card moves below, to 300 + 100 + 16 + 125 = 541.
void MergeWaterWood::PlaceCard() {
    if (!_viewState)
        return;
    const engine::Rect rect = Object().Transform().ScreenRect();
    const float half = kCardSize.x / 2;
    const float x = std::clamp(rect.Center().x, half + 12, 1080.0f - half - 12);
    float y = rect.y - 16 - kCardSize.y / 2;
    if (y - kCardSize.y / 2 < 120)  // no room above: below the tile
        y = rect.y + rect.h + 16 + kCardSize.y / 2;
    engine::ScreenPlacement::MoveTo(*_viewState, {x, y});
}

void MergeWaterWood::Open() {
    // These resets come before the isOpen check on purpose: tapping the tile of an open card
    // restarts its five seconds and cancels a close already under way.
    isClosing = false;
    _closeTimer = 0.0f;
    if (isOpen)
        return;
    isOpen = true;
    // Remembers the press that is down at opening, so Update does not take it for a new one.
    lastPressed_ = engine::ObjectHandle(engine::Engine::Current().Events().PressedObject(0));
    // The stage may have moved on since Start wrote the price, so the text is refreshed at each
    // opening.
    if (_coinText)
        _coinText->text = WalletView::GetString(GetCost());
    Check();
    if (_viewState) {
        PlaceCard();
        _viewState->SetActive(true);
    }
    if (_anim)
        _anim->SetTrigger("open");
}

// Does nothing on a closed card, so Buy and the timers in Update can call it without checking
// first.
void MergeWaterWood::Close() {
    if (!isOpen)
        return;
    isOpen = false;
    isClosing = false;
    if (_viewState)
        _viewState->SetActive(false);
}

// Walks up the parents until it meets the tile's own object. The card hangs below that object, so
// presses on the tile and on the card both count as inside; a null press gives false.
bool MergeWaterWood::Inside(const engine::GameObject* pressed) const {
    for (const engine::GameObject* o = pressed; o; o = o->Parent())
        if (o == &Object())
            return true;
    return false;
}

// Handles two separate countdowns: the overall display time, which presses on the card do not
// extend, and the short delay after a press outside.
void MergeWaterWood::Update() {
    if (!isOpen)
        return;
    const float dt = engine::Engine::Current().Time().deltaTime;
    _closeTimer += dt;
    if (_closeTimer > _closeTime) {
        _closeTimer = 0.0f;
        Close();
        return;
    }
    engine::GameObject* pressed = engine::Engine::Current().Events().PressedObject(0);
    // A press held over several frames reports the same object and counts once. Releasing stores
    // an empty handle, so pressing that object again is new.
    const bool newPress = pressed && engine::ObjectHandle(pressed) != lastPressed_;
    lastPressed_ = engine::ObjectHandle(pressed);
    if (newPress && !Inside(pressed)) {
        isClosing = true;
        closingTimer_ = 0.0f;
    }
    if (!isClosing)
        return;
    // The frame that saw the press already counts towards the delay: at 0.04 s per frame the sum
    // goes 0.04, 0.08, 0.12 and the card closes on the third frame. Until then Open can still
    // cancel it.
    closingTimer_ += dt;
    if (closingTimer_ >= kCloseDelay)
        Close();
}

}  // namespace qb
