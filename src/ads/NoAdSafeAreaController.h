#pragma once

#include <vector>

#include "core/SingletonComponent.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"
#include "engine/observable/SubscriptionBag.h"
#include "ui/ISafeAreaInset.h"

namespace qb {

// Makes room for the bottom banner in every registered safe area while there is no no-ads
// right: the bottom inset is the banner's height on this screen, 0 with the right.
class NoAdSafeAreaController : public SingletonComponent<NoAdSafeAreaController> {
public:
    static constexpr float BANNER_SIZE_PHONE = 50.0f;
    static constexpr float BANNER_SIZE_TABLET = 90.0f;
    static constexpr const char* kObjectName = "NoAdSafeAreaController";

    // The live controller; created on first use as an object of that name.
    static NoAdSafeAreaController* Instance();

    // The banner's height on a screen: width / 728 x 90 on a tablet (longer side / shorter at
    // most 1.6), width / 320 x 50 otherwise; 0 without a banner.
    static float BannerInset(engine::Vec2 screenSize, bool hasBanner);

    void AddSafeArea(ISafeAreaInset& safeArea);
    void Adjust(ISafeAreaInset& safeArea);
    void Adjust(ISafeAreaInset& safeArea, bool hasBanner);
    void AdjustAll();

    // The device screen in pixels (portrait 1080 x 1920 unless told otherwise).
    void SetScreenSize(engine::Vec2 size);
    engine::Vec2 ScreenSize() const { return screenSize_; }
    std::size_t SafeAreaCount() const { return safeAreaList.size(); }

protected:
    void SingletonAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Entry {
        engine::ObjectHandle object;
        ISafeAreaInset* safeArea;
    };
    void Prune();

    std::vector<Entry> safeAreaList;
    // Each safe area's bottom inset when it registered; kept for reference, not read.
    std::vector<float> paddingList;
    engine::Vec2 screenSize_{1080.0f, 1920.0f};
    engine::SubscriptionBag subscriptions_;
};

}  // namespace qb
