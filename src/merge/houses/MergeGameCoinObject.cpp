/*
 * Runs the coin payout of a house on a merge cell, with a small pill on the cell and a card for
 * levelling up. Place builds both views and binds them to the cell through SetGrid. The house
 * level and elapsed time live in the cell's record, while the panel caches the payout, price and
 * cycle that UpdateView works out. Update advances the timer and calls Pay, bus events switch the
 * boost and open the card, and wallet changes reach CheckCoin. LevelUp spends coins, raises the
 * record's level and redraws.
 */
#include "merge/houses/MergeGameCoinObject.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/GameEvents.h"
#include "core/Models.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenPlacement.h"
#include "engine/ui/Text.h"
#include "localization/KeyTextLocalizer.h"
#include "localization/LocalizedLabel.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/houses/MergeGameEffect.h"
#include "merge/houses/MergeHouseRules.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/MergeGameStageObjectData.h"
#include "merge/model/MergePowers.h"
#include "merge/model/ModelMergeGame.h"
#include "ui/CardParts.h"
#include "ui/IconEffect.h"
#include "ui/IconEffectManager.h"
#include "ui/SoundManager.h"
#include "ui/TapticActiveManager.h"

namespace qb {
namespace {

using engine::Color;
using engine::Vec2;

constexpr const char* kCoinSprite = "sprites/merge/Icons/coin";
constexpr const char* kDisc = "sprites/ui/circle";
constexpr Color kGold = Color::Hex(0xF5B841);
constexpr Color kStarOff = Color::Hex(0xE4D6C2);
constexpr Color kTimerBar = Color::Hex(0x7CC46A);
constexpr Color kGrey = Color::Hex(0xB9AFA5);
constexpr Vec2 kCardSize{440, 350};
constexpr float kCardGap = 10.0f;

// The peak comes at 40% of the length: PopClip(1.4, 0.4) reaches 1.4 at 0.16 seconds and is back
// at 1 at 0.4 seconds.
engine::AnimationClip PopClip(float peak, float length) {
    using engine::AnimChannel;
    using engine::Ease;
    engine::AnimationClip clip;
    clip.Key(AnimChannel::Scale, 0.0f, 1.0f)
        .Key(AnimChannel::Scale, length * 0.4f, peak, Ease::OutQuad)
        .Key(AnimChannel::Scale, length, 1.0f, Ease::OutBack);
    return clip;
}

engine::AnimationClip ScaleTo(float from, float to, float length) {
    engine::AnimationClip clip;
    clip.Key(engine::AnimChannel::Scale, 0.0f, from)
        .Key(engine::AnimChannel::Scale, length, to, engine::Ease::OutBack);
    return clip;
}

engine::Image* Icon(engine::GameObject* parent, const char* name, const char* sprite, Vec2 anchor,
                    Vec2 at, Vec2 size) {
    engine::Image* icon = card::Shape(parent, name, Color::White(), anchor, at, size, 0);
    icon->sprite = sprite;
    icon->preserveAspect = true;
    return icon;
}

// A star of the card: a pale place and the gold star over it, which pops in when earned.
engine::Animator* Star(engine::GameObject* row, int i) {
    // Slots are 44 wide and 44 apart: star 0 is centred at 22 and star 1 at 66, so neighbours
    // touch without overlapping.
    engine::GameObject* slot = row->CreateChild("star_" + std::to_string(i));
    slot->Transform().Place({0, 0.5f}, {22.0f + 44.0f * i, 0}, {44, 44});
    engine::Text* place = card::Label(slot, "place", 40, kStarOff);
    place->Object().Transform().Stretch();
    place->text = "\u2605";
    engine::GameObject* lit = slot->CreateChild("starImage");
    lit->Transform().Stretch();
    engine::Text* star = card::Label(lit, "star", 40, kGold);
    star->Object().Transform().Stretch();
    star->outlineColor = card::kInk.WithAlpha(0.35f);
    star->outlineWidth = 2;
    star->text = "\u2605";
    // The gold star starts hidden with the pale one showing beneath it; UpdateView switches it on
    // according to the house level.
    lit->SetActive(false);
    auto* anim = lit->AddComponent<engine::Animator>();
    anim->AddState("view", PopClip(1.4f, 0.4f));
    // This state holds scale 1 from start to end. It lets a star that was earned earlier appear at
    // its normal size without playing the pop again.
    anim->AddState("viewed", ScaleTo(1.0f, 1.0f, 0.01f));
    anim->AddTrigger(MergeGameCoinObject::kStarViewTrigger, "view");
    anim->AddTrigger(MergeGameCoinObject::kStarViewedTrigger, "viewed");
    return anim;
}

void BuildCompact(MergeGameCoinObject& panel, engine::GameObject* root, float cell) {
    // The pill follows the cell size within limits. A cell of 160 gives 140.8 by 40; a cell of 200
    // would give 176 by 50 and is held to 150 by 44; a cell of 120 gives 105.6 by 34, the lowest
    // height allowed.
    const float width = std::min(cell * 0.88f, 150.0f);
    const float height = std::clamp(cell * 0.25f, 34.0f, 44.0f);
    engine::GameObject* pill = root->CreateChild("coinPill");
    pill->Transform().Place({0.5f, 1}, {0, -height / 2 - 2}, {width, height});
    card::Shape(pill, "shadow", card::kInk.WithAlpha(0.22f), {0.5f, 0.5f}, {0, 3}, {width, height},
                height / 2);
    card::Shape(pill, "face", card::kCard, {0.5f, 0.5f}, {0, 0}, {width, height}, height / 2);
    // The cycle: a thin bar along the pill's lower edge.
    const Vec2 bar{width - height, 6};
    card::Shape(pill, "timerTrack", kStarOff, {0.5f, 1}, {0, -7}, bar, 3);
    engine::Image* gage = card::Shape(pill, "timerGage", kTimerBar, {0.5f, 1}, {0, -7}, bar, 3);
    gage->fillMethod = engine::FillMethod::Horizontal;
    gage->fillAmount = 0;
    panel._timerGage = gage;

    engine::GameObject* coin = pill->CreateChild("coinIcon");
    coin->Transform().Place({0, 0.5f}, {height * 0.5f + 2, -2}, {height - 6, height - 6});
    Icon(coin, "image", kCoinSprite, {0.5f, 0.5f}, {0, 0}, {height - 6, height - 6});
    // The coin has an animator of its own, apart from the pill's, so a payout can make the coin
    // pop without scaling the whole pill.
    panel._coinIconAnim = coin->AddComponent<engine::Animator>();
    panel._coinIconAnim->AddState("pay", PopClip(1.3f, 0.3f));
    panel._coinIconAnim->AddTrigger("pay", "pay");
    engine::Text* amount = card::Label(pill, "coinText", height * 0.62f, card::kInk);
    amount->Object().Transform().Stretch(height - 2, 2, 8, 8);
    panel._coinText = amount;
    panel._timerAnim = pill->AddComponent<engine::Animator>();
    panel._timerAnim->AddState("pop", PopClip(1.15f, 0.35f));
    panel._timerAnim->AddTrigger(MergeGameCoinObject::kPopTrigger, "pop");

    // The coin boost: an "x2" tag on the pill's corner.
    engine::Image* boost =
        card::Shape(pill, "effectCoinBoost", card::kPink, {0, 0}, {10, 2}, {50, 30}, 15);
    engine::Text* x2 = card::Label(&boost->Object(), "Label", 24, Color::White());
    x2->Object().Transform().Stretch();
    x2->text = "x2";
    boost->Object().SetActive(false);
    panel._effectCoinBoost = &boost->Object();

    // The "affordable" badge at the cell's upper right.
    engine::Image* badge =
        card::Shape(root, "batch", card::kGreen, {1, 0}, {-22, 22}, {40, 40}, 20);
    engine::Text* up = card::Label(&badge->Object(), "Label", 24, Color::White());
    up->Object().Transform().Stretch(0, 0, 0, 3);
    up->text = "\u25B2";
    badge->Object().SetActive(false);
    panel._batch = &badge->Object();
}

void BuildCard(MergeGameCoinObject& panel, engine::GameObject* root) {
    engine::GameObject* view = root->CreateChild("viewState");
    // Both anchors are the same point, so the size is exactly kCardSize however large the cell is.
    // PlaceCard sets the position each time the card opens.
    view->Transform().SetAnchors({0, 0}, {0, 0});
    view->Transform().sizeDelta = kCardSize;
    // Its own drawing turn, so the card lies over the neighbouring cells.
    auto* canvas = view->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    // The search starts at the root's parent because the view already has a canvas of its own,
    // which must not be taken for the outer one. An outer order of 10 gives the card 15; with no
    // outer canvas it gets 50.
    if (auto* outer =
            root->Parent() ? root->Parent()->GetComponentInParent<engine::Canvas>() : nullptr)
        canvas->sortOrder = outer->sortOrder + 5;
    else
        canvas->sortOrder = 50;

    card::Shape(view, "shadow", card::kInk.WithAlpha(0.2f), {0.5f, 0.5f}, {0, 10}, kCardSize, 40);
    engine::Image* face =
        card::Shape(view, "card", card::kCard, {0.5f, 0.5f}, {0, 0}, kCardSize, 40);
    face->raycastTarget = true;  // the card takes the presses that land on it
    card::Shape(view, "edge", card::kCardEdge, {0.5f, 0.5f}, {0, 0}, kCardSize - Vec2{20, 20}, 32);
    card::Shape(view, "inner", card::kCard, {0.5f, 0.5f}, {0, 0}, kCardSize - Vec2{30, 30}, 28);

    // With a margin of 34 the inner width is 440 - 68 = 372, and the level gauge is centred at 34
    // + 186 = 220, the middle of the card.
    const float left = 34, inner = kCardSize.x - 2 * left;
    engine::Text* level = card::Label(view, "levelText", 46, card::kInk);
    level->Object().Transform().Place({0, 0}, {left + 80, 56}, {160, 60});
    level->alignH = engine::TextAlignH::Left;
    LocalizedLabel::ChineseFont(*level);
    panel._levelText = level;
    engine::GameObject* stars = view->CreateChild("stars");
    stars->Transform().Place({1, 0}, {-left - 110, 56}, {220, 48});
    for (int i = 0; i < MergeGameCoinObject::kStars; ++i)
        panel._starImageAnims.push_back(Star(stars, i));

    card::Shape(view, "levelTrack", kStarOff, {0, 0}, {left + inner / 2, 104}, {inner, 18}, 9);
    engine::Image* gage =
        card::Shape(view, "levelGage", kGold, {0, 0}, {left + inner / 2, 104}, {inner, 18}, 9);
    gage->fillMethod = engine::FillMethod::Horizontal;
    panel._levelGage = gage;

    // The payout, its cycle and the time left in it.
    Icon(view, "coinIcon", kCoinSprite, {0, 0}, {left + 28, 160}, {56, 56});
    engine::Text* coins = card::Label(view, "coinDetailText", 46, card::kInk);
    coins->Object().Transform().Place({0, 0}, {left + 60 + 90, 160}, {180, 56});
    coins->alignH = engine::TextAlignH::Left;
    panel._coinDetailText = coins;
    // The time to the next payout (a filling ring and its seconds) over the whole cycle.
    engine::Image* per =
        card::Shape(view, "timePill", card::kInset, {1, 0}, {-left - 92, 160}, {184, 54}, 27);
    engine::Image* track = Icon(&per->Object(), "timerTrack", kDisc, {0, 0.5f}, {30, 0}, {36, 36});
    track->color = kStarOff;
    engine::Image* ring = Icon(&per->Object(), "timerRing", kDisc, {0, 0.5f}, {30, 0}, {36, 36});
    ring->color = kTimerBar;
    ring->fillMethod = engine::FillMethod::Radial360;
    engine::Text* timeLeft = card::Label(&per->Object(), "timerText", 32, card::kInk);
    timeLeft->Object().Transform().Place({0, 0.5f}, {88, 0}, {64, 44});
    timeLeft->alignH = engine::TextAlignH::Right;
    panel._timerText = timeLeft;
    engine::Text* slash = card::Label(&per->Object(), "slash", 26, card::kSoftInk, false);
    slash->Object().Transform().Place({0, 0.5f}, {127, 2}, {14, 40});
    slash->text = "/";
    engine::Text* time = card::Label(&per->Object(), "timeText", 26, card::kSoftInk, false);
    time->Object().Transform().Place({0, 0.5f}, {160, 2}, {52, 40});
    time->alignH = engine::TextAlignH::Left;
    panel._timeText = time;
    panel._timerRing = ring;

    // The level-up button, its grey cover and the top level's mark.
    engine::Button* button = card::Pill(view, "levelupButton", {0.5f, 1}, {0, -74}, {inner, 104},
                                        card::kGreen, card::kGreenLip);
    // The caption and price are attached to the child named "face" that card::Pill makes, so that
    // name has to stay the same in both places.
    engine::GameObject* buttonFace = button->Object().Find("face");
    engine::GameObject* content = buttonFace->CreateChild("levelUpText");
    content->Transform().Stretch();
    // The right inset of half the inner width, 186, keeps the caption in the left half and leaves
    // the right half to the price pill, which is 162 wide.
    card::KeyedLabel(content, "Label", "merge_upgrade", 42, Color::White())
        ->Object()
        .Transform()
        .Stretch(24, 0, inner / 2, 0);
    engine::Image* price = card::Shape(content, "pricePill", Color::Hex(0xFFFFFF, 0.92f), {1, 0.5f},
                                       {-inner / 4 + 4, 0}, {inner / 2 - 24, 64}, 32);
    Icon(&price->Object(), "coinIcon", kCoinSprite, {0, 0.5f}, {30, 0}, {48, 48});
    engine::Text* cost = card::Label(&price->Object(), "levelUpCoinText", 38, card::kInk);
    cost->Object().Transform().Stretch(58, 0, 12, 0);
    panel._levelUpCoinText = cost;
    panel._levelUpText = content;
    engine::Image* grey = card::Shape(&button->Object(), "grayButtonObj", kGrey.WithAlpha(0.62f),
                                      {0.5f, 0.5f}, {0, -5}, {inner, 94}, 47);
    // The grey cover changes the look alone. Presses pass through it to the button, and it is
    // TryUse in LevelUp that refuses a purchase the balance can't pay for.
    grey->raycastTarget = false;
    panel._grayButtonObj = &grey->Object();
    panel._levelupButton = button;

    engine::Image* max =
        card::Shape(view, "levelMaxObj", kGold, {0.5f, 1}, {0, -74}, {inner, 94}, 47);
    engine::Text* maxText = card::KeyedLabel(&max->Object(), "Label", "max", 52, Color::White());
    maxText->Object().Transform().Stretch();
    maxText->outlineColor = card::kInk.WithAlpha(0.4f);
    maxText->outlineWidth = 2;
    panel._levelMaxObj = &max->Object();
    max->Object().SetActive(false);

    auto* anim = view->AddComponent<engine::Animator>();
    anim->AddState("open", ScaleTo(0.7f, 1.0f, 0.22f));
    engine::AnimationClip close;
    // Closing hides the card from this callback, after the shrink has played. Close relies on it
    // and doesn't deactivate the view itself when it fires the trigger.
    close.Key(engine::AnimChannel::Scale, 0.0f, 1.0f)
        .Key(engine::AnimChannel::Scale, 0.12f, 0.7f, engine::Ease::InQuad)
        .OnFinished(engine::WhileAlive(view, [](engine::GameObject& o) { o.SetActive(false); }));
    anim->AddState("close", std::move(close));
    anim->AddTrigger(MergeGameCoinObject::kOpenTrigger, "open");
    anim->AddTrigger(MergeGameCoinObject::kCloseTrigger, "close");
    panel._anim = anim;
    panel._viewState = view;
    // The card is built hidden; Open switches it on.
    view->SetActive(false);
}

// A cell position as the bus carries it: [x, y] or {"x": …, "y": …}.
std::optional<GridPos> ReadPos(const nlohmann::json& value) {
    // Both forms need integer coordinates. [2, 3] and {"x": 2, "y": 3} give the same cell, while
    // [2.5, 3], a list of three or a missing key gives no position.
    if (value.is_array() && value.size() == 2 && value[0].is_number_integer() &&
        value[1].is_number_integer())
        return GridPos{value[0].get<int>(), value[1].get<int>()};
    if (value.is_object() && value.contains("x") && value.contains("y") &&
        value["x"].is_number_integer() && value["y"].is_number_integer())
        return GridPos{value["x"].get<int>(), value["y"].get<int>()};
    return std::nullopt;
}

}  // namespace

MergeGameCoinObject* MergeGameCoinObject::Place(MergeGameStageGrid& cell,
                                                engine::GameObject& parent) {
    engine::GameObject* root = parent.CreateChild("MergeGameCoinObject");
    root->Transform().Stretch();
    // The parent may not have a usable width yet, so a width of 1 or less is replaced by 160 to
    // keep the pill from being built with almost no size.
    float size = parent.Transform().Size().x;
    if (size <= 1.0f)
        size = 160.0f;
    auto* panel = root->AddComponent<MergeGameCoinObject>();
    BuildCompact(*panel, root, size);
    BuildCard(*panel, root);
    // Binding comes last because SetGrid fills the labels and stars at once, and the update code
    // skips any part whose pointer is still null.
    panel->SetGrid(cell);
    return panel;
}

void MergeGameCoinObject::Start() {
    if (_levelupButton)
        _levelupButton->onClick.AddListener(
            engine::WhileAlive(this, [](MergeGameCoinObject& p) { p.LevelUp(); }));
}

// UpdateView has to run before UpdateStr: it switches the earned stars on, and UpdateStr then puts
// those stars in their resting state. It also sets maxTimer, which later boost changes use.
void MergeGameCoinObject::SetGrid(MergeGameStageGrid& cell) {
    mergeGameStageGrid = engine::HandleOf(&cell);
    UpdateView();
    UpdateStr();
    // A panel made while the boost runs finds the record's timer counted at the boosted
    // speed already: it takes the speed without moving the timer.
    if (MergePowers::Current().IsCoinBoostActive() && !boostKnown_) {
        boostMulti = 2;
        if (_effectCoinBoost)
            _effectCoinBoost->SetActive(true);
    }
    // From here on OnEnable may compare the boost state and call CoinBoost, which can move the
    // timer. Before the first binding it must not.
    boostKnown_ = true;
}

// The cell is held by handle and the record is looked up on each call, so callers must be ready
// for null: the cell may be gone, hold no record, or hold an object that is not a house. Don't
// keep the pointer beyond the current step.
MergeGameStageObjectData* MergeGameCoinObject::Record() const {
    MergeGameStageGrid* cell = mergeGameStageGrid.Get();
    if (!cell)
        return nullptr;
    MergeGameStageObjectData* record = cell->Record();
    return record && record->Lv == MergeGameStageObjectData::HouseLv ? record : nullptr;
}

// The level is derived from the record's Count through the house rules. Without a house it falls
// back to the lowest level, so the price and payout methods still have a level to work with.
int MergeGameCoinObject::HouseLv() const {
    const MergeGameStageObjectData* record = Record();
    return record ? MergeHouseRules::HouseLv(record->Count) : MergeHouseRules::kMinLv;
}

float MergeGameCoinObject::Timer() const {
    const MergeGameStageObjectData* record = Record();
    return record ? record->coinTimer : 0.0f;
}

void MergeGameCoinObject::SetTimer(float seconds) {
    if (MergeGameStageObjectData* record = Record())
        record->coinTimer = seconds;
}

int MergeGameCoinObject::GetSecound() const {
    return MergeHouseRules::PayoutSeconds(HouseLv());
}

// maxTimer stays the plain cycle and the boost is applied each time this is read, so ending the
// boost needs no more than boostMulti going back to 1.
int MergeGameCoinObject::MaxTimer() const {
    return MergeHouseRules::BoostedCycle(maxTimer, boostMulti);
}

double MergeGameCoinObject::LvMulti() const {
    return MergeHouseRules::StageFactor(Models::GetModel<ModelMergeGame>().StageLv, MaxCostLv);
}

// The payout is worked out from the house level, the stage level, the gold boost and the expert
// power as they stand now. Pay uses the copy in getCoin, so a change in any of them takes effect
// at the next UpdateView.
double MergeGameCoinObject::GetCoin() const {
    const MergePowers& powers = MergePowers::Current();
    return MergeHouseRules::Payout(HouseLv(), Models::GetModel<ModelMergeGame>().StageLv,
                                   powers.GetMergeBoostValue(MergeBoostKind::GoldUp, -1, ""),
                                   powers.GetExpertValue(MergeGameExpertPowerKind::CoinMulti),
                                   MaxCostLv);
}

double MergeGameCoinObject::GetNeedCoin() const {
    return MergeHouseRules::LevelUpPrice(HouseLv(), Models::GetModel<ModelMergeGame>().StageLv,
                                         MaxCostLv);
}

// Refreshes the cached cycle, payout and price together with the widgets that show them. Call it
// after anything that changes the house level. Without a house record it returns early and leaves
// the caches and widgets unchanged.
void MergeGameCoinObject::UpdateView() {
    if (!Record())
        return;
    maxTimer = GetSecound();
    const int c = HouseLv();
    if (_levelGage)
        _levelGage->fillAmount = MergeHouseRules::LevelGaugeFill(c);
    // Stars are switched both on and off here, so the row is also right after the panel is bound
    // to a house of a lower level.
    const int stars = MergeHouseRules::StarsShown(c);
    for (int i = 0; i < static_cast<int>(_starImageAnims.size()); ++i)
        _starImageAnims[i]->Object().SetActive(i < stars);
    if (_levelText) {
        // The localizer component is created the first time and reused later; after that a refresh
        // replaces its level parameter and has the text rebuilt.
        auto* keyed = _levelText->Object().GetComponent<KeyTextLocalizer>();
        if (!keyed)
            keyed = LocalizedLabel::Keyed(*_levelText, "level");
        keyed->parameters = {std::to_string(c)};
        keyed->ChangeText();
    }
    getCoin = GetCoin();
    needCoin = GetNeedCoin();
    const std::string coins = WalletView::GetString(getCoin);
    if (_coinText)
        _coinText->text = coins;
    if (_coinDetailText)
        _coinDetailText->text = coins;
    if (_levelUpCoinText)
        _levelUpCoinText->text = WalletView::GetString(needCoin);
    if (_timeText)
        _timeText->text = std::to_string(maxTimer) + "s";
    // At the top level the button and its caption give way to the "max" mark, so one of the two is
    // on show at a time.
    const bool top = !MergeHouseRules::CanLevelUp(c);
    if (_levelupButton)
        _levelupButton->Object().SetActive(!top);
    if (_levelUpText)
        _levelUpText->SetActive(!top);
    if (_levelMaxObj)
        _levelMaxObj->SetActive(top);
    // This must follow the needCoin update above, since CheckCoin compares the balance with that
    // cached price.
    CheckCoin(Models::GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::MergeCoin));
}

