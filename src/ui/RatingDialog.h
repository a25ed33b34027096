#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class Engine;
class Image;
}  // namespace engine

namespace qb {

// The store's rating dialog as the review stand-in shows it, drawn as one of the game's cards: the
// game's name, a line of prompt, five stars to tap, a submit pill that wakes once a star is
// chosen, and a quiet "Not now". It closes itself once, reporting the stars sent or a dismissal.
class RatingDialog : public engine::Component {
public:
    static constexpr const char* kObjectName = "ratingDialog";
    static constexpr int kSortOrder = 29000;  // above every screen and popup, under an ad
    static constexpr int kMaxStars = 5;

    // `closed(stars, submitted)` runs once; a dismissal reports 0 stars, not submitted.
    using ClosedHandler = std::function<void(int stars, bool submitted)>;

    // Builds the dialog as a root that survives scene loads, like the system's own.
    static RatingDialog* Open(engine::Engine& engine, ClosedHandler closed);

    // 1 to 5 lights that many stars; anything else is logged and changes nothing.
    void ChooseStars(int stars);
    // Sends the chosen stars; without a choice it does nothing (the pill is asleep too).
    void Submit();
    void NotNow();
    int Stars() const { return stars_; }

protected:
    // Taken down from outside (the engine shutting down): the flow still ends, as a dismissal.
    void OnDestroy() override;

private:
    void Build();
    void ShowStars();
    void ShowSubmitAwake(bool awake);
    void Close(int stars, bool submitted);

    ClosedHandler closed_;
    int stars_ = 0;
    bool done_ = false;
    std::vector<engine::Image*> starImages_;
    engine::Button* submit_ = nullptr;
    engine::Image* submitFace_ = nullptr;
    engine::Image* submitLip_ = nullptr;
};

}  // namespace qb
