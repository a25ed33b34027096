/*
 * Fits the optional parts around a stage screen and hands the stage flow a set of callbacks that
 * reach them. Install runs at start-up: it sets up the review service and registers Build as the
 * provider. Build then creates the parts for one screen, follows the player's progress for the ink
 * selector, ties the pen parts to the LineDrawer and adds the settings. The pointers gathered on
 * the way travel in Parts, which the callbacks copy. Since a callback may run after its screen is
 * gone, those that use the parts at call time test a handle first.
 */
#include "app/wiring/DrawingExtrasWiring.h"

#include <string>

#include <memory>

#include "app/wiring/GameServices.h"
#include "config/RemoteConfigDataStore.h"
#include "core/prefs/ClearedStageLevel.h"
#include "core/prefs/PrefsCounter.h"
#include "drawing/GlobalConfig.h"
#include "drawing/LineDrawer.h"
#include "drawing/PathGenerator.h"
#include "drawing/StageManager.h"
#include "drawing/TotalCoinObserver.h"
#include "drawing/extras/CollectionPanel.h"
#include "drawing/extras/InkSelectorPanel.h"
#include "drawing/extras/MiniGameLoader.h"
#include "drawing/extras/MiniStory.h"
#include "drawing/extras/PageTurnOverlay.h"
#include "drawing/extras/PenInkChanger.h"
#include "drawing/extras/PenSkinCatalog.h"
#include "drawing/extras/RatingPanel.h"
#include "drawing/extras/RoomManager.h"
#include "drawing/extras/RoomPanel.h"
#include "drawing/extras/SkinGetPanel.h"
#include "drawing/extras/SkinGetPanelView.h"
#include "drawing/extras/SkinImageSetter.h"
#include "drawing/extras/StageFlip.h"
#include "drawing/extras/StageListManager.h"
#include "drawing/extras/StageListPanel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/fx/LineRenderer.h"
#include "engine/ui/Image.h"
#include "platform/ReviewService.h"
#include "platform/UrlOpener.h"
#include "ui/RatingDialog.h"
#include "ui/SettingsUi.h"
#include "ui/SoundManager.h"
#include "ui/TapticActiveManager.h"

namespace app {
namespace {

// The parts the hooks reach, alive as long as the extras' holder object.
struct Parts {
    // Points at the extras' holder object. The raw pointers below own nothing, and the hooks
    // follow them only while this handle still resolves.
    engine::ObjectHandle alive;
    qb::SkinImageSetter* skins = nullptr;
    qb::SkinGetPanel* skinPanel = nullptr;
    qb::RatingPanel* rating = nullptr;
    qb::StageListManager* stageList = nullptr;
    qb::MiniGameLoader* miniGames = nullptr;
    qb::PenInkChanger* inks = nullptr;
    qb::RoomManager* room = nullptr;
    // The page-turn overlay is not a child of the holder, so its life is followed by a handle of
    // its own.
    engine::ObjectHandle pageTurnAlive;
    qb::PageTurnOverlay* pageTurn = nullptr;

