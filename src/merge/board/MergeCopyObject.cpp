/*
 * Counts down the life of a copied item in a board cell and sells the right to keep it. Update
 * takes time off the CopyTimer in the cell's record, writes it on the pill and empties the cell
 * when it runs out. A tap on the pill swaps it for the price, where Buy spends merge cash and
 * clears the record's copy mark. The price gives way to the pill again after _closeTime, or
 * shortly after a press elsewhere. The remaining time lives in the record, so this component holds
 * only view state, which OnEnable resets.
 */
#include "merge/board/MergeCopyObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Models.h"
#include "economy/ModelWallet.h"
#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/board/MergeBoardLook.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"

namespace qb {
namespace {

using namespace MergeBoardLook;

// Seconds between a press outside the panel and its closing; Update counts them down in
// closingTimer_.
constexpr float kClosingDelay = 0.1f;

// A raised pill whose container is the button: a darker lip under its face.
engine::Button* Pill(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                     engine::Vec2 size, engine::Color face, engine::Color lip) {
    engine::GameObject* holder = parent->CreateChild(name);
    holder->Transform().Place({0, 0}, at, size);
    // The lip shows by a tenth of the height but by no less than 3: a pill 24 high gets 3, one 50
    // high gets 5.
    const float depth = std::max(3.0f, size.y * 0.1f);
    engine::Image* under = Shape(holder, "lip", lip, {size.x / 2, size.y / 2}, size, size.y / 2);
    under->Object().Transform().Stretch(0, depth, 0, 0);
    engine::Image* top = Shape(holder, "face", face, {size.x / 2, size.y / 2}, size, size.y / 2);
    top->Object().Transform().Stretch(0, 0, 0, depth);
    top->raycastTarget = true;
    auto* button = holder->AddComponent<engine::Button>();
    button->targetGraphic = top;
    return button;
}

// Climbs from the object through its parents, so the root itself counts as inside and a null
// object does not.
bool IsInside(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::GameObject* o = object; o; o = o->Parent())
        if (o == root)
            return true;
    return false;
}

}  // namespace

MergeCopyObject* MergeCopyObject::Create(engine::GameObject* parent, MergeGameStageGrid* cell,
                                         float cellSize) {
    engine::GameObject* object = parent->CreateChild("copyObject");
    object->Transform().Stretch();
    auto* copy = object->AddComponent<MergeCopyObject>();
    copy->_mergeGameGridObject = cell;
    const float s = cellSize;

    // Closed: the time left on a pale pill at the top of the cell; a tap opens the panel.
    copy->_button = Pill(object, "button", {s / 2, s * 0.15f}, {s * 0.8f, s * 0.24f},
                         engine::Color::Hex(0xE4F4FD), engine::Color::Hex(0x9CCBE6));
    copy->pill_ = &copy->_button->Object();
    engine::GameObject* face = copy->pill_->Find("face");
    copy->_timeText = Label(face, "timeText", s * 0.15f, kInk);
    copy->_timeText->Object().Transform().Stretch(4, 0, 4, 0);
    copy->_button->onClick.AddListener(
        engine::WhileAlive(copy, [](MergeCopyObject& c) { c.Open(); }));

    // Open: the price that keeps the copy, a pill of merge cash.
    copy->_viewState = object->CreateChild("viewState");
    copy->_viewState->Transform().Place({0, 0}, {s / 2, s * 0.17f}, {s * 0.94f, s * 0.32f});
    copy->_expanButton = Pill(copy->_viewState, "expanButton", {s * 0.47f, s * 0.16f},
                              {s * 0.94f, s * 0.32f}, kGreen, kGreenLip);
    engine::GameObject* buyFace = copy->_expanButton->Object().Find("face");
    Picture(buyFace, "cashIcon", "sprites/merge/Icons/cash", {s * 0.2f, s * 0.14f},
            {s * 0.26f, s * 0.26f});
    copy->_coinText = Label(buyFace, "coinText", s * 0.17f, engine::Color::White());
    copy->_coinText->Object().Transform().Stretch(s * 0.36f, 0, s * 0.06f, 0);
    copy->_expanButton->onClick.AddListener(
        engine::WhileAlive(copy, [](MergeCopyObject& c) { c.Buy(); }));
    // This is only a shade that Check shows or hides. The button keeps its listener, and Buy deals
    // with a price the wallet can't meet.
    copy->_grayButton = &Shape(copy->_viewState, "grayButton", kGrey.WithAlpha(0.72f),
                               {s * 0.47f, s * 0.16f}, {s * 0.94f, s * 0.32f}, s * 0.16f)
                             ->Object();
    copy->_anim = copy->_viewState->AddComponent<engine::Animator>();
    copy->_anim->AddState("open", engine::AnimationClip::Pop(0.22f, 1.12f));
    engine::AnimationClip close;
    close.Key(engine::AnimChannel::Scale, 0.0f, 1.0f)
        .Key(engine::AnimChannel::Scale, 0.12f, 0.0f, engine::Ease::InQuad);
    copy->_anim->AddState("close", std::move(close));
    copy->_anim->AddTrigger("open", "open");
    copy->_anim->AddTrigger("close", "close");
    copy->_viewState->SetActive(false);
    object->SetActive(false);
    return copy;
}

void MergeCopyObject::Awake() {}

ModelWallet& MergeCopyObject::Wallet() const {
    return Models::GetModel<ModelWallet>();
}

