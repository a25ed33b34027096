#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace platform {

// The full-screen placeholder the ad SDK stand-in draws while an interstitial or rewarded ad
// is up: a backdrop that catches every press, a house ad card tagged "Advertisement" with a
// countdown ring, and a close control (`adCloseButton`). When the countdown runs out the ad ends by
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
    void BuildCountdown(engine::GameObject* card);
    void ShowCountdown();
    std::string CountdownText() const;

    bool rewarded_;
    float remaining_;
    EndHandler onEnd_;
    engine::Text* countdown_ = nullptr;
    engine::Text* seconds_ = nullptr;
    engine::Image* ring_ = nullptr;
    float total_ = 0;
    bool ended_ = false;
};

}  // namespace platform
