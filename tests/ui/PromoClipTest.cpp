/*
 * Covers the promo card from clip to store page: which name and address it shows, how its video
 * player moves through frames, and which clip files the loader accepts. MakePromo builds the clip
 * component alone, while the popup fixture creates the whole card with its buttons and progress
 * bar. Both share one UrlOpener, whose list of opened addresses is how the tests see a tap's
 * result. Remote values are set before the card wakes, and time moves only through Step.
 */
#include <memory>
#include <string>
#include <vector>

#include "PromotionFixture.h"
#include "app/wiring/PromoClipLoader.h"
#include "config/RemoteConfigDataStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "platform/UrlOpener.h"
#include "ui/AnimatedProgressbar.h"
#include "ui/OurGamesVideoClip.h"
#include "ui/PopUpOurGames.h"
#include "ui/UrlLink.h"

namespace qb::promotest {
namespace {

// A clip of 2 x 2 single-colour frames with the given delays.
std::shared_ptr<engine::VideoClip> MakeClip(const std::vector<float>& delays) {
    // Each frame gets an image object of its own, so a test can tell frames apart by pointer. The
    // shades run 10, 50, 90 and so on up to 250 for the seventh frame, after which the byte wraps.
    auto clip = std::make_shared<engine::VideoClip>();
    std::uint8_t shade = 10;
    for (float delay : delays) {
        std::vector<std::uint8_t> rgba(2 * 2 * 4, shade);
        shade = static_cast<std::uint8_t>(shade + 40);
        clip->frames.push_back({std::make_shared<engine::PixelImage>(2, 2, rgba), delay});
    }
    return clip;
}

class PromoClipTest : public PromotionFixture {
protected:
    // The clip component wired like the popup wires it, on an object built inactive so its
    // fields are set before it wakes.
    OurGamesVideoClip* MakePromo(std::shared_ptr<const engine::VideoClip> clip,
                                 bool withOpener = true) {
        engine::GameObject* card = MakeCanvas()->CreateChild("card");
        card->SetActive(false);
        engine::GameObject* screen = card->CreateChild("rawImageForVideo");
        raw_ = screen->AddComponent<engine::RawImage>();
        player_ = screen->AddComponent<engine::VideoPlayer>();
        // The player must not start by itself when the card wakes; starting it is left to the clip
        // component.
        player_->playOnAwake = false;
        name_ = engine::UiFactory::CreateText(card, "appName", "");
        auto* promo = card->AddComponent<OurGamesVideoClip>();
        promo->_videoPlayer = player_;
        promo->_rawImageForVideo = raw_;
        promo->_appName = name_;
        promo->_ourGameDatas.push_back({std::move(clip), "Authored Name",
                                        "https://store.example/android",
                                        "https://store.example/ios"});
        // Without this call the promo has no opener, and OpenURL must return false.
        if (withOpener)
            promo->SetUrlOpener(&opener_);
        card->SetActive(true);
        return promo;
    }
    // Nothing hands this store to the promo, which has to find it in the engine. Tests create it
    // before the card, because the name is read as soon as the card is awake.
    RemoteConfigDataStore* AddRemoteStore() {
        return Engine()
            .CreateObject("RemoteConfigDataStore")
            ->AddComponent<RemoteConfigDataStore>();
    }