void MergeGameCoinObject::UpdateStr() {
    if (!Record())
        return;
    const int stars = MergeHouseRules::StarsShown(HouseLv());
    // Triggers go to the earned stars alone; the others were switched off by UpdateView.
    for (int i = 0; i < static_cast<int>(_starImageAnims.size()); ++i)
        if (i < stars)
            _starImageAnims[i]->SetTrigger(kStarViewedTrigger);
}

// A balance equal to the price is enough: with a price of 100, 100 coins lift the grey cover and
// 99 keep it. The badge on the cell also needs a level left to buy, so a house at the top shows
// none however rich the player is.
void MergeGameCoinObject::CheckCoin(double coin) {
    const bool short_ = coin < needCoin;
    const bool top = !MergeHouseRules::CanLevelUp(HouseLv());
    if (_grayButtonObj)
        _grayButtonObj->SetActive(short_);
    if (_batch)
        _batch->SetActive(!short_ && !top);
}

// A start that arrives when the cell is gone falls through to the lower half and is treated as a
// finish.
void MergeGameCoinObject::CoinBoost(bool v) {
    if (v && mergeGameStageGrid.Get()) {
        if (_effectCoinBoost)
            _effectCoinBoost->SetActive(true);
        // The timer is converted once per boost. A second start event finds boostMulti at 2 and
        // leaves the timer alone, where another conversion would shift the payout again.
        if (boostMulti != 2) {
            boostMulti = 2;
            SetTimer(MergeHouseRules::BoostStartTimer(maxTimer, Timer()));
        }
        return;
    }
    if (_effectCoinBoost)
        _effectCoinBoost->SetActive(false);
    boostMulti = 1;
}

