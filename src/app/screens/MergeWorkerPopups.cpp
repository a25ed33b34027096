/*
 * Connects the merge board to its workers and builds the popup where the player starts a block of
 * worker time with an ad, a gift ticket, merge cash or a free trial. MergeWorkers creates the
 * worker manager, stores a handle to it in the run context and hooks it into the board, the game
 * and the worker button. The popup holds no manager of its own: it asks CurrentWorkers each time
 * and copes with null. A successful payment leads to Activate, which starts the granted time, and
 * then to Close. While the popup is open, worker start and finish events make Refresh choose again
 * what is shown.
 */
#include "app/screens/MergeWorkerPopups.h"

#include <memory>
#include <string>
#include <vector>

#include "ads/AdInitBase.h"
#include "app/screens/MergeStorePopups.h"
#include "app/wiring/MergeScreenWiring.h"
#include "core/GameEvent.h"
#include "core/GameEvents.h"
#include "core/Locator.h"
#include "core/Models.h"
#include "economy/ModelWallet.h"
#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/KeyTextLocalizer.h"
#include "localization/LocalizedLabel.h"
#include "merge/MergeGame.h"
#include "merge/MergePopUpManager.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/boxes/MergeGameBoxManager.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/MergePowers.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/store/PopUpMargeGameStore.h"
#include "merge/workers/MergeGameWorkerButton.h"
#include "merge/workers/MergeGameWorkerManager.h"
#include "merge/workers/MergeTryWorker.h"
#include "merge/workers/MergeWorkerRules.h"
#include "merge/workers/ModelMergeWorkerRight.h"
#include "merge/workers/WorkerGrid.h"
#include "ui/CardParts.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace card = qb::card;

constexpr Vec2 kCardSize{900, 1120};
// At 250 wide the buttons leave gaps of 30 with the step of 280 used in Refresh and in
// MergeWorkerPopups; widen one and the other has to follow.
constexpr Vec2 kPayButton{250, 150};

// A type of its own for the run context, which looks its entries up by type. It holds a handle and
// not a bare pointer, so readers have to check what Get returns.
struct CurrentWorkerManager {
    engine::Handle<qb::MergeGameWorkerManager> manager;
};

using qb::card::Picture;

// A pay button: a raised pill with an icon over a one-line label; returns the label.
engine::Text* PayButton(GameObject* parent, const std::string& name, float x, Color face, Color lip,
                        const std::string& icon, engine::Button** out) {
    engine::Button* button = card::Pill(parent, name, {0.5f, 0.5f}, {x, 0}, kPayButton, face, lip);
    GameObject* f = button->Object().Find("face");
    // Icon and label go on the pill's raised face when it has one, and otherwise on the pill
    // itself, so the button is complete either way.
    GameObject* host = f ? f : &button->Object();
    // On a button 150 high the icon spans 16 to 86 and the label below it 97 to 143, so the two do
    // not touch.
    Picture(host, "icon", icon, {0.5f, 0.5f}, {0, -24}, {70, 70});
    engine::Text* label = card::Label(host, "Label", 40, Color::White());
    label->Object().Transform().Place({0.5f, 1.0f}, {0, -30}, {kPayButton.x - 30, 46});
    *out = button;
    return label;
}

qb::ModelWallet& Wallet() {
    return qb::Models::GetModel<qb::ModelWallet>();
}

}  // namespace

// Can be null, so callers have to check it: Refresh then counts the workers as not running, Update
// does nothing and Activate logs an error.
qb::MergeGameWorkerManager* CurrentWorkers() {
    return engine::RunContext::Current().Get<CurrentWorkerManager>().manager.Get();
}

// Worked out anew on each call from the block length and the present Marketing power, so Activate
// grants by the power held at that moment.
float PopUpMargeGameWorkers::GrantedTime() {
    return qb::MergeWorkerRules::GrantedTime(
        qb::MergePowers::Current().GetPower(qb::MergeCityKind::Marketing),
        static_cast<float>(qb::MergeGameConstant::WokerTimer()));
}

