#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace platform {

// The banner the ad SDK stand-in draws across the bottom of the screen while it is shown
// (object `adBanner`): over the background colour the game chose, the game's own house ad
// (`adHouse`) from the first frame, and once an ad has loaded the ad itself (`adCreative`): a
// house ad for the merge mode, tagged "Ad" (`adBannerLabel`).
class AdBannerView : public engine::Component {
public:
    static constexpr const char* kObjectName = "adBanner";
    static constexpr int kSortOrder = 29000;  // above the game, below a full-screen ad
    // A phone banner is 320 x 50; drawn across the 1080-wide reference canvas.
    static constexpr float kHeight = 1080.0f / 320.0f * 50.0f;

    static AdBannerView* Create(engine::Engine& engine, engine::Color background, bool loaded);

    void SetBackground(engine::Color color);
    void SetLoaded(bool loaded);

private:
    void Build(engine::Color background, bool loaded);
    // One ad across the strip; `prefix` names its parts ("adHeadline", "houseHeadline").
    engine::GameObject* BuildCreative(const std::string& name, const std::string& prefix);
    engine::Image* background_ = nullptr;
    engine::GameObject* house_ = nullptr;
    engine::GameObject* creative_ = nullptr;
};

}  // namespace platform
