#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace platform {

// The full-screen placeholder the ad SDK stand-in draws while an interstitial or rewarded ad
// is up: a dark backdrop that catches every press, a flat "Advertisement" card with a
// countdown, and a close control (`adCloseButton`). When the countdown runs out the ad ends by
// itself as watched; the close control ends it at once, before it was watched to the end.
class AdPlaceholder : public engine::Component {
public:
    static constexpr const char* kObjectName = "adPlaceholder";
    static constexpr int kSortOrder = 30000;  // above every screen, popup and the banner

    // `onEnd(watchedToEnd)` runs once, on the main thread.
    using EndHandler = std::function<void(bool watchedToEnd)>;

    // Builds the placeholder as a root that survives scene loads.
    static AdPlaceholder* Create(engine::Engine& engine, bool rewarded, float seconds,
                                 EndHandler onEnd);

    AdPlaceholder(bool rewarded, float seconds, EndHandler onEnd);

    // Ends the ad now; `watchedToEnd` tells whether it counts as watched.
    void End(bool watchedToEnd);
    float RemainingSeconds() const { return remaining_; }

protected:
    void Update() override;
    // Taken down from outside (a scene tool, the engine shutting down): the ad still ends, so
    // the SDK reports it hidden and the game is not left in the background.
    void OnDestroy() override;

private:
    void Build();
    std::string CountdownText() const;

    bool rewarded_;
    float remaining_;
    EndHandler onEnd_;
    engine::Text* countdown_ = nullptr;
    bool ended_ = false;
};

}  // namespace platform