    platform::UrlOpener opener_;
    engine::RawImage* raw_ = nullptr;
    engine::VideoPlayer* player_ = nullptr;
    engine::Text* name_ = nullptr;
};

TEST_F(PromoClipTest, ShowsTheRemoteNameAndOpensTheRemoteStorePage) {
    RemoteConfigDataStore* remote = AddRemoteStore();
    remote->OurNewAppName.SetValue("Inkling Pond");
    remote->OurNewAppStoreURL.SetValue("https://store.example/inkling-pond");
    OurGamesVideoClip* promo = MakePromo(MakeClip({0.1f}));
    // No frame has been stepped yet: the name is filled in while the card wakes.
    EXPECT_EQ(name_->text, "Inkling Pond");
    EXPECT_TRUE(promo->OpenURL());
    EXPECT_EQ(opener_.Opened(), std::vector<std::string>{"https://store.example/inkling-pond"});
}

TEST_F(PromoClipTest, WithoutARemoteStoreTheAuthoredDataStandsIn) {
    OurGamesVideoClip* promo = MakePromo(MakeClip({0.1f}));
    EXPECT_EQ(name_->text, "Authored Name");
    EXPECT_TRUE(promo->OpenURL());
    // Of the two authored addresses, the first one in the data set is expected here.
    EXPECT_EQ(opener_.Opened(), std::vector<std::string>{"https://store.example/android"});
}

TEST_F(PromoClipTest, ARemoteAddressTheOpenerRefusesOpensNothing) {
    RemoteConfigDataStore* remote = AddRemoteStore();
    // Each address gets a new card but the opener is shared, so its list has to stay empty through
    // all the rounds.
    for (const std::string url : {"", "intent://store/app", "https://"}) {
        SCOPED_TRACE(url);
        remote->OurNewAppStoreURL.SetValue(url);
        EXPECT_FALSE(MakePromo(MakeClip({0.1f}))->OpenURL());
        EXPECT_TRUE(opener_.Opened().empty());
    }
    // An https address like the ones opened above, which leaves the missing opener as the reason
    // for the refusal.
    remote->OurNewAppStoreURL.SetValue("https://store.example/app");
    EXPECT_FALSE(MakePromo(MakeClip({0.1f}), /*withOpener=*/false)->OpenURL());
}

TEST_F(PromoClipTest, FramesAdvanceByTheirOwnDelaysAndLoop) {
    // Delays chosen off the 1/60 s grid, so each change falls inside one frame step:
    // 0.11 s -> step 7, 0.38 s -> step 23, 0.43 s -> step 26 (back to the first frame).
    auto clip = MakeClip({0.11f, 0.27f, 0.05f});
    MakePromo(clip);
    struct Case {
        int stepsSoFar;
        int frame;
    };
    int stepped = 0;
    // The counts are totals since the start, so each round steps just the difference. Step 23
    // shows that leftover time carries over: counted afresh from step 7, the 0.27 s frame would
    // need 17 steps and end at step 24. Step 33 is the first change of the second round, at 0.43 +
    // 0.11 = 0.54 s.
    for (Case c : {Case{0, 0}, Case{6, 0}, Case{7, 1}, Case{22, 1}, Case{23, 2}, Case{25, 2},
                   Case{26, 0}, Case{32, 0}, Case{33, 1}}) {
        Step(c.stepsSoFar - stepped);
        stepped = c.stepsSoFar;
        SCOPED_TRACE("after " + std::to_string(stepped) + " steps");
        EXPECT_EQ(player_->FrameIndex(), c.frame);
        // Compares pointers: the screen must show the clip's own image, not a copy of it.
        EXPECT_EQ(raw_->pixels, clip->frames[static_cast<std::size_t>(c.frame)].image);
    }
}

TEST_F(PromoClipTest, AClipThatDoesNotLoopStopsOnItsLastFrame) {
    MakePromo(MakeClip({0.05f, 0.05f}));
    // Set after the clip has started, so the player has to read the flag while running. The 30
    // steps last 0.5 s, far past the clip's 0.1 s.
    player_->isLooping = false;
    Step(30);
    EXPECT_EQ(player_->FrameIndex(), 1);
    EXPECT_FALSE(player_->IsPlaying());
}

TEST_F(PromoClipTest, ZeroDelaysStillShowEachFrameForAMoment) {
    MakePromo(MakeClip({0.0f, 0.0f, 0.0f, 0.0f}));
    // The shortest frame time lies between one and two steps: the first step keeps frame 0 and the
    // second reaches frame 1.
    Step();  // 1/60 s is shorter than the shortest frame time
    EXPECT_EQ(player_->FrameIndex(), 0);
    Step();
    EXPECT_EQ(player_->FrameIndex(), 1);
    Step(30);  // one frame per step or so, never the whole clip at once
    // Time spent in the current frame stays under the minimum, so no backlog has built up over the
    // 30 steps.
    EXPECT_LT(player_->FrameTime(), engine::VideoPlayer::kMinFrameSeconds);
}

TEST_F(PromoClipTest, AClipSwappedForAShorterOneStartsOver) {
    MakePromo(MakeClip({0.05f, 0.05f, 0.05f, 0.05f}));
    // Ten steps are 0.167 s, and the fourth frame covers 0.15 to 0.2 s.
    Step(10);  // on the fourth frame
    ASSERT_EQ(player_->FrameIndex(), 3);
    auto shorter = MakeClip({0.5f, 0.5f});
    // Index 3 does not exist in the two-frame clip, so the player has to notice the swap before it
    // looks up a frame.
    player_->clip = shorter;
    Step();
    EXPECT_EQ(player_->FrameIndex(), 0);
    EXPECT_EQ(raw_->pixels, shorter->frames[0].image);
}

TEST_F(PromoClipTest, AMissingClipOrDataSetLeavesTheScreenEmpty) {
    MakePromo(nullptr);
    Step(10);
    EXPECT_FALSE(player_->IsPlaying());
    EXPECT_EQ(raw_->pixels, nullptr);

    OurGamesVideoClip* promo = MakePromo(MakeClip({0.1f}));
    // MakePromo adds a single data set, so AppName has to check the index and return an empty name
    // instead of reading past the list.
    promo->index = 3;  // past the data sets: the next wake finds none
    EXPECT_EQ(promo->AppName(), "");
}

TEST_F(PromoClipTest, TheAuthoredClipDecodesWithItsDelays) {
    auto clip = app::PromoClipLoader::Load(app::PromoClipLoader::kOurGamesClip);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->frames.size(), 16u);
    EXPECT_EQ(clip->frames.front().image->Width(), 240);
    EXPECT_EQ(clip->frames.front().image->Height(), 160);
    // The delays are floats in seconds, hence the small tolerance.
    EXPECT_NEAR(clip->frames.front().seconds, 0.09f, 1e-4f);
    EXPECT_NEAR(clip->frames.back().seconds, 0.6f, 1e-4f);  // the finished picture holds
    for (const auto& frame : clip->frames)
        EXPECT_TRUE(frame.image->Valid());
}

TEST_F(PromoClipTest, ClipPathsOutsideTheFolderOrNotGifsAreRefused) {
    // A path that climbs out, an absolute path, a missing file and a web address all give null,
    // which the promo takes as having no clip.
    for (const std::string path : {"../data/LocalizeDataAsset.json", "/etc/hostname",
                                   "promo/missing.gif", "https://cdn.example/clip.gif"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(app::PromoClipLoader::Load(path), nullptr);
    }
}

class OurGamesPopUpTest : public PromoClipTest {
protected:
    // The remote values go in before the popup is created, and Create leaves the card closed until
    // a test calls Open.
    void SetUp() override {
        remote_ = AddRemoteStore();
        remote_->OurNewAppName.SetValue("Inkling Pond");
        remote_->OurNewAppStoreURL.SetValue("https://store.example/inkling-pond");
        popUp_ = PopUpOurGames::Create(MakeCanvas("Popups"), MakeClip({0.1f, 0.1f}), &opener_);
    }
    // Searches the whole card by name. The result is null when there is no such object or when it
    // carries no Button.
    engine::Button* ButtonNamed(const std::string& name) {
        engine::GameObject* o = popUp_->Object().FindDeep(name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }

    RemoteConfigDataStore* remote_ = nullptr;
    PopUpOurGames* popUp_ = nullptr;
};

TEST_F(OurGamesPopUpTest, OpensWithTheRemoteNameAndAPlayingClip) {
    EXPECT_FALSE(popUp_->Object().ActiveSelf());
    popUp_->Open();
    // Eight steps are 0.133 s: past the first 0.1 s frame but short of the clip's end at 0.2 s, so
    // the player stands on frame 1.
    Step(8);
    auto* name = popUp_->Object().FindDeep("appName")->GetComponent<engine::Text>();
    EXPECT_EQ(name->text, "Inkling Pond");
    auto* raw = popUp_->Object().FindDeep("rawImageForVideo")->GetComponent<engine::RawImage>();
    ASSERT_NE(raw->pixels, nullptr);
    EXPECT_EQ(raw->Object().GetComponent<engine::VideoPlayer>()->FrameIndex(), 1);
}

TEST_F(OurGamesPopUpTest, TheStoreButtonOpensTheStorePageAndClosesTheCard) {
    popUp_->Open();
    Step();
    engine::Button* store = ButtonNamed("ourGamesStoreBtn");
    ASSERT_NE(store, nullptr);
    // Click acts at once, so the opened address and the closed card can be checked without another
    // step.
    store->Click();
    EXPECT_EQ(opener_.Opened(), std::vector<std::string>{"https://store.example/inkling-pond"});
    EXPECT_FALSE(popUp_->Object().ActiveSelf());
}

TEST_F(OurGamesPopUpTest, ARefusedStoreAddressKeepsTheCardOpen) {
    // The opener does not take this scheme. Since closing depends on a successful open, the card
    // must stay up.
    remote_->OurNewAppStoreURL.SetValue("market://details");
    popUp_->Open();
    Step();
    ButtonNamed("ourGamesStoreBtn")->Click();
    EXPECT_TRUE(opener_.Opened().empty());
    EXPECT_TRUE(popUp_->Object().ActiveSelf());
}

TEST_F(OurGamesPopUpTest, TheClipItselfIsATapToTheStore) {
    popUp_->Open();
    Step();
    // The video image carries a button of its own, on the same object as its RawImage and
    // VideoPlayer.
    ButtonNamed("rawImageForVideo")->Click();
    EXPECT_EQ(opener_.Opened().size(), 1u);
}

TEST_F(OurGamesPopUpTest, TheBarRunsFullEachTimeTheCardOpens) {
    popUp_->Open();
    Step();
    // One step after opening, the bar has barely begun; the 120 steps that follow are two seconds,
    // enough to fill it.
    EXPECT_LT(popUp_->Bar()->FillAmount(), 0.05f);
    Step(120);
    EXPECT_FLOAT_EQ(popUp_->Bar()->FillAmount(), 1.0f);
    ButtonNamed("ourGamesCloseBtn")->Click();
    EXPECT_FALSE(popUp_->Object().ActiveSelf());
    popUp_->Open();
    // Checked before any step: Open itself has to reset the bar, or the card would show it full
    // from the last time.
    EXPECT_FLOAT_EQ(popUp_->Bar()->FillAmount(), 0.0f);
}

}  // namespace
}  // namespace qb::promotest
