/*
 * Runs the merge screen from opening to closing, with ModelMergeGame holding the progress and the
 * hooks in `parts` doing the board work. The first Open builds the stage through Init, and later
 * ones only replay the arrival animations until StageLvUp builds again. While the screen is
 * active, merge events from the bus reach OnGameEvent, which refreshes the buttons and opens
 * popups. Hooks, buttons and popups may be absent, so each is checked before use.
 */
#include "merge/MergeGame.h"

#include <algorithm>

#include "core/GameEvent.h"
#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "merge/MergeTranisition.h"
#include "merge/PopUpKeyMargeGame.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/MergePopUpInputs.h"
#include "merge/model/MergePowers.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/tutorial/TapTutorial.h"
#include "ui/SwitchModelSync.h"

namespace qb {
namespace {

// An int parameter of a merge event; senders always pass ints, anything else is a sender's bug
// and reads as `fallback` (logged) so the screen keeps going.
int IntParam(const GameEvent& event, const char* name, int fallback) {
    if (!event.SpecificGameParams)
        return fallback;
    auto it = event.SpecificGameParams->find(name);
    // The JSON type must be an integer: 3 is accepted, while 3.0 is stored as a float and gives
    // the fallback. An event with no parameters at all gets the fallback without a log entry.
    if (it == event.SpecificGameParams->end() || !it->second.is_number_integer()) {
        engine::Log::Error("MergeGame: event " + event.Name + " has no whole-number \"" + name +
                           "\"");
        return fallback;
    }
    return it->second.get<int>();
}

}  // namespace

bool MergeGame::SendEvent(const std::string& eventName,
                          std::shared_ptr<GameParams> specificGameParams) {
    return GameEvents::Send(eventName, std::move(specificGameParams));
}

bool MergeGame::OpenPopUp(const std::string& key) {
    PopUpManager* popUps = PopUpManager::Instance();
    PopUpBase* popUp = popUps ? popUps->Get<PopUpBase>(key) : nullptr;
    if (!popUp) {
        engine::Log::Info("MergeGame: no popup under \"" + key + "\"; nothing opens");
        return false;
    }
    popUp->Open();
    return true;
}

// Looked up once and kept, so calls that come before SingletonAwake, such as the first Open, also
// get a model.
ModelMergeGame& MergeGame::Model() {
    if (!_modelMergeGame)
        _modelMergeGame = &Models::GetModel<ModelMergeGame>();
    return *_modelMergeGame;
}

bool MergeGame::IsOpen() const {
    return Object().ActiveInHierarchy();
}

void MergeGame::Show(engine::Button* button, bool shown) {
    if (button)
        button->Object().SetActive(shown);
}

void MergeGame::SingletonAwake() {
    Model();
    if (_backButton)
        _backButton->onClick.AddListener(
            engine::WhileAlive(this, [](MergeGame& g) { g.CloseMergeGame(); }));
    // OpenPopUp is static and the lambda captures nothing, so this listener needs no WhileAlive
    // guard.
    if (_journalButton)
        _journalButton->onClick.AddListener([] { OpenPopUp(PopUpKeyMargeGame::JOURNAL); });
    if (_expertButton)
        _expertButton->onClick.AddListener([] { OpenPopUp(PopUpKeyMargeGame::MARGE_GAME_EXPERT); });
    if (_resetButton)
        _resetButton->onClick.AddListener([] {
            PopUpManager* popUps = PopUpManager::Instance();
            PopUpBase* map =
                popUps ? popUps->Get<PopUpBase>(PopUpKeyMargeGame::WORLD_MAP) : nullptr;
            // The map is told it was not opened for a completed stage before it shows. A popup
            // without this input interface gives null and is still opened below.
            if (auto* input = dynamic_cast<IMergeWorldMapInput*>(map))
                input->SetIsComplete(false);
            OpenPopUp(PopUpKeyMargeGame::WORLD_MAP);
        });
    if (_shopButton)
        _shopButton->onClick.AddListener(
            engine::WhileAlive(this, [](MergeGame& g) { g.OnShopButton(); }));
    // The hint outlives a restart: OnLvUp saves the flag as true when the shop unlocks, and
    // OnShopButton saves false on the first tap.
    if (_shopHand)
        _shopHand->SetActive(GameStores::Save().Load<bool>(ShopTutorialKEY, false));
}

void MergeGame::OnEnable() {
    // Only the registered instance listens; a duplicate would handle each event a second time.
    if (!IsInstance())
        return;
    busSubscription_ = GameEvents::OnEvent().Subscribe(
        engine::WhileAlive(this, [](MergeGame& g, const GameEvent& e) { g.OnGameEvent(e); }));
}

void MergeGame::OnDisable() {
    busSubscription_.Dispose();
}

void MergeGame::OnShopButton() {
    GameStores::Save().Save(ShopTutorialKEY, false);
    if (_shopHand)
        _shopHand->SetActive(false);
    OpenPopUp(PopUpKeyMargeGame::SHOP);
}

// The model takes the current switches before anything reads it. The offline bonus and boost
// guidance are checked before ResetSaveCloseTime on both paths, and that order must stay, as both
// depend on the time spent away.
void MergeGame::Open() {
    SwitchModelSync::CopySwitchesToModels();
    ModelMergeGame& model = Model();
    model.ResetNonOpenCunt();
    CheckWorkerPermanent();
    if (!isOfflineBonus)
        CheckOfflineBonus();
    Object().SetActive(true);
    // Already built in this run: the board is kept, and the OPEN event is not sent again.
    if (isInit) {
        CheckBoostGuidance();
        model.ResetSaveCloseTime();
        if (parts.initAnim)
            parts.initAnim();
        return;
    }
    SendEvent(MergeGameEventKind::OPEN);
    isInit = true;
    Init();
    CheckBoostGuidance();
    model.ResetSaveCloseTime();
}

// Deactivating the root also ends the bus subscription through OnDisable, so a closed screen does
// not react to merge events.
void MergeGame::CloseMergeGame() {
    Model().SaveCloseTime();
    Object().SetActive(false);
}

// Runs for the first opening and again for each new stage, so the hooks must cope with repeated
// calls. The boxes and board are loaded before the animations and before CheckHouse, which asks
// the board whether it holds a house.
void MergeGame::Init() {
    ModelMergeGame& model = Model();
    if (parts.initWorkers)
        parts.initWorkers();
    if (parts.initCoinBoost)
        parts.initCoinBoost();
    const ModelMergeLvSetting& setting = model.GetLvSetting();
    if (_backImage)
        _backImage->color = setting.backColor;
    if (parts.loadBoxes)
        parts.loadBoxes();
    if (parts.loadBoard)
        parts.loadBoard();
    if (parts.initAnim)
        parts.initAnim();
    if (parts.setGoalPicture)
        parts.setGoalPicture(model.GetLvSetting().GoalObjectSprite);
    CheckHouse();
    if (_tapTutorial)
        _tapTutorial->Check();
    CheckResetActive();
    CheckWorkerPermanent();
    // From stage 2 on, the journal and worker buttons show at any Lv, since the player has met
    // them already. The shop button has no such exception and waits for ShopLv in every stage.
    const bool laterStage = model.StageLv != 1;
    Show(_journalButton, model.Lv >= MergeGameConstant::JournalButtonViewLv() || laterStage);
    Show(_workerButton, model.Lv >= MergeGameConstant::WokerManualLv() || laterStage);
    Show(_shopButton, model.Lv >= MergeGameConstant::ShopLv());
}

void MergeGame::StageLvUp() {
    ModelMergeGame& model = Model();
    // The model moves on first, so Init builds the new stage and the event carries its number:
    // leaving stage 1 sends 2, and OnGameEvent then opens the WATER_WOOD popup.
    model.StageLvUp();
    Init();
    auto params = std::make_shared<GameParams>();
    (*params)[MergeGameEventKind::PARAM_STAGE_LEVEL] = model.StageLv;
    SendEvent(MergeGameEventKind::STAGE_LV_UP, params);
}

// With no transition object the stage changes at once.
void MergeGame::StageLvUpTranisition() {
    if (_mergeTranisition)
        _mergeTranisition->Run();
    else
        StageLvUp();
}

// A stage above 1 counts as having a house without asking the board, and a missing hook counts as
// no house. Each button also needs its own feature switch.
void MergeGame::CheckHouse() {
    const bool house = Model().StageLv > 1 || (parts.isHouse && parts.isHouse());
    Show(_coinBoostButton, MergeGameConstant::MergeBoostCoinEnable() && house);
    Show(_expertButton, MergeGameConstant::MergeExpertEnable() && house);
}

bool MergeGame::CheckResetActive() {
    ModelMergeGame& model = Model();
    // LockState must not be empty, because back() is read whatever the stage. A false last entry
    // means the final space is open.
    const bool done = !model.LockState.back() || model.StageLv > 1;
    Show(_resetButton, done);
    return done;
}

// Called on opening, on building and after each unlock, so addPermanentWorker must accept being
// called when the worker already exists.
void MergeGame::CheckWorkerPermanent() {
    if (parts.isWorkerPermanent && parts.isWorkerPermanent() && parts.addPermanentWorker)
        parts.addPermanentWorker();
}

void MergeGame::CheckOfflineBonus() {
    // Marked before the conditions, so an opening that offers nothing still uses up the check and
    // later openings do not retry it.
    isOfflineBonus = true;
    ModelMergeGame& model = Model();
    if (!model.TutorialEnd || model.Lv < MergeGameConstant::MergeOfflineBonusShowLv())
        return;
    const double coins = model.OfflineBonusCoin();
    if (coins == 0)
        return;
    SendEvent(MergeGameEventKind::OFFLINE_COIN);
    PopUpManager* popUps = PopUpManager::Instance();
    PopUpBase* popUp = popUps ? popUps->Get<PopUpBase>(PopUpKeyMargeGame::OFFLINE_BONUS) : nullptr;
    // The amount and time are handed over before the popup opens, so it has them when it shows.
    if (auto* input = dynamic_cast<IMergeOfflineBonusInput*>(popUp))
        input->SetOfflineBonus(coins, model.OfflineBonusTime());
    OpenPopUp(PopUpKeyMargeGame::OFFLINE_BONUS);
}

// Needs a real house on the board, without the later-stage shortcut of CheckHouse. An active boost
// or too short an absence stops it; a span exactly equal to the limit passes.
void MergeGame::CheckBoostGuidance() {
    if (!MergeGameConstant::MergeBoostCoinEnable())
        return;
    if (!parts.isHouse || !parts.isHouse())
        return;
    if (MergePowers::Current().IsCoinBoostActive())
        return;
    if (Model().GetLastOpenSpanTime() < MergeGameConstant::MergeBoostCoinGuidanceSpanTime())
        return;
    OpenPopUp(PopUpKeyMargeGame::BOOST_COIN);
}

void MergeGame::OnGameEvent(const GameEvent& event) {
    const std::string& name = event.Name;
    // These events can change whether a house stands on the board, so the two house buttons are
    // worked out again.
    if (name == MergeGameEventKind::OBJECT_LVUP || name == MergeGameEventKind::STAGE_LV_UP ||
        name == MergeGameEventKind::DELETE_OBJECT) {
        if (name == MergeGameEventKind::STAGE_LV_UP && Model().StageLv == 2)
            OpenPopUp(PopUpKeyMargeGame::WATER_WOOD);
        CheckHouse();
        return;
    }
    if (name == MergeGameEventKind::UNLOCK) {
        const int index = IntParam(event, MergeGameEventKind::PARAM_UNLOCK_INDEX, -1);
        // The index counts from zero: if lockNum were 6, index 5 would be the last space. The
        // fallback -1 gives 0, so an event without an index does not open the popup.
        if (index + 1 == ModelMergeGame::lockNum) {
            // The last space sends one event per cell it covers: the popup opens once.
            PopUpManager* popUps = PopUpManager::Instance();
            const bool open =
                popUps && std::ranges::count(popUps->OpenList(), PopUpKeyMargeGame::Complete) > 0;
            if (!open)
                OpenPopUp(PopUpKeyMargeGame::Complete);
        }
        CheckResetActive();
        CheckWorkerPermanent();
        return;
    }
    // Levels gained in later stages introduce nothing; a missing level reads as 0.
    if (name == MergeGameEventKind::LVUP && Model().StageLv == 1)
        OnLvUp(IntParam(event, MergeGameEventKind::PARAM_MERGE_LEVEL, 0));
}

// `n` is the level the event reports and must equal a threshold, so each introduction opens on
// reaching that level, not on every level after it. The tests are independent: thresholds set to
// the same level all act on the one event. Button visibility goes by model.Lv instead.
void MergeGame::OnLvUp(int n) {
    ModelMergeGame& model = Model();
    Show(_journalButton, model.Lv >= MergeGameConstant::JournalButtonViewLv());
    if (n == MergeGameConstant::DeleteManualLv())
        OpenPopUp(PopUpKeyMargeGame::DELETE_MANUAL);
    if (n == MergeGameConstant::WokerManualLv()) {
        Show(_workerButton, model.Lv >= MergeGameConstant::WokerManualLv());
        OpenPopUp(PopUpKeyMargeGame::WORKERS);
    }
    if (n == MergeGameConstant::ShopLv()) {
        const bool shown = model.Lv >= MergeGameConstant::ShopLv();
        Show(_shopButton, shown);
        if (_shopHand)
            _shopHand->SetActive(shown);
        // Saved even when there is no hand object, so the hint can return at the next set-up until
        // the shop is tapped.
        GameStores::Save().Save(ShopTutorialKEY, true);
    }
}

}  // namespace qb