void MergeGameCoinObject::OnEnable() {
    busSubscription_ = GameEvents::OnEvent().Subscribe(
        engine::WhileAlive(this, [](MergeGameCoinObject& p, const GameEvent& e) {
            if (e.Name == MergeGameEventKind::BOOST_COIN_START) {
                p.CoinBoost(true);
            } else if (e.Name == MergeGameEventKind::BOOST_COIN_FINISH) {
                p.CoinBoost(false);
            } else if (e.Name == MergeGameEventKind::GRID_TOUCH && e.SpecificGameParams) {
                MergeGameStageGrid* cell = p.mergeGameStageGrid.Get();
                // A touch event without a position is ignored. A position that can't be read gives
                // an empty optional, which equals no cell position, so it opens nothing either.
                auto it = e.SpecificGameParams->find(MergeGameEventKind::PARAM_POSITION);
                if (!cell || it == e.SpecificGameParams->end())
                    return;
                if (ReadPos(it->second) == cell->Pos)
                    p.Open();
            }
        }));
    if (Models::HasModel<ModelWalletDouble>())
        walletSubscription_ =
            Models::GetModel<ModelWalletDouble>().OnValueChanged.Subscribe(engine::WhileAlive(
                this, [](MergeGameCoinObject& p, CurrencyKindDouble kind, double, double current) {
                    if (kind == CurrencyKindDouble::MergeCoin)
                        p.CheckCoin(current);
                }));
    if (!boostKnown_)
        return;  // not bound yet: SetGrid takes the boost's state
    // The stars go straight to their resting state, so coming back to the screen doesn't replay
    // the pop.
    UpdateStr();
    // The bus subscription is dropped while the panel is disabled, so a boost may have started or
    // ended unheard. The real state is compared with the panel's own, and CoinBoost runs when they
    // differ.
    const bool running = MergePowers::Current().IsCoinBoostActive();
    if (running != IsBoosted())
        CoinBoost(running);
}

