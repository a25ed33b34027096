/*
 * Puts a full-screen house ad over the game, counts it down frame by frame and reports once how it
 * ended. Create builds the object tree, and from then on Update lowers remaining_ and redraws the
 * ring and texts from it. The timeout, the close button and destruction from outside all meet in
 * End, where ended_ lets only the first of them through to the handler.
 */
#include "platform/AdPlaceholder.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "platform/HouseAdLook.h"
#include "platform/HouseAdTexts.h"

namespace platform {
namespace {
namespace look = HouseAdLook;
using engine::Vec2;
constexpr Vec2 kCardSize{900, 1320};
constexpr float kRing = 150;  // the countdown ring's diameter
}  // namespace

AdPlaceholder* AdPlaceholder::Create(engine::Engine& engine, bool rewarded, float seconds,
                                     EndHandler onEnd) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, kObjectName, kSortOrder);
    // Without this a scene load during the ad would destroy it, and OnDestroy would report it as
    // not watched.
    engine.DontDestroyOnLoad(&canvas->Object());
    auto* placeholder =
        canvas->Object().AddComponent<AdPlaceholder>(rewarded, seconds, std::move(onEnd));
    // Build needs Object(), so it runs once the component is attached, not in the constructor.
    placeholder->Build();
    return placeholder;
}

AdPlaceholder::AdPlaceholder(bool rewarded, float seconds, EndHandler onEnd)
    : rewarded_(rewarded), remaining_(seconds), onEnd_(std::move(onEnd)) {}

void AdPlaceholder::Build() {
    engine::GameObject& root = Object();
    // The backdrop is a raycast target over the whole canvas: nothing of the game below can be
    // pressed while the ad is up.
    auto* backdrop = root.AddComponent<engine::Image>();
    backdrop->color = look::kPaper;

    look::Rounded(&root, "adCardShadow", look::kEdge, {0.5f, 0.5f}, {0, 14}, kCardSize, 56);
    engine::Image* card =
        look::Rounded(&root, "adCard", look::kCream, {0.5f, 0.5f}, {0, 0}, kCardSize, 56);
    engine::GameObject* c = &card->Object();
    const HouseAdTexts& words = HouseAdTexts::Current();
    look::Tag(c, "adTitle", words.fullTag, 30, {0.5f, 0}, {0, 70}, {290, 52})->font = words.font;

    engine::Image* art =
        look::Rounded(c, "adArt", look::kMint, {0.5f, 0}, {0, 420}, {760, 560}, 48);
    engine::Image* castle = engine::UiFactory::CreateImage(
        &art->Object(), "adPicture", engine::Color::White(), look::kArt, {460, 460});
    castle->preserveAspect = true;
    castle->raycastTarget = false;

    look::Label(c, "adHeadline", words.title, 76, look::kInk, {0.5f, 0}, {0, 790}, {800, 100}, true)
        ->font = words.font;
    look::Label(c, "adLine", words.line, 38, look::kSoftInk, {0.5f, 0}, {0, 880}, {760, 110})
        ->font = words.font;
    BuildCountdown(c);

    engine::Button* close =
        engine::UiFactory::CreateButton(&root, "adCloseButton", "\u00D7", {110, 110}, look::kCream);
    close->Object().Transform().Place({1.0f, 0.0f}, {-110, 110}, {110, 110});
    // Half of 110, which turns the square button into a circle.
    if (auto* face = close->Object().GetComponent<engine::Image>())
        face->cornerRadius = 55;
    if (engine::GameObject* label = close->Object().FindDeep("Label"))
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->fontSize = 72;
            text->color = look::kInk;
        }
    close->onClick.AddListener([this] { End(false); });
}

void AdPlaceholder::BuildCountdown(engine::GameObject* card) {
    // A ring that empties as the seconds run out, the seconds in it, and what they lead to.
    engine::Image* track = engine::UiFactory::CreateImage(card, "adRingTrack", look::kTag,
                                                          look::kDisc, {kRing, kRing});
    track->Object().Transform().Place({0.5f, 1}, {0, -190}, {kRing, kRing});
    track->raycastTarget = false;
    ring_ = engine::UiFactory::CreateImage(&track->Object(), "adRing", look::kGreen, look::kDisc,
                                           {kRing, kRing});
    ring_->fillMethod = engine::FillMethod::Radial360;
    ring_->raycastTarget = false;
    // A disc in the card's own colour, 150 - 32 = 118 across, covers the middle of the track and
    // the ring and leaves a band 16 wide.
    engine::Image* hole = engine::UiFactory::CreateImage(
        &track->Object(), "adRingHole", look::kCream, look::kDisc, {kRing - 32, kRing - 32});
    hole->raycastTarget = false;
    seconds_ = engine::UiFactory::CreateText(&hole->Object(), "adSeconds", "", 56, look::kInk);
    seconds_->bold = true;
    countdown_ = look::Label(card, "adCountdown", CountdownText(), 34, look::kSoftInk, {0.5f, 1},
                             {0, -70}, {700, 60});
    countdown_->font = HouseAdTexts::Current().font;
    // Has to be set before the first ShowCountdown, which divides by it. A zero or negative
    // duration gives 0 and an empty ring.
    total_ = remaining_ > 0 ? remaining_ : 0;
    ShowCountdown();
}

void AdPlaceholder::ShowCountdown() {
    // Rounded up, so 2.1 seconds left reads 3 and 0 appears only when the time is gone.
    const int seconds = static_cast<int>(std::ceil(remaining_ > 0 ? remaining_ : 0));
    if (countdown_)
        countdown_->text = CountdownText();
    if (seconds_)
        seconds_->text = std::to_string(seconds);
    if (ring_)
        ring_->fillAmount = total_ > 0 ? std::clamp(remaining_ / total_, 0.0f, 1.0f) : 0.0f;
}

std::string AdPlaceholder::CountdownText() const {
    const int seconds = static_cast<int>(std::ceil(remaining_ > 0 ? remaining_ : 0));
    const HouseAdTexts& words = HouseAdTexts::Current();
    return HouseAdTexts::Countdown(rewarded_ ? words.rewardIn : words.closesIn, seconds);
}

void AdPlaceholder::Update() {
    if (ended_)
        return;
    // The last step may overshoot, from 0.01 to -0.006 say; the display clamps that to 0 and
    // End(true) follows in the same frame.
    remaining_ -= Object().GetEngine().Time().deltaTime;
    ShowCountdown();
    if (remaining_ <= 0)
        End(true);
}

void AdPlaceholder::End(bool watchedToEnd) {
    if (ended_)
        return;
    // Set before the teardown because destroying the object leads to OnDestroy and so to
    // End(false), which must not report a second result.
    ended_ = true;
    if (!Object().IsDestroyed()) {
        // Hidden at once, so the same frame no longer shows or hits it; freed at the frame's end.
        Object().SetActive(false);
        Object().GetEngine().Destroy(&Object());
    }
    // Moved to a local, the handler stays alive while it runs, whatever it does to this object,
    // and its captures are released afterwards. An empty handler is skipped.
    if (auto onEnd = std::move(onEnd_))
        onEnd(watchedToEnd);
}

// After a normal end this call returns at once; otherwise it is the one report the handler gets,
// and the ad counts as not watched.
void AdPlaceholder::OnDestroy() {
    End(false);
}

}  // namespace platform
