/*
 * Plays the end of a stroke on a line of its own. Hold copies the stroke, Miss or Accept starts a
 * timed animation, Update advances it and Finish returns to Idle. Miss and Accept do nothing
 * unless a stroke with points was held first.
 */
#include "drawing/StrokeEcho.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/fx/LineRenderer.h"

namespace qb {

void StrokeEcho::Hold(const engine::LineRenderer& stroke) {
    if (!_line)
        return;
    // Home is read only while Idle, when the object is in its place. Reading it during a shake
    // would keep the shaken position, and the line would drift from stroke to stroke.
    if (state_ == State::Idle)
        home_ = Transform().anchoredPosition;
    _line->SetPoints(stroke.points);
    _line->width = stroke.width;
    ink_ = stroke.color;
    state_ = stroke.points.empty() ? State::Idle : State::Held;
    elapsed_ = 0;
    Show(ink_, 0);
}

void StrokeEcho::Miss() {
    if (state_ == State::Idle)
        return;
    state_ = State::Missing;
    elapsed_ = 0;
}

void StrokeEcho::Accept() {
    if (state_ == State::Idle)
        return;
    state_ = State::Accepting;
    elapsed_ = 0;
}

engine::Color StrokeEcho::CurrentColour() const {
    return _line ? _line->color : engine::Color::Clear();
}

void StrokeEcho::Update() {
    if (state_ != State::Missing && state_ != State::Accepting)
        return;
    elapsed_ += Object().GetEngine().Time().deltaTime;
    if (state_ == State::Missing) {
        // At 0.09 s t is 0.2 and the tint is fully the warning colour. At 0.225 s t is 0.5, so the
        // opacity factor is 0.75 and the shake stays within 7 pixels.
        const float t = std::clamp(elapsed_ / kMissSeconds, 0.0f, 1.0f);
        // Tinted within the first fifth, then fading while the shake dies down.
        const engine::Color tint = engine::Color::Lerp(ink_, kWarning, std::min(1.0f, t * 5));
        const float shake = std::sin(elapsed_ * kShakesPerSecond * 2 * std::numbers::pi_v<float>) *
                            kShakePixels * (1 - t);
        Show(tint.WithAlpha(tint.a * (1 - t * t)), shake);
        if (t >= 1)
            Finish();
        return;
    }
    Show(ink_.WithAlpha(ink_.a * AcceptedOpacity(elapsed_)), 0);
    if (elapsed_ >= kAcceptSeconds)
        Finish();
}

float StrokeEcho::AcceptedOpacity(float seconds) {
    if (seconds <= kAcceptHoldSeconds)
        return 1.0f;
    // At 0.55 s t is 0.5 and the opacity is one half.
    const float t = std::clamp(
        (seconds - kAcceptHoldSeconds) / (kAcceptSeconds - kAcceptHoldSeconds), 0.0f, 1.0f);
    // Smooth at both ends: no jump when the fade starts, no snap when the line goes.
    return 1.0f - t * t * (3 - 2 * t);
}

void StrokeEcho::Finish() {
    state_ = State::Idle;
    if (_line)
        _line->Clear();
    // Puts the object back home, where the next Hold reads its position.
    Show(ink_, 0);
}

void StrokeEcho::Show(engine::Color colour, float offset) {
    offset_ = offset;
    if (_line)
        _line->color = colour;
    Transform().anchoredPosition = {home_.x + offset, home_.y};
}

}  // namespace qb