void MergeGameCoinObject::OnDisable() {
    busSubscription_.Dispose();
    walletSubscription_.Dispose();
    // An open card is hidden at once, without the closing animation, and both flags are cleared so
    // that the next Open starts from a closed state.
    if (isOpen) {
        isOpen = false;
        isClosing = false;
        if (_viewState)
            _viewState->SetActive(false);
    }
}

void MergeGameCoinObject::Update() {
    MergeGameStageObjectData* record = Record();
    if (!record)
        return;
    // The cycle is read once per frame, so the gauge, the tick and the time left all work with the
    // same length even if the boost changes between frames.
    const int cycle = MaxTimer();
    if (_timerGage)
        _timerGage->fillAmount = MergeHouseRules::TimerFill(cycle, record->coinTimer);
    // The tick works on the record's own timer, so progress belongs to the house and not to this
    // panel. Pay runs at most once per frame.
    if (MergeHouseRules::Tick(record->coinTimer, engine::Engine::Current().Time().deltaTime, cycle))
        Pay();
    if (isOpen) {
        // The text is rewritten when the whole second changes. With a cycle of 10 and the timer at
        // 3.4, 6.6 seconds are left and the key is 6; it stays 6 until less than 6 seconds remain.
        const int left = static_cast<int>(std::max(0.0f, cycle - record->coinTimer));
        if (_timerText && left != shownSecondsLeft_) {
            shownSecondsLeft_ = left;
            _timerText->text = MergeHouseRules::TimeLeftText(cycle, record->coinTimer);
        }
        if (_timerRing)
            _timerRing->fillAmount = MergeHouseRules::TimerFill(cycle, record->coinTimer);
        WatchPresses();
    }
}