// Adds the button listeners, so it must run just once per popup: a second run would add them
// again, and one press would then pay twice. Missing labels or buttons are skipped.
void PopUpMargeGameWorkers::OnFirstActive() {
    if (_nonActiveText) {
        if (auto* keyed = _nonActiveText->Object().GetComponent<qb::KeyTextLocalizer>()) {
            // The label was built from a text key, so the block's length goes in as the parameter
            // of that text. It has to be set before ChangeText, which writes the label anew.
            keyed->parameters = {qb::MergeWorkerRules::BlockText(GrantedTime())};
            keyed->ChangeText();
        }
    }
    if (_boostButton)
        _boostButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameWorkers& p) { p.OnBoost(); }));
    if (_giftTicketBoostButton)
        _giftTicketBoostButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameWorkers& p) { p.OnGiftTicket(); }));
    if (_tryButton)
        _tryButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameWorkers& p) { p.OnTry(); }));
    if (_boostCashButton)
        _boostCashButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameWorkers& p) { p.OnCash(); }));
}

void PopUpMargeGameWorkers::Open(std::function<void()> callback) {
    PopUpBase::Open(std::move(callback));
    // The subscription lives as long as bus_ holds it, and opening again replaces the old one. The
    // two events listened to are those that switch the card between its running and idle views.
    bus_ = qb::GameEvents::OnEvent().Subscribe(
        engine::WhileAlive(this, [](PopUpMargeGameWorkers& p, const qb::GameEvent& e) {
            if (e.Name == qb::MergeGameEventKind::WORKER_START ||
                e.Name == qb::MergeGameEventKind::WORKER_FINISH)
                p.Refresh();
        }));
    // Needed on each opening, because the wallet, the trial flag and the workers may have changed
    // while the popup was closed and not listening.
    Refresh();
}

void PopUpMargeGameWorkers::OnDisable() {
    // Assigning an empty value drops the subscription, so a hidden popup no longer reacts to
    // worker events. Open subscribes again.
    bus_ = {};
}

// Brings the card in line with the present state: the running or the idle view, the trial or the
// pay buttons, and which pay buttons there are. The button row depends on the trial and not on
// isActive, so the ways to pay also stay while time is running.
void PopUpMargeGameWorkers::Refresh() {
    qb::MergeGameWorkerManager* workers = CurrentWorkers();
    // Kept in a member because Update reads it to skip its work while nothing runs.
    isActive = workers && workers->IsActive();
    if (_activeObj)
        _activeObj->SetActive(isActive);
    if (_nonActiveObj)
        _nonActiveObj->SetActive(!isActive);
    // Both the feature switch and the player's unused trial are needed. The trial row and the pay
    // row lie in the same place, so exactly one of them is shown.
    const bool trial = qb::MergeGameConstant::MergeEnableTryWorker() &&
                       qb::Models::GetModel<qb::ModelMergeGame>().IsTryWorker;
    if (_tryWorkerObj)
        _tryWorkerObj->SetActive(trial);
    if (_buttonsObj)
        _buttonsObj->SetActive(!trial);
    // Has to come before the row is laid out below, which leaves out buttons that are switched
    // off.
    if (_giftTicketBoostButton)
        _giftTicketBoostButton->Object().SetActive(
            qb::MergeGameConstant::MergeEnableGiftTicket() &&
            Wallet().GetCount(qb::CurrencyKind::MergeGiftTicket) >= 1);
    if (_cashText)
        _cashText->text = qb::WalletView::GetString(cashNum);
    // The shown ways to pay share the row evenly.
    std::vector<engine::Button*> shown;
    // ActiveSelf looks at the button's own switch, so the row is also laid out correctly while its
    // parent is hidden for the trial. The order of this list is the order from left to right.
    for (engine::Button* b : {_boostButton, _giftTicketBoostButton, _boostCashButton})
        if (b && b->Object().ActiveSelf())
            shown.push_back(b);
    const float step = 280.0f;
    // Centres the row around 0: three buttons go to -280, 0 and 280, two to -140 and 140, and a
    // single one to 0.
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->Object().Transform().anchoredPosition = {
            (static_cast<float>(i) - (static_cast<float>(shown.size()) - 1) / 2) * step, 0};
    // Fills the time and the gauge at once, so a view that has just been switched on does not show
    // old values first.
    Update();
}