    bool Alive() const { return alive.Get() != nullptr; }
    bool PageTurnAlive() const { return pageTurnAlive.Get() != nullptr; }
};

// The slots the stage screen keeps; a missing one falls back to the screen (logged).
engine::GameObject* SlotOr(engine::GameObject* slot, engine::GameObject* screen, const char* name) {
    if (!slot)
        engine::Log::Error(std::string("DrawingExtras: the stage screen has no ") + name +
                           " slot; the part goes on the screen itself");
    return slot ? slot : screen;
}

// A cleared level's cell shows the finished picture of the stage that level plays.
std::string ClearedPicture(int level) {
    // Without a StageManager the level cannot be turned into a stage id, so the path comes back
    // empty.
    const qb::StageManager* stages = qb::StageManager::Singleton();
    return stages ? qb::PathGenerator::GetPathOfMainSpritesAfter(stages->GetStageIdFromLevel(level))
                  : std::string();
}

// Needs a non-null slots.screen, which Build checks beforehand: the screen is the fallback for the
// missing slots and the parent of the holder.
Parts BuildParts(const qb::StageSlots& slots) {
    Parts parts;
    engine::GameObject* screen = slots.screen;
    engine::GameObject* panels = SlotOr(slots.panels, screen, "panel");
    engine::GameObject* holder = screen->CreateChild(DrawingExtrasWiring::kHolderName);
    holder->Transform().Stretch();
    parts.alive = engine::ObjectHandle(holder);
    // Made early because the album built further down takes this setter by reference.
    parts.skins = holder->AddComponent<qb::SkinImageSetter>(qb::PenSkinCatalog::Skins());
    holder->CreateChild("MiniStory")->AddComponent<qb::MiniStory>();
    parts.miniGames = holder->CreateChild("MiniGameLoader")->AddComponent<qb::MiniGameLoader>();
    parts.rating = holder->CreateChild("RatingPanel")->AddComponent<qb::RatingPanel>();

    parts.inks = qb::InkSelectorPanel::Build(SlotOr(slots.inkSelector, screen, "ink selector"));
    parts.stageList =
        qb::StageListPanel::Build(SlotOr(slots.levelListButton, screen, "level list button"),
                                  panels, holder->CreateChild("StageListManager"));
    parts.stageList->SetDayLabel(&qb::GlobalConfig::DayLabel);
    parts.stageList->SetThumbnail(&ClearedPicture);
    qb::CollectionPanel::Build(SlotOr(slots.albumButton, screen, "album button"), panels,
                               holder->CreateChild("CollectionManager"), *parts.skins);
    parts.skinPanel = qb::SkinGetPanelView::Build(panels);
    parts.room =
        qb::RoomPanel::Build(SlotOr(slots.roomButton, screen, "room button"), panels, holder);
    // Its own canvas above the screens; built with the screen, so it goes with it.
    qb::StageFlip* flip = qb::PageTurnOverlay::Build(screen->GetEngine());
    // Build returns the flip, not the overlay around it, so the overlay is searched for upwards
    // from the flip. If none is found, the handle stays empty and the turnPage hook does nothing.
    parts.pageTurn = flip->Object().GetComponentInParent<qb::PageTurnOverlay>();
    if (parts.pageTurn)
        parts.pageTurnAlive = engine::ObjectHandle(&parts.pageTurn->Object());
    return parts;
}

// The selector shows once the level the player has reached is high enough.
void FollowReachedLevel(qb::PenInkChanger* inks) {
    // The level reached is one past the last cleared one: with 4 cleared, the selector is asked
    // about level 5. This first call covers progress made before this screen was built.
    inks->ShowIfNeed(qb::ClearedStageLevel::Value() + 1);
    // The callback must know its own connection id to disconnect itself, but the id exists only
    // once Connect has returned. Both sides therefore share this cell, which is filled in right
    // after connecting.
    auto id = std::make_shared<engine::Signal<>::Id>(0);
    *id = qb::StageManager::OnComplete().Connect([handle = engine::HandleOf(inks), id] {
        // OnComplete is reached statically and does not belong to this screen, so the changer may
        // be gone when it fires. The first completion after that removes the connection instead of
        // touching the old pointer.
        qb::PenInkChanger* live = handle.Get();
        if (!live) {
            qb::StageManager::OnComplete().Disconnect(*id);
            return;
        }
        live->ShowIfNeed(qb::ClearedStageLevel::Value() + 1);
    });
}

// The pencil shows the selected pen and the line draws in the selected ink.
bool HookLineDrawer(const Parts& parts) {
    // False means "not yet": Build tries once directly and, if that fails, repeats the call each
    // frame until it returns true. That routine is bound to the holder object.
    qb::LineDrawer* drawer = qb::LineDrawer::Instance();
    if (!drawer || !parts.Alive())
        return false;
    // The pencil object is optional; without it the image passed on is null, while the line and
    // the haptics are still connected.
    engine::Image* pencil =
        drawer->_drawPencil ? drawer->_drawPencil->GetComponent<engine::Image>() : nullptr;
    // SetSkinImages takes both images at once, so the setter's present button image is handed back
    // to it and only the pencil changes.
    parts.skins->SetSkinImages(pencil, parts.skins->_collectionSkinBtnImage);
    parts.inks->SetLineTarget(drawer->_lineRenderer);
    drawer->hapticImpact = &qb::TapticActiveManager::Impact;
    return true;
}

// Each lambda that captures `parts` holds its own copy, because Build's local is gone by the time
// the stage flow calls it.
qb::StageExtras FillHooks(qb::StageExtras extras, const Parts& parts) {
    extras.isUnlockCompleted = [parts] {
        // With the parts gone the answer is "all unlocked", so the caller is not told of a skin
        // that could no longer be shown.
        return !parts.Alive() || parts.skins->IsUnlockCompleted();
    };
    extras.nextSkinGiftSprite = [parts] {
        // An empty path stands for both cases without a gift: no next skin, or no parts any more.
        const qb::SkinImageSet* next = parts.Alive() ? parts.skins->NextSkin() : nullptr;
        return next ? next->GiftPageSprite : std::string();
    };
    extras.prepareSkinGetPanel = [parts] {
        const qb::SkinImageSet* next = parts.Alive() ? parts.skins->NextSkin() : nullptr;
        if (!next)
            return;
        // The picture and the id come from the same NextSkin result, so the panel shows the very
        // skin it is given the id of.
        parts.skinPanel->SetSkinImage(next->GiftPageSprite);
        parts.skinPanel->SetID(parts.skins, next->Id);
    };
    extras.showSkinGetPanel = [parts] {
        // This passes no skin along; the panel uses what prepareSkinGetPanel gave it, so that hook
        // has to run first.
        if (parts.Alive())
            parts.skinPanel->ShowPanel();
    };
    extras.miniStoryView = [](std::function<void()> onComplete) {
        // The completion callback has to run even when there is no story, or a flow waiting for it
        // would stop here.
        if (qb::MiniStory* story = qb::MiniStory::Instance())
            story->View(std::move(onComplete));
        else if (onComplete)
            onComplete();
    };
    extras.showRatingPanel = [parts] {
        if (parts.Alive())
            parts.rating->Show();
    };
    extras.showRoomOpenBtnIfNeed = [parts] {
        if (parts.Alive())
            parts.room->ShowOpenBtnIfneed();
    };
    // These two are fetched once, while the parts have just been built, and not looked up at call
    // time like the hooks above.
    extras.levelListClicks = parts.stageList->OnClickOne();
    extras.miniGameFinished = parts.miniGames->OnFinished();
    // Pulses pass the player's vibration switch on their way to the device.
    extras.hapticImpact = &qb::TapticActiveManager::Impact;
    extras.playSound = [](const std::string& name) {
        if (qb::SoundManager* sound = qb::SoundManager::Instance())
            sound->PlayBySwitch(name);
    };
    // A second request while a page still turns is ignored: that page keeps turning.
    extras.turnPage = [parts] {
        // The handle is filled only together with a found overlay, so a live handle also means
        // that the pointer is not null.
        if (parts.PageTurnAlive())
            parts.pageTurn->Turn();
    };
    return extras;
}

// The gear beside the present bar opens the settings; the follow reward goes to the coin counter.
void AddSettings(const qb::StageSlots& slots) {
    // The browser stand-in lives for the run, like the system service it stands for.
    platform::UrlOpener& urlOpener = engine::RunContext::Current().Get<platform::UrlOpener>();
    qb::SettingsUi::Hooks hooks;
    hooks.bgmDefaultOn = [] {
        qb::RemoteConfigDataStore* remote = qb::RemoteConfigDataStore::Instance();
        // Without the remote store the music default is off.
        return remote && remote->BgmDefaultON.Value;
    };
    hooks.addCoins = [](int coins) {
        qb::TotalCoinObserver* counter = qb::TotalCoinObserver::Singleton();
        // The result tells the settings whether the coins had a counter to go to; false means that
        // nothing was added.
        if (counter)
            counter->Coin.SetValue(qb::PrefsCounter::Sum(counter->Coin.Value(), coins));
        return counter != nullptr;
    };
    hooks.urlOpener = &urlOpener;
    // A missing panel slot falls back to the screen without a log entry here, as BuildParts has
    // already reported it.
    qb::SettingsUi::Build(slots.screen, slots.panels ? slots.panels : slots.screen, 990, 212,
                          std::move(hooks));
}

}  // namespace

void DrawingExtrasWiring::Install(GameServices& services) {
    // The review stand-in lives for the run, like the store service it stands for; its rating
    // dialog is drawn as one of the game's cards.
    auto& review = engine::RunContext::Current().Get<platform::ReviewService>();
    review.SetDialogPresenter(
        [](std::function<void(const platform::ReviewService::Outcome&)> closed) {
            // `closed` must be called on this path too, or the request would wait for an answer.
            // With no engine to draw the dialog it gets a default outcome at once.
            if (!engine::Engine::HasCurrent()) {
                closed({});
                return;
            }
            qb::RatingDialog::Open(engine::Engine::Current(),
                                   [closed = std::move(closed)](int stars, bool submitted) {
                                       // The dialog's two values become one outcome: 4 stars sent
                                       // off gives {4, true}.
                                       closed({stars, submitted});
                                   });
        });
    platform::ReviewService::Install(&review);
    services.SetStageExtrasProvider(&DrawingExtrasWiring::Build);
}

qb::StageExtras DrawingExtrasWiring::Build(const qb::StageSlots& slots) {
    // Without a screen there is no parent for the holder, so the flow gets a StageExtras with no
    // hooks filled in here.
    if (!slots.screen) {
        engine::Log::Error("DrawingExtras: no stage screen to build on");
        return {};
    }
    Parts parts = BuildParts(slots);
    FollowReachedLevel(parts.inks);
    // The LineDrawer comes with the stage content, after the screen.
    if (!HookLineDrawer(parts))
        slots.screen->GetEngine().Routines().EveryFrameUntil(
            [parts] { return HookLineDrawer(parts); }, parts.alive.Get());
    AddSettings(slots);
    return FillHooks({}, parts);
}

}  // namespace app