// Pays getCoin, the same cached amount that the pill and card show. The wallet is credited first,
// and the effect, sound and coin animation are optional extras that are skipped when absent.
void MergeGameCoinObject::Pay() {
    Models::GetModel<ModelWalletDouble>().Add(CurrencyKindDouble::MergeCoin, getCoin);
    if (MergeGameEffect* effect = MergeGameEffect::Instance())
        effect->EffectCoin(getCoin, &Object());
    if (auto* sound = SoundManager::Instance())
        sound->Play("coin");
    if (_coinIconAnim)
        _coinIconAnim->SetTrigger("pay");
}

// Walks up from the pressed object, so a press on any child of the card or of the house's cell
// counts as inside. Reaching the top without meeting either means outside.
bool MergeGameCoinObject::IsInside(const engine::GameObject* pressed) const {
    const MergeGameStageGrid* cell = mergeGameStageGrid.Get();
    for (const engine::GameObject* o = pressed; o; o = o->Parent())
        if (o == _viewState || (cell && o == &cell->Object()))
            return true;
    return false;
}

// Closes the card kCloseDelay seconds after a press outside it. The delay gives a touch on this
// house's own cell time to arrive as a bus event, whose Open call cancels the pending close.
void MergeGameCoinObject::WatchPresses() {
    engine::GameObject* pressed = engine::Engine::Current().Events().PressedObject(0);
    // A press counts when the pressed object changes, so holding a finger down starts the wait
    // once. Releasing stores an empty handle, which makes the next press on the same object new
    // again.
    const bool newPress = pressed && engine::ObjectHandle(pressed) != lastPressed_;
    lastPressed_ = engine::ObjectHandle(pressed);
    if (newPress && !IsInside(pressed)) {
        isClosing = true;
        // Another outside press during the wait starts the delay over.
        closeTimer_ = 0.0f;
    }
    if (!isClosing)
        return;
    closeTimer_ += engine::Engine::Current().Time().deltaTime;
    if (closeTimer_ >= kCloseDelay) {
        isClosing = false;
        Close();
    }
}