void MergeCopyObject::OnEnable() {
    // OnDisable clears the bag, so each enable adds one subscription and a hidden panel doesn't
    // react to the wallet.
    subscriptions_ += Wallet().OnValueChanged.Subscribe(
        engine::WhileAlive(this, [](MergeCopyObject& c, CurrencyKind kind, int, int) {
            if (kind == CurrencyKind::MergeCash)
                c.Check();
        }));
    isOpen = false;
    isClosing = false;
    // Create adds the component before it builds the pill and the panel, so the checks allow for
    // either being null here.
    if (_viewState)
        _viewState->SetActive(false);
    if (pill_)
        pill_->SetActive(true);
    // Starting from the current press keeps one that is already held from being taken for a new
    // one by WatchOutsidePress.
    lastPress_ = engine::Engine::Current().Events().PressedObject();
    Check();
}

void MergeCopyObject::OnDisable() {
    subscriptions_.Clear();
}

int MergeCopyObject::GetCost() const {
    return _mergeGameGridObject ? _mergeGameGridObject->GetCopyCost() : 0;
}

// The comparison is strict: with a price of 50, 49 cash shows the shade and 50 hides it. Without a
// cell the price counts as 0.
void MergeCopyObject::Check() {
    if (_grayButton)
        _grayButton->SetActive(Wallet().GetCount(CurrencyKind::MergeCash) < GetCost());
}

// Fractions are cut off, so 125.9 gives "02:05" and the last second reads "00:00", as do negative,
// NaN and infinite values. Minutes stop at 99 while the seconds go on: 6005 gives "99:05".
std::string MergeCopyObject::TimeText(float seconds) {
    const int whole = seconds > 0 && std::isfinite(seconds) ? static_cast<int>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", std::min(whole / 60, 99), whole % 60);
    return text;
}

void MergeCopyObject::Open() {
    // Both resets come before the early return, so calling Open on an open panel cancels a pending
    // close and starts its display time again.
    isClosing = false;
    _closeTimer = 0.0f;
    if (isOpen)
        return;
    isOpen = true;
    pill_->SetActive(false);
    _viewState->SetActive(true);
    _anim->SetTrigger("open");
    // The price text is written once per opening, whereas Check and Buy ask for the cost again
    // each time.
    _coinText->text = WalletView::GetString(GetCost());
    Check();
}

// Swaps the views at once. A pending close is dropped even when the panel is already shut.
void MergeCopyObject::Close() {
    isClosing = false;
    if (!isOpen)
        return;
    isOpen = false;
    _viewState->SetActive(false);
    pill_->SetActive(true);
}

void MergeCopyObject::Buy() {
    MergeGameStageObjectData* record =
        _mergeGameGridObject ? _mergeGameGridObject->Record() : nullptr;
    if (!record || !record->IsCopyObject)
        return;
    // Payment comes before any change to the record, so a failed one leaves the copy and its
    // countdown as they were and only calls the store offer hook, if one is set.
    if (!Wallet().TryUse(CurrencyKind::MergeCash, GetCost())) {
        MergeGameStageManager* board = _mergeGameGridObject->Manager();
        if (board && board->hooks.openStoreOffer)
            board->hooks.openStoreOffer();
        return;
    }
    record->CopyTimer = 0.0f;
    // Update returns early once this mark is gone, which is what ends the countdown for a bought
    // copy.
    record->IsCopyObject = false;
    Close();
    _mergeGameGridObject->UpdateView();
    _mergeGameGridObject->PlayEffect(MergeBoardLook::Effect::Lv2);
}

void MergeCopyObject::Expire() {
    // Held in a local so that the calls after SetData don't read this component's field again.
    // Update likewise returns straight after Expire.
    MergeGameStageGrid* cell = _mergeGameGridObject;
    cell->SetData(std::nullopt);
    cell->UpdateView();
    cell->PlayEffect(MergeBoardLook::Effect::Destroy);
}

void MergeCopyObject::WatchOutsidePress() {
    engine::GameObject* press = engine::Engine::Current().Events().PressedObject();
    // Only a change of pressed object counts. Otherwise a finger held down outside would restart
    // the delay every frame and keep the panel open until its release.
    if (press && press != lastPress_ && isOpen && !IsInside(press, &Object())) {
        isClosing = true;
        closingTimer_ = kClosingDelay;
    }
    lastPress_ = press;
}

void MergeCopyObject::Update() {
    MergeGameStageObjectData* record =
        _mergeGameGridObject ? _mergeGameGridObject->Record() : nullptr;
    if (!record || !record->IsCopyObject)
        return;
    const float dt = engine::Engine::Current().Time().deltaTime;
    record->CopyTimer -= dt;
    _timeText->text = TimeText(record->CopyTimer);
    // Expiry is tested before the panel's own timers, so a copy that runs out while its price is
    // showing still vanishes.
    if (record->CopyTimer <= 0.0f) {
        Expire();
        return;
    }
    WatchOutsidePress();
    if (!isOpen)
        return;
    _closeTimer += dt;
    // With the default of 3 seconds the panel closes on the first frame whose running sum goes
    // past 3, unless Open has reset the sum meanwhile.
    if (_closeTimer > _closeTime) {
        Close();
        return;
    }
    if (isClosing) {
        closingTimer_ -= dt;
        if (closingTimer_ <= 0.0f)
            Close();
    }
}

}  // namespace qb
