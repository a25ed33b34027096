/*
 * Checks the consent side of the ads: the privacy notice and its stored answer, the objects that
 * wait for a consent form, the failure panel, immersive ads and the templates that build the ad
 * objects. The notice, gate and panel tests need just the engine and the in-memory stores. The
 * immersive and template tests call StartServices() first, because they load ads. Clicks and
 * emitted events act at once, while newly made objects get a frame to start.
 */
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/AdPrefabs.h"
#include "ads/GDPRFailed.h"
#include "ads/GDPRManager.h"
#include "ads/GoogleMobileAdsConcent.h"
#include "ads/ImmersiveAdInit.h"
#include "ads/OnGDPRApproved.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "platform/Settings.h"

namespace adstest {
namespace {

class ConsentTest : public AdsTest {
protected:
    // The second address has an ftp scheme, which the link test relies on being refused.
    qb::GDPRManager* Notice() {
        return qb::GDPRManager::Create(engine_, "https://quillbrook.example/terms",
                                       "ftp://quillbrook.example/privacy");
    }
    // Looks the button up by object name, so the name must be unique among the objects of the
    // test. A missing object ends this helper but not the calling test.
    void Press(const char* name) {
        engine::GameObject* object = engine_.FindByName(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->Click();
    }
};

TEST_F(ConsentTest, OkStoresTheAnswerAndLaterStartsSkipTheNotice) {
    qb::GDPRManager* notice = Notice();
    int approved = 0;
    notice->OnApproved.Connect([&] { ++approved; });
    Step();
    EXPECT_TRUE(notice->Object().ActiveInHierarchy());
    EXPECT_FALSE(notice->IsApproved());
    Press("okButton");
    EXPECT_TRUE(notice->IsApproved());
    EXPECT_EQ(approved, 1);
    // Approval is stored as 0, so the fallback of -1 is what tells a stored answer from a missing
    // key.
    EXPECT_EQ(Prefs().GetInt(qb::GDPRManager::kPrefsKey, -1), 0);
    EXPECT_FALSE(notice->Object().ActiveInHierarchy());

    // The first notice is removed, with a frame for the removal, so that the second one can rely
    // on nothing but the stored answer.
    engine_.Destroy(&notice->Object());
    Step();
    qb::GDPRManager* next = Notice();
    int approvedNext = 0;
    // Connected before the first frame, because a stored approval is announced without a button
    // press and would otherwise be missed.
    next->OnApproved.Connect([&] { ++approvedNext; });
    Step();
    EXPECT_TRUE(next->IsApproved());
    EXPECT_EQ(approvedNext, 1);
    EXPECT_FALSE(next->Object().ActiveInHierarchy());
}

TEST_F(ConsentTest, LinksGoThroughTheOpenerWhichRefusesOtherSchemes) {
    qb::GDPRManager* notice = Notice();
    Step();
    Press("termsOfUseButton");
    Press("privacyPolicyButton");  // not an http(s) address: refused
    EXPECT_EQ(notice->Opener().Opened(),
              std::vector<std::string>{"https://quillbrook.example/terms"});
    // An empty address opens nothing, so the list keeps its single entry.
    notice->TermsOfUseURL.clear();
    notice->TermsOfUseOnClick();
    EXPECT_EQ(notice->Opener().Opened().size(), 1u);
}

TEST_F(ConsentTest, ApprovedObjectsWaitForTheConsentFormWhichThisBuildNeverShows) {
    auto* consent =
        engine_.CreateObject("GoogleMobileAdsConcent")->AddComponent<qb::GoogleMobileAdsConcent>();
    engine::GameObject* gated = engine_.CreateObject("gated");
    gated->SetActive(false);
    auto* gate = engine_.CreateObject("OnGDPRApproved")->AddComponent<qb::OnGDPRApproved>();
    gate->AddObject(gated);
    // This frame lets the gate start listening before the form's closing is raised.
    Step();
    consent->Request();
    Step();
    // Requesting consent does not count as closing the form, so the gated object stays hidden.
    EXPECT_FALSE(consent->IsAlreadyConcentFormClosed());
    EXPECT_FALSE(gated->ActiveSelf());
    consent->OnConcentFormClosed.Emit();  // what a real form's closing would raise
    EXPECT_TRUE(gated->ActiveSelf());

    engine_.Destroy(&gate->Object());
    Step();
    // Hidden again by hand, so that a gate still listening would show up as a change.
    gated->SetActive(false);
    consent->OnConcentFormClosed.Emit();
    EXPECT_FALSE(gated->ActiveSelf()) << "a destroyed gate no longer listens";
}

TEST_F(ConsentTest, FailurePanelOpensAndItsButtonHidesIt) {
    engine::Image* panel = engine::UiFactory::CreateImage(
        &engine::UiFactory::CreateCanvas(engine_, "Popups")->Object(), "GDPRFailed");
    auto* failed = panel->Object().AddComponent<qb::GDPRFailed>();
    failed->SetButton(engine::UiFactory::CreateButton(&panel->Object(), "button", "OK"));
    // Closing first makes sure that the visible panel below is the work of Open().
    failed->Close();
    failed->Open();
    EXPECT_TRUE(panel->Object().ActiveSelf());
    Press("button");
    EXPECT_FALSE(panel->Object().ActiveSelf());
}

TEST_F(ConsentTest, ImmersiveAdsGetTheTestDeviceAndShowTheirObjectsOnLoad) {
    StartServices("init_delay=0,latency=0.1");
    engine::GameObject* shown = engine_.CreateObject("billboard");
    shown->SetActive(false);
    // A well-formed id: 32 hexadecimal digits, with both letter cases accepted and kept as given.
    const std::string device = "0123456789abcdef0123456789ABCDEF";
    auto* init = engine_.CreateObject("ImmersiveAdInit")->AddComponent<qb::ImmersiveAdInit>(device);
    init->AddShowOnAdImpression(shown);
    EXPECT_EQ(Sdk().Immersive().RequestConfiguration().TestDeviceIds,
              std::vector<std::string>{device});
    // Remembers where the log ends now, so that lines from earlier work are not counted. The log
    // must already hold a line, since back() needs one.
    const std::size_t from = engine::Log::Recent().back().index + 1;
    StepSeconds(1.5f);
    EXPECT_TRUE(shown->ActiveSelf());
    std::vector<std::string> lines;
    for (const auto& line : engine::Log::Recent(from))
        if (line.text.find("Immersive") != std::string::npos)
            lines.push_back(line.text);
    // The load is logged before the impression, and each exactly once.
    EXPECT_EQ(lines, (std::vector<std::string>{"Immersive in-game display ad loaded.",
                                               "Immersive in-game display ad impression."}));
}

TEST_F(ConsentTest, MalformedTestDeviceIsRefusedAndNotLogged) {
    // With no immersive fill the load fails, which shows that a refused device id does not stop
    // the request itself.
    StartServices("init_delay=0,latency=0.1,immersive_fill=0");
    const std::string device = "not-a-device-id";
    engine_.CreateObject("ImmersiveAdInit")->AddComponent<qb::ImmersiveAdInit>(device);
    EXPECT_TRUE(Sdk().Immersive().RequestConfiguration().TestDeviceIds.empty());
    StepSeconds(0.3f);
    bool failedLogged = false;
    // Every recent line is searched for the id, while the flag collects whether the failure line
    // was among them.
    for (const auto& line : engine::Log::Recent()) {
        EXPECT_EQ(line.text.find(device), std::string::npos);
        failedLogged |= line.text == "Immersive in-game display ad failed to load: No Fill";
    }
    EXPECT_TRUE(failedLogged);
}

TEST_F(ConsentTest, StartUpTemplatesBuildTheAdObjectsByName) {
    StartServices();
    auto settings = platform::Settings::FromJson({{"interstitial_ad_unit_id", "i"},
                                                  {"rewarded_ad_unit_ids", {"r"}},
                                                  {"banner_ad_unit_id", "b"},
                                                  {"no_ads", true}});
    // The templates take their unit ids and the no_ads flag from these settings, so registration
    // has to come before anything is instantiated by name.
    qb::RegisterAdPrefabs(settings);
    for (const char* name :
         {"MaxManager", "NoAdState", "RewardIntegrator", "InterstitialTimer", "AdWatchCounter",
          "NoAdSafeAreaController", "GoogleMobileAdsConcent", "ImmersiveAdInit", "GDPRManager"})
        ASSERT_NE(engine_.Prefabs().Instantiate(name), nullptr) << name;
    // 48 frames leave room for the SDK to start and for the first loads of 0.1 s each.
    StepSeconds(0.8f);
    qb::IAdManager* ads = qb::IAdManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(ads->InterstitialAdUnitId(), "i");
    EXPECT_TRUE(ads->IsRewardedAdReady(0));
    EXPECT_TRUE(qb::NoAdState::IsUnlimited()) << "the no_ads setting";
}

}  // namespace
}  // namespace adstest