void MergeGameCoinObject::PlaceCard() {
    MergeGameStageGrid* cell = mergeGameStageGrid.Get();
    if (!_viewState || !cell)
        return;
    const engine::Rect rect = cell->Object().Transform().ScreenRect();
    const float half = kCardSize.x / 2;
    // The card is 440 wide, so its centre is kept between 232 and 848, which leaves at least 12
    // units to either edge of a 1080-wide screen.
    const float x = std::clamp(rect.Center().x, half + 12, 1080.0f - half - 12);
    float y = rect.y - kCardGap - kCardSize.y / 2;
    // The card's top edge would lie at the cell's top minus 360. A cell starting at 600 leaves it
    // at 240 and the card stays above; one starting at 400 would put it at 40, so the card goes
    // below.
    if (y - kCardSize.y / 2 < 120)  // no room above: below the house
        y = rect.y + rect.h + kCardGap + kCardSize.y / 2;
    engine::ScreenPlacement::MoveTo(*_viewState, {x, y});
}

void MergeGameCoinObject::Open() {
    // The pending close is cancelled before the isOpen check, so touching the house again keeps an
    // open card open.
    isClosing = false;
    if (isOpen)
        return;
    isOpen = true;
    // The press that opened the card may still be held. Recording it here stops WatchPresses from
    // taking it for a new press.
    lastPressed_ = engine::ObjectHandle(engine::Engine::Current().Events().PressedObject(0));
    // The seconds left are at least 0, so -1 can't match and the first Update after opening writes
    // the text.
    shownSecondsLeft_ = -1;
    if (_viewState) {
        PlaceCard();
        _viewState->SetActive(true);
    }
    if (_anim)
        _anim->SetTrigger(kOpenTrigger);
    // Amounts may have changed since the last refresh, so the card works them out again on
    // opening, along with the price LevelUp will charge.
    UpdateView();
}

