#include "platform/AdPlaceholder.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace platform {
namespace {
constexpr engine::Color kBackdrop = engine::Color::Hex(0x15171C);
constexpr engine::Color kCard = engine::Color::Hex(0xF4F1EA);
constexpr engine::Color kInk = engine::Color::Hex(0x2B2D33);
constexpr engine::Color kAccent = engine::Color::Hex(0x6C8EBF);
}  // namespace

AdPlaceholder* AdPlaceholder::Create(engine::Engine& engine, bool rewarded, float seconds,
                                     EndHandler onEnd) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, kObjectName, kSortOrder);
    engine.DontDestroyOnLoad(&canvas->Object());
    auto* placeholder =
        canvas->Object().AddComponent<AdPlaceholder>(rewarded, seconds, std::move(onEnd));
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
    backdrop->color = kBackdrop;

    engine::Image* card = engine::UiFactory::CreateImage(&root, "adCard", kCard, {}, {900, 1300});
    card->cornerRadius = 36.0f;
    engine::Text* title =
        engine::UiFactory::CreateText(&card->Object(), "adTitle", "Advertisement", 84.0f, kInk);
    title->bold = true;
    title->Object().Transform().Place({0.5f, 0.3f}, {0, 0}, {800, 140});

    engine::Image* stripe =
        engine::UiFactory::CreateImage(&card->Object(), "adStripe", kAccent, {}, {700, 12});
    stripe->Object().Transform().Place({0.5f, 0.4f}, {0, 0}, {700, 12});

    countdown_ =
        engine::UiFactory::CreateText(&card->Object(), "adCountdown", CountdownText(), 56.0f, kInk);
    countdown_->Object().Transform().Place({0.5f, 0.55f}, {0, 0}, {800, 100});

    engine::Button* close =
        engine::UiFactory::CreateButton(&root, "adCloseButton", "X", {120, 120}, kCard);
    close->Object().Transform().Place({1.0f, 0.0f}, {-100, 100}, {120, 120});
    close->onClick.AddListener([this] { End(false); });
}

std::string AdPlaceholder::CountdownText() const {
    const int seconds = static_cast<int>(std::ceil(remaining_ > 0 ? remaining_ : 0));
    return std::string(rewarded_ ? "Reward in " : "Closes in ") + std::to_string(seconds) + " s";
}

void AdPlaceholder::Update() {
    if (ended_)
        return;
    remaining_ -= Object().GetEngine().Time().deltaTime;
    if (countdown_)
        countdown_->text = CountdownText();
    if (remaining_ <= 0)
        End(true);
}

void AdPlaceholder::End(bool watchedToEnd) {
    if (ended_)
        return;
    ended_ = true;
    if (!Object().IsDestroyed()) {
        // Hidden at once, so the same frame no longer shows or hits it; freed at the frame's end.
        Object().SetActive(false);
        Object().GetEngine().Destroy(&Object());
    }
    if (auto onEnd = std::move(onEnd_))
        onEnd(watchedToEnd);
}

void AdPlaceholder::OnDestroy() {
    End(false);
}

}  // namespace platform
