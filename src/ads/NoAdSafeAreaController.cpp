/*
 * Keeps the bottom padding of registered safe areas in step with the banner. A registration, a new
 * screen size, a change of the no-ads right and a banner being shown all lead to the same
 * calculation from the stored screen size. The controller holds plain pointers to the areas, so a
 * pass over the list first drops those whose object is gone.
 */
#include "ads/NoAdSafeAreaController.h"

#include <algorithm>

#include "ads/AdCallBacks.h"
#include "ads/NoAdState.h"
#include "analytics/Listen.h"
#include "core/ED.h"
#include "engine/Engine.h"

namespace qb {

NoAdSafeAreaController* NoAdSafeAreaController::Instance() {
    if (NoAdSafeAreaController* live = SingletonComponent::Instance())
        return live;
    // Without an engine there is nowhere to create the object, so callers must expect null.
    if (!engine::Engine::HasCurrent())
        return nullptr;
    engine::Engine::Current().CreateObject(kObjectName)->AddComponent<NoAdSafeAreaController>();
    return SingletonComponent::Instance();
}

float NoAdSafeAreaController::BannerInset(engine::Vec2 screenSize, bool hasBanner) {
    if (!hasBanner)
        return 0.0f;
    const float longer = std::max(screenSize.x, screenSize.y);
    const float shorter = std::min(screenSize.x, screenSize.y);
    if (shorter <= 0.0f)
        return 0.0f;
    // 1080 x 1920 has a ratio of 1.78, so it is a phone: 1080 / 320 x 50 = 168.75. 1536 x 2048 has
    // 1.33, a tablet: 1536 / 728 x 90 is about 189.9.
    const bool tablet = longer / shorter <= 1.6f;
    return screenSize.x / (tablet ? 728.0f : 320.0f) *
           (tablet ? BANNER_SIZE_TABLET : BANNER_SIZE_PHONE);
}

void NoAdSafeAreaController::SingletonAwake() {
    if (!Object().Parent())
        engine::Engine::Current().DontDestroyOnLoad(&Object());
    // Subscribed at once (not when it first updates), so a change in the very frame the
    // controller was made on-demand is not missed.
    subscriptions_ += Listen(NoAdState::OnValueChanged(), [this](bool) { AdjustAll(); });
    subscriptions_ += Listen(AdCallBacks::Banner::OnShown(), [this] { AdjustAll(); });
}

void NoAdSafeAreaController::Start() {
    if (IsInstance())
        AdjustAll();
}

void NoAdSafeAreaController::OnDestroy() {
    subscriptions_.Clear();
}

void NoAdSafeAreaController::SetScreenSize(engine::Vec2 size) {
    if (size.x <= 0 || size.y <= 0) {
        ED::LogError("NoAdSafeAreaController: ignored a screen size that is not positive");
        return;
    }
    screenSize_ = size;
    AdjustAll();
}

void NoAdSafeAreaController::AddSafeArea(ISafeAreaInset& safeArea) {
    safeArea.SetAdjustForBanner(true);
    safeAreaList.push_back({engine::ObjectHandle(&safeArea.InsetObject()), &safeArea});
    // Has to be read before Adjust, which overwrites the padding.
    paddingList.push_back(safeArea.PadBottom());
    Adjust(safeArea);
}

void NoAdSafeAreaController::Adjust(ISafeAreaInset& safeArea) {
    Adjust(safeArea, !NoAdState::IsNoAd());
}

void NoAdSafeAreaController::Adjust(ISafeAreaInset& safeArea, bool hasBanner) {
    safeArea.SetPadBottom(BannerInset(screenSize_, hasBanner));
    safeArea.ApplySafeArea();
}

void NoAdSafeAreaController::Prune() {
    // Runs backwards so that an erase does not shift entries still to be visited. Both lists lose
    // the same index, which keeps them parallel.
    for (std::size_t i = safeAreaList.size(); i-- > 0;) {
        if (safeAreaList[i].object.Get())
            continue;
        safeAreaList.erase(safeAreaList.begin() + static_cast<std::ptrdiff_t>(i));
        paddingList.erase(paddingList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void NoAdSafeAreaController::AdjustAll() {
    // A safe area whose screen went away is forgotten rather than written through.
    Prune();
    const bool hasBanner = !NoAdState::IsNoAd();
    for (Entry& e : safeAreaList)
        Adjust(*e.safeArea, hasBanner);
}

}  // namespace qb