void MergeGameCoinObject::Close() {
    if (!isOpen)
        return;
    isOpen = false;
    isClosing = false;
    // The trigger is used while the view is active, and the clip's end then hides it. A view that
    // is not active in the hierarchy is switched off directly.
    if (_anim && _viewState && _viewState->ActiveInHierarchy())
        _anim->SetTrigger(kCloseTrigger);
    else if (_viewState)
        _viewState->SetActive(false);
}

// Checks the level limit before spending, so a house at the top costs nothing, and changes the
// record after TryUse has succeeded. The price is the cached needCoin; the UpdateView below
// replaces it with the next level's price.
void MergeGameCoinObject::LevelUp() {
    MergeGameStageObjectData* record = Record();
    if (!record || !MergeHouseRules::CanLevelUp(HouseLv()))
        return;
    if (!Models::GetModel<ModelWalletDouble>().TryUse(CurrencyKindDouble::MergeCoin, needCoin))
        return;
    // The new value is built from HouseLv(), not from the raw Count, so the record continues from
    // the level the panel shows.
    record->Count = HouseLv() + 1;
    const int c = record->Count;
    TapticActiveManager::Impact();
    if (auto* sound = SoundManager::Instance())
        sound->Play("se1");
    const int cash = MergeHouseRules::LevelUpCash(c);
    if (cash > 0)
        Models::GetModel<ModelWallet>().Add(CurrencyKind::MergeCash, cash);
    // The redraw comes before the star trigger because it switches the newly earned star on.
    UpdateView();
    if (cash > 0) {
        // Turns the level into a star index: a level of 2 * kLvPerStar gives 2 - 1 = 1, the second
        // star. The range check covers a level below the first star or a row with fewer stars.
        const int star = c / MergeHouseRules::kLvPerStar - 1;
        if (star >= 0 && star < static_cast<int>(_starImageAnims.size()))
            _starImageAnims[star]->SetTrigger(kStarViewTrigger);
        if (_timerAnim)
            _timerAnim->SetTrigger(kPopTrigger);
        FlyCash();
    }
}

