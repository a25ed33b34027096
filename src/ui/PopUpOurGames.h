#pragma once

#include <memory>
#include <string>

#include "core/PopUpBase.h"
#include "engine/ui/VideoClip.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace platform {
class UrlOpener;
}

namespace qb {

class AnimatedProgressbar;
class OurGamesVideoClip;
class UrlLink;

// The "more games" popup (key OUR_GAMES): a card with the promoted app's looping clip, its
// name, a striped bar that runs full while the card is open, a button to the app's store page
// and a close button. A tap on the clip opens the store page too.
class PopUpOurGames : public PopUpBase {
public:
    static constexpr const char* kPopUpKey = "OUR_GAMES";

    // Builds the popup under `parent` (a canvas or a stretched holder), closed. `clip` may be
    // empty: the card then shows its backdrop where the clip would play.
    static PopUpOurGames* Create(engine::GameObject* parent,
                                 std::shared_ptr<const engine::VideoClip> clip,
                                 platform::UrlOpener* opener);

    std::string Key() const override { return kPopUpKey; }
    // Opens with the bar emptied, so it runs full again each time the card is shown.
    void Open(std::function<void()> callback = {}) override;

    OurGamesVideoClip* Clip() const { return clip_; }
    AnimatedProgressbar* Bar() const { return bar_; }
    UrlLink* StoreLink() const { return storeLink_; }
    engine::Button* CloseButton() const { return closeButton_; }

private:
    OurGamesVideoClip* clip_ = nullptr;
    AnimatedProgressbar* bar_ = nullptr;
    UrlLink* storeLink_ = nullptr;
    engine::Button* closeButton_ = nullptr;
};

}  // namespace qb
