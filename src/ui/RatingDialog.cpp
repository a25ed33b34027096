/*
 * Builds a rating card on its own canvas and reports how it ended through one callback. Star taps
 * go through ChooseStars, which keeps the choice, repaints the row and wakes the submit pill.
 * Submit, NotNow and OnDestroy all lead to Close, where done_ lets just the first one through. The
 * destruction that Close asks for therefore does not report a second time.
 */
#include "ui/RatingDialog.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/CardParts.h"

namespace qb {
namespace {

using engine::Color;
using engine::Vec2;

constexpr const char* kStarOn = "sprites/ui/star";
constexpr const char* kStarOff = "sprites/ui/star_empty";
constexpr Color kAsleepFace = Color::Hex(0xE3D3BE);
constexpr Color kAsleepLip = Color::Hex(0xCDB89D);
constexpr Vec2 kCardSize{860, 880};
constexpr float kStarSize = 128;
// Measured from centre to centre: with stars 128 wide, 144 leaves 16 between neighbours.
constexpr float kStarGap = 144;
// Places are centres from the card's top.
constexpr float kTitleY = 130;
constexpr float kPromptY = 265;
constexpr float kStarsY = 440;
constexpr float kSubmitY = 615;
constexpr float kNotNowY = 760;

}  // namespace

// The component lives on the canvas object, which Close destroys, so the returned pointer must not
// be used once the dialog has closed.
RatingDialog* RatingDialog::Open(engine::Engine& engine, ClosedHandler closed) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, kObjectName, kSortOrder);
    engine.DontDestroyOnLoad(&canvas->Object());
    auto* dialog = canvas->Object().AddComponent<RatingDialog>();
    dialog->closed_ = std::move(closed);
    dialog->Build();
    return dialog;
}

void RatingDialog::Build() {
    engine::GameObject* holder = card::DimmedHolder(&Object(), "ratingDim");
    engine::GameObject* body = card::Card(holder, kCardSize);

    engine::Image* title =
        card::Shape(body, "ratingTitle", Color::Clear(), {0.5f, 0.0f}, {0, kTitleY}, {700, 110}, 0);
    card::KeyedLabel(&title->Object(), "Label", "rating_game_name", 76, card::kInk);
    engine::Image* prompt = card::Shape(body, "ratingPrompt", Color::Clear(), {0.5f, 0.0f},
                                        {0, kPromptY}, {720, 130}, 0);
    engine::Text* words =
        card::KeyedLabel(&prompt->Object(), "Label", "rating_prompt", 44, card::kSoftInk, false);
    words->wrap = true;

    for (int i = 0; i < kMaxStars; ++i) {
        const int stars = i + 1;
        // Centres the row around x = 0: with five stars, i - 2 runs from -2 to 2, giving -288,
        // -144, 0, 144 and 288.
        const float x = (static_cast<float>(i) - (kMaxStars - 1) / 2.0f) * kStarGap;
        engine::Image* star =
            engine::UiFactory::CreateImage(body, "ratingStar" + std::to_string(stars),
                                           Color::White(), kStarOff, {kStarSize, kStarSize});
        star->Object().Transform().Place({0.5f, 0.0f}, {x, kStarsY}, {kStarSize, kStarSize});
        star->preserveAspect = true;
        auto* button = star->Object().AddComponent<engine::Button>();
        button->targetGraphic = star;
        // The listener keeps its own copy of stars, because the loop's local is gone by the time
        // of a tap.
        button->onClick.AddListener([this, stars] { ChooseStars(stars); });
        starImages_.push_back(star);
    }

    submit_ = card::Pill(body, "ratingSubmitButton", {0.5f, 0.0f}, {0, kSubmitY}, {420, 130},
                         card::kGreen, card::kGreenLip);
    card::KeyedLabel(submit_->Object().Find("face"), "Label", "rating_submit", 54, Color::White())
        ->Object()
        .Transform()
        .Stretch(30, 0, 30, 0);
    // Asleep until the first star: a flat, pale pill rather than a dimmed green one.
    submit_->interactable = false;
    submit_->disabledColor = Color::White();
    // ShowSubmitAwake recolours these two parts and skips a null one, so they are fetched before
    // its first call.
    submitFace_ = submit_->Object().Find("face")->GetComponent<engine::Image>();
    submitLip_ = submit_->Object().Find("shadow")->GetComponent<engine::Image>();
    ShowSubmitAwake(false);
    submit_->onClick.AddListener([this] { Submit(); });

    engine::Button* notNow = card::TextLink(body, "ratingNotNowButton", "rating_not_now", kNotNowY);
    notNow->onClick.AddListener([this] { NotNow(); });
}

void RatingDialog::ChooseStars(int stars) {
    if (done_)
        return;
    if (stars < 1 || stars > kMaxStars) {
        engine::Log::Error("rating dialog: " + std::to_string(stars) +
                           " stars is not a rating (1 to 5); the choice stays");
        return;
    }
    stars_ = stars;
    ShowStars();
    if (submit_)
        submit_->interactable = true;
    ShowSubmitAwake(true);
}

void RatingDialog::ShowSubmitAwake(bool awake) {
    if (submitFace_)
        submitFace_->color = awake ? card::kGreen : kAsleepFace;
    if (submitLip_)
        submitLip_->color = awake ? card::kGreenLip : kAsleepLip;
}

void RatingDialog::ShowStars() {
    // Repaints the whole row, so a lower choice also puts stars out: going from 4 to 2, indices 0
    // and 1 stay lit while 2 and 3 turn empty.
    for (std::size_t i = 0; i < starImages_.size(); ++i)
        starImages_[i]->sprite = static_cast<int>(i) < stars_ ? kStarOn : kStarOff;
}

void RatingDialog::Submit() {
    if (stars_ > 0)
        Close(stars_, true);
}

void RatingDialog::NotNow() {
    Close(0, false);
}

void RatingDialog::Close(int stars, bool submitted) {
    if (done_)
        return;
    // Set before the destruction and the handler, so a second Close reached from either of them
    // returns at the check above.
    done_ = true;
    // When OnDestroy led here the object may already be marked destroyed, and it is not destroyed
    // twice.
    if (!Object().IsDestroyed())
        engine::Engine::Current().Destroy(&Object());
    // Moving the handler into a local keeps its captures alive through the call, even if the
    // handler causes this dialog to go away. An empty handler is skipped.
    if (ClosedHandler closed = std::move(closed_))
        closed(stars, submitted);
}

void RatingDialog::OnDestroy() {
    Close(0, false);
}

}  // namespace qb