void PopUpMargeGameWorkers::Update() {
    qb::MergeGameWorkerManager* workers = CurrentWorkers();
    if (!workers || !isActive)
        return;
    if (_timeText)
        _timeText->text = workers->GetTimeText();
    if (_timeGage) {
        const float block = static_cast<float>(qb::MergeGameConstant::WokerTimer());
        // The gauge measures against one plain block, while the time left can be longer, so the
        // ratio is held between 0 and 1. With a block of 600, for example, 300 left gives 0.5, and
        // 900 gives 1.5, shown as full. A block length of 0 gives an empty gauge and no division
        // by zero.
        const float fill = block > 0 ? workers->GetTime() / block : 0.0f;
        _timeGage->fillAmount = fill < 0 ? 0 : (fill > 1 ? 1 : fill);
    }
}

// The shared last step of the ways to start the workers. It does not check payment; the callers do
// that before they get here.
void PopUpMargeGameWorkers::Activate() {
    if (qb::MergeGameWorkerManager* workers = CurrentWorkers())
        workers->ActivateWorkers(GrantedTime());
    else
        engine::Log::Error("PopUpMargeGameWorkers: no worker manager; no time granted");
}

void PopUpMargeGameWorkers::OnBoost() {
    std::shared_ptr<qb::AdInitBase> ads = qb::Locator::Resolve<qb::AdInitBase>();
    if (!ads) {
        engine::Log::Error("PopUpMargeGameWorkers: no ad service; no worker time");
        return;
    }
    // Time is granted in the reward callback and not when the ad is asked for, and the popup stays
    // open until then.
    ads->ShowRewarded(
        kRewardName, 1,
        engine::WhileAlive(this,
                           [](PopUpMargeGameWorkers& p, const std::string& name, int) {
                               // Ignores a reward reported under another name, so that it cannot
                               // start the workers.
                               if (name != kRewardName)
                                   return;
                               p.Activate();
                               p.Close();
                           }),
        {}, {}, {});
}

void PopUpMargeGameWorkers::OnGiftTicket() {
    // When no ticket can be taken, the popup stays open and no time is granted.
    if (!Wallet().TryUse(qb::CurrencyKind::MergeGiftTicket, 1))
        return;
    Activate();
    Close();
}

void PopUpMargeGameWorkers::OnTry() {
    // The flag is cleared before the workers start: if that raises WORKER_START, Refresh runs at
    // once and already shows the pay buttons in place of the trial.
    qb::Models::GetModel<qb::ModelMergeGame>().IsTryWorker = false;
    Activate();
    Close();
}

void PopUpMargeGameWorkers::OnCash() {
    // Unlike the ticket, a failed cash payment also closes the popup, after sending the player to
    // the store's offers. Both outcomes therefore end in Close.
    if (Wallet().TryUse(qb::CurrencyKind::MergeCash, cashNum))
        Activate();
    else
        qb::PopUpMargeGameStore::OpenOffer();
    Close();
}