void MergeGameCoinObject::FlyCash() {
    engine::Engine& engine = engine::Engine::Current();
    WalletView* label = nullptr;
    // The first wallet label that shows merge cash becomes the target of the flight.
    for (WalletView* view : engine.FindObjectsOfType<WalletView>())
        if (view->WalletKind == CurrencyKind::MergeCash) {
            label = view;
            break;
        }
    IconEffectManager* manager = IconEffectManager::Instance();
    if (!manager)
        manager = IconEffectManager::Create(engine);
    IconEffect* effect = manager->GetEffect(IconEffectManager::kMergeCash);
    if (!effect || !label || !_levelupButton)
        return;  // the cash is paid; only its flight is not shown
    // LevelUp has already added the cash, so this balance includes it. With a balance of 12 the
    // label is set back to 11, and the effect's callbacks then supply the values it shows.
    const double balance = Models::GetModel<ModelWallet>().GetCount(CurrencyKind::MergeCash);
    label->PopValue(balance - 1);
    effect->target = &label->Object();
    // The effect comes from the manager and may still carry listeners from an earlier run, which
    // would go on updating their label beside the new one.
    effect->onValueChange.DisconnectAll();
    effect->onValueChangeDouble.DisconnectAll();
    effect->onComplete.DisconnectAll();
    // The callback holds a handle instead of a pointer, so a value that arrives after the label is
    // destroyed is dropped.
    auto view = engine::HandleOf(label);
    effect->onValueChange.Connect([view](int value) {
        if (WalletView* v = view.Get())
            v->PopValue(value);
    });
    effect->RunEffect(&_levelupButton->Object(), balance - 1, 1, 1);
}

}  // namespace qb
