/*
 * Checks two small helpers: a tappable that raises an event and can mark the pointer event as
 * used, and a function that sets the layer of a whole object subtree. The tap tests send real
 * pointer phases or call Tap() directly. The layer tests read back three nested objects and, for
 * bad input, the error count of the log.
 */
#include <vector>

#include "WidgetKitFixture.h"
#include "core/GameLayers.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "ui/TappableObject.h"
#include "ui/TransformEX.h"

namespace qb::kittest {
namespace {

// A click handler placed after the tappable, recording whether the tap reached it used.
class ClickProbe : public engine::Component, public engine::IPointerClickHandler {
public:
    // Copies the flag during the call, since it shows only what the handlers before this one have
    // done.
    void OnPointerClick(engine::PointerEventData& data) override { sawUsed.push_back(data.Used()); }
    std::vector<bool> sawUsed;
};

using TappableObjectTest = WidgetKitTest;

TEST_F(TappableObjectTest, ATapRaisesTheEventAndMayKeepItFromTheScreenBehind) {
    for (bool prevent : {false, true}) {
        engine::Image* piece =
            engine::UiFactory::CreateImage(Canvas(), "piece", {}, {}, {200, 200});
        auto* tappable = piece->Object().AddComponent<TappableObject>();
        // Order matters: the probe is added after the tappable, so it sees the event as the
        // tappable left it.
        auto* probe = piece->Object().AddComponent<ClickProbe>();
        tappable->_isPreventForBack = prevent;
        std::vector<engine::PointerEventData*> taps;
        tappable->OnTapped.Connect([&](engine::PointerEventData* e) { taps.push_back(e); });
        // Down and up at the same point, the middle of a 1080 by 1920 screen and inside the
        // 200-pixel piece, make one click.
        Pointer(engine::PointerPhase::Down, {540, 960});
        Pointer(engine::PointerPhase::Up, {540, 960});
        ASSERT_EQ(taps.size(), 1u) << "prevent " << prevent;
        EXPECT_NE(taps[0], nullptr);
        ASSERT_EQ(probe->sawUsed.size(), 1u);
        EXPECT_EQ(probe->sawUsed[0], prevent);
        // The piece is removed before the next round, which puts another in the same spot.
        engine_.Destroy(&piece->Object());
        Step();
    }
}

TEST_F(TappableObjectTest, TapFromCodeCarriesNoEvent) {
    auto* tappable = engine_.CreateObject("piece")->AddComponent<TappableObject>();
    // Prevention is on although there is no event to mark as used, so Tap() has to cope with a
    // null event and still notify.
    tappable->_isPreventForBack = true;
    std::vector<engine::PointerEventData*> taps;
    tappable->OnTapped.Connect([&](engine::PointerEventData* e) { taps.push_back(e); });
    tappable->Tap();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], nullptr);
}

class TransformEXTest : public WidgetKitTest {
protected:
    TransformEXTest() {
        root_ = engine_.CreateObject("piece");
        child_ = root_->CreateChild("shadow");
        grandchild_ = child_->CreateChild("sparkle");
        grandchild_->SetActive(false);  // inactive ones move too
    }
    // Listed from the root down, the order the expected values follow.
    std::vector<int> Layers() const {
        return {root_->Layer(), child_->Layer(), grandchild_->Layer()};
    }
    engine::GameObject* root_;
    engine::GameObject* child_;
    engine::GameObject* grandchild_;
};

TEST_F(TransformEXTest, ChangesTheWholeSubtreeByNumberOrName) {
    TransformEX::ChangeLayerRecursively(root_, qb::GameLayers::Drawable);
    EXPECT_EQ(Layers(), (std::vector<int>{8, 8, 8}));
    struct Case {
        const char* name;
        int layer;
    };
    for (Case c :
         {Case{"UI", 5}, Case{"CorrectArea", 9}, Case{"Drawable", 8}, Case{"Default", 0}}) {
        TransformEX::ChangeLayerRecursively(root_, c.name);
        EXPECT_EQ(Layers(), (std::vector<int>{c.layer, c.layer, c.layer})) << c.name;
    }
    // Below the root only.
    TransformEX::ChangeLayerRecursively(child_, "UI");
    // The root keeps 0 from the last case, "Default", which shows that the change does not climb
    // to the parent.
    EXPECT_EQ(Layers(), (std::vector<int>{0, 5, 5}));
}

TEST_F(TransformEXTest, UnknownNamesAndBadLayersChangeNothing) {
    // Starts from layer 5, so a bad call that reset the objects to 0 would be noticed.
    TransformEX::ChangeLayerRecursively(root_, "UI");
    const std::size_t errors = engine::Log::ErrorCount();
    TransformEX::ChangeLayerRecursively(root_, "ui");
    TransformEX::ChangeLayerRecursively(root_, "");
    // Layers run from 0 to 31; 32 and -1 are the first values outside on each side.
    TransformEX::ChangeLayerRecursively(root_, 32);
    TransformEX::ChangeLayerRecursively(root_, -1);
    TransformEX::ChangeLayerRecursively(nullptr, "UI");
    // Each of the five refused calls logs exactly one error. Names are case-sensitive, so "ui" is
    // among them.
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 5);
    EXPECT_EQ(Layers(), (std::vector<int>{5, 5, 5}));
    EXPECT_FALSE(TransformEX::LayerFromName("Nowhere").has_value());
}

}  // namespace
}  // namespace qb::kittest