// Needs the game and the board and returns null without them, while the boxes may be absent. It
// has to run after other code has set placeOtherObject, because it keeps that handler as a
// fallback, whereas the worker hooks are simply overwritten.
qb::MergeGameWorkerManager* MergeWorkers(const MergeScreenParts& parts) {
    if (!parts.game || !parts.board) {
        engine::Log::Error("MergeWorkers: the merge screen has no board; no workers");
        return nullptr;
    }
    // The workers' layer lies over the board and the box row but under the tutorial's
    // overlays, the effects and the cloud, which come after the board's row.
    GameObject* content = parts.board->Object().Parent()->Parent();
    qb::MergeGameWorkerManager* workers = qb::MergeGameWorkerManager::Create(content);
    // The box row counts only when it is a direct child of content, because sibling indices
    // compare only under the same parent. Otherwise the layer goes right above the board's own
    // row. With the box row at index 4, for example, the workers get 5.
    GameObject* boxRow = parts.boxes ? parts.boxes->Object().Parent() : nullptr;
    GameObject* below =
        boxRow && boxRow->Parent() == content ? boxRow : parts.board->Object().Parent();
    workers->Object().SetSiblingIndex(below->SiblingIndex() + 1);
    workers->SetParts(parts.board, parts.boxes);
    // From here on CurrentWorkers finds this manager, and a manager stored earlier is replaced.
    engine::RunContext::Current().Get<CurrentWorkerManager>().manager = engine::HandleOf(workers);

    qb::MergeBoardHooks& hooks = parts.board->hooks;
    hooks.addWorker = engine::WhileAlive(
        workers,
        [](qb::MergeGameWorkerManager& w, qb::MergeGameStageGrid& cell) { w.AddWorker(cell.Pos); });
    // The "Worker" object stands in its cell as the worker with its help bubble.
    hooks.placeOtherObject = [before = hooks.placeOtherObject](const std::string& name,
                                                               qb::MergeGameStageGrid& cell,
                                                               GameObject& parent) {
        return qb::WorkerGrid::Place(name, cell, parent) || (before && before(name, cell, parent));
    };
    // The hook passes the target first and the source second, while Move takes the source first.
    // Swapping them would send the worker the wrong way.
    hooks.moveWorker = engine::WhileAlive(
        workers, [](qb::MergeGameWorkerManager& w, qb::MergeGameStageGrid& target,
                    qb::MergeGameStageGrid& source) { w.Move(source.Pos, target.Pos); });
    hooks.deleteWorker =
        engine::WhileAlive(workers, [](qb::MergeGameWorkerManager& w,
                                       qb::MergeGameStageGrid& cell) { w.DeleteWorker(cell.Pos); });

    qb::MergeGameParts& game = parts.game->parts;
    game.initWorkers =
        engine::WhileAlive(workers, [](qb::MergeGameWorkerManager& w) { w.InitWoker(); });
    // Has to return a value even when the manager is gone, so it checks the handle itself and
    // answers false in that case.
    game.isWorkerPermanent = [handle = engine::HandleOf(workers)] {
        qb::MergeGameWorkerManager* w = handle.Get();
        return w && w->IsWorkerPermanent();
    };
    game.addPermanentWorker =
        engine::WhileAlive(workers, [](qb::MergeGameWorkerManager& w) { w.PurchaseWorker(); });

    if (engine::Button* button = parts.game->_workerButton) {
        // Opens the popup by key at the time of the press, so the popup need not exist yet when
        // this is wired.
        button->onClick.AddListener([] { qb::MergeGame::OpenPopUp(PopUpMargeGameWorkers::kKey); });
        auto* timer = button->Object().AddComponent<qb::MergeGameWorkerButton>();
        timer->workers = engine::HandleOf(workers);
        // The caption becomes the timer's label, and the text it has now is kept as idleText, so
        // it can be put back after a time has been shown there.
        if (GameObject* caption = button->Object().Find("caption")) {
            timer->_timeText = caption->GetComponent<engine::Text>();
            if (timer->_timeText)
                timer->idleText = timer->_timeText->text;
        }
    }

    // The trial component shares the manager's object, and so its lifetime, and opens the same
    // popup as the worker button.
    auto* trial = workers->Object().AddComponent<qb::MergeTryWorker>();
    trial->openWorkers = [] { qb::MergeGame::OpenPopUp(PopUpMargeGameWorkers::kKey); };
    return workers;
}

// Builds the popup closed and fills its fields. The idle and running views share one place on the
// card, as do the trial and pay rows; Refresh picks between them when the popup opens.
PopUpMargeGameWorkers* MergeWorkerPopups(GameObject* layer, qb::MergePopUpManager& popUps) {
    GameObject* holder = card::DimmedHolder(layer, PopUpMargeGameWorkers::kKey);
    holder->SetActive(false);
    auto* popUp = holder->AddComponent<PopUpMargeGameWorkers>();
    GameObject* c = card::Card(holder, kCardSize);

    card::KeyedLabel(c, "title", "merge_workers_title", 72, card::kInk)
        ->Object()
        .Transform()
        .Place({0.5f, 0.0f}, {0, 100}, {700, 96});

    // The crew: walking, working and waiting.
    engine::Image* stage =
        card::Shape(c, "crew", card::kInset, {0.5f, 0.0f}, {0, 300}, {760, 240}, 40);
    Picture(&stage->Object(), "walk", "sprites/merge/Worker/walk_1", {0.5f, 0.5f}, {-230, 0},
            {190, 190});
    Picture(&stage->Object(), "work", "sprites/merge/Worker/work", {0.5f, 0.5f}, {0, 0},
            {190, 190});
    Picture(&stage->Object(), "idle", "sprites/merge/Worker/idle", {0.5f, 0.5f}, {230, 0},
            {190, 190});
    card::KeyedLabel(c, "body", "merge_workers_body", 40, card::kSoftInk, false)
        ->Object()
        .Transform()
        .Place({0.5f, 0.0f}, {0, 470}, {780, 60});

    // Not running: what a block grants.
    GameObject* idle = c->CreateChild("nonActive");
    idle->Transform().Place({0.5f, 0.0f}, {0, 590}, {620, 110});
    card::Shape(idle, "back", card::kSun, {0.5f, 0.5f}, {0, 0}, {620, 110}, 55);
    engine::Text* bonus =
        card::KeyedLabel(idle, "nonActiveText", "merge_bonus_time", 52, card::kInk);
    bonus->Object().Transform().Stretch(30, 0, 30, 0);
    popUp->_nonActiveObj = idle;
    popUp->_nonActiveText = bonus;

    // Running: the time left over its gauge.
    GameObject* active = c->CreateChild("activeObj");
    active->Transform().Place({0.5f, 0.0f}, {0, 590}, {700, 150});
    card::KeyedLabel(active, "activeLabel", "merge_workers_active", 40, card::kGreenLip)
        ->Object()
        .Transform()
        .Place({0.5f, 0.0f}, {0, 22}, {700, 50});
    card::Shape(active, "gageBack", card::kInset, {0.5f, 0.0f}, {0, 100}, {640, 56}, 28);
    engine::Image* fill =
        card::Shape(active, "timeGage", card::kGreen, {0.5f, 0.0f}, {0, 100}, {640, 56}, 28);
    // The gauge is drawn by filling part of the image, so its size stays fixed and Update only
    // sets a fraction from 0 to 1.
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 1.0f;
    engine::Text* time = card::Label(active, "timeText", 40, Color::White());
    time->Object().Transform().Place({0.5f, 0.0f}, {0, 100}, {600, 50});
    popUp->_activeObj = active;
    popUp->_timeText = time;
    popUp->_timeGage = fill;
    active->SetActive(false);

    // The free trial, until it is used.
    GameObject* trialRow = c->CreateChild("tryWorkerObj");
    // Placed at the same height as the pay row below, which it replaces while the trial is unused.
    trialRow->Transform().Place({0.5f, 0.0f}, {0, 800}, {600, 150});
    engine::Button* tryButton = card::Pill(trialRow, "tryButton", {0.5f, 0.5f}, {0, 0}, {560, 140},
                                           card::kGreen, card::kGreenLip);
    GameObject* tryFace = tryButton->Object().Find("face");
    card::KeyedLabel(tryFace ? tryFace : &tryButton->Object(), "Label", "merge_workers_try", 54,
                     Color::White())
        ->Object()
        .Transform()
        .Stretch(30, 0, 30, 0);
    popUp->_tryButton = tryButton;
    popUp->_tryWorkerObj = trialRow;

    // The ways to pay for a block.
    GameObject* buttons = c->CreateChild("buttonsObj");
    buttons->Transform().Place({0.5f, 0.0f}, {0, 800}, {820, 160});
    // PayButton writes the button into the popup's field and returns the label. The starting
    // places -280, 0 and 280 are those Refresh gives to three shown buttons.
    engine::Text* watch = PayButton(buttons, "boostButton", -280, card::kPink, card::kPinkLip,
                                    "sprites/merge/Box/ad", &popUp->_boostButton);
    qb::LocalizedLabel::Keyed(*watch, "merge_watch");
    popUp->_ticketText =
        PayButton(buttons, "giftTicketBoostButton", 0, card::kGreen, card::kGreenLip,
                  "sprites/merge/Icons/ticket", &popUp->_giftTicketBoostButton);
    // The price of one ticket, matching what OnGiftTicket takes. How many are held is shown
    // separately by the counter on the corner.
    popUp->_ticketText->text = qb::WalletView::GetString(1);
    // Has to follow the PayButton call above, which is what sets _giftTicketBoostButton.
    GiftTicketCounter(&popUp->_giftTicketBoostButton->Object(), "workerTicketsLeft");
    // The label gets no amount here; Refresh writes it from cashNum, the same value OnCash
    // charges.
    popUp->_cashText = PayButton(buttons, "boostCashButton", 280, card::kGreen, card::kGreenLip,
                                 "sprites/merge/Icons/cash", &popUp->_boostCashButton);
    popUp->_buttonsObj = buttons;

    popUp->AddCloseButton(card::ClosePill(c, "closeButton", kCardSize.y - 140));
    popUps._popUps.push_back(popUp);
    popUps.AddPopup();
    return popUp;
}

}  // namespace app
