#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {
class LineRenderer;
}

namespace qb {

// What is left of a stroke once the finger lifts. The drawn line is held here until the stroke
// is judged: a miss shakes sideways and fades out in a warning tint, so the player sees the
// stroke was read and refused; an accepted stroke stays in the player's ink and fades slowly
// over the finished piece. It only draws: the next stroke can start at any moment.
class StrokeEcho : public engine::Component {
public:
    enum class State { Idle, Held, Missing, Accepting };

    static constexpr float kMissSeconds = 0.45f;
    static constexpr float kAcceptSeconds = 0.8f;
    // An accepted line first stays as drawn while the finished piece appears under it, then
    // melts away into it for the rest of kAcceptSeconds.
    static constexpr float kAcceptHoldSeconds = 0.3f;
    static constexpr float kShakePixels = 14.0f;
    static constexpr float kShakesPerSecond = 9.0f;
    static constexpr engine::Color kWarning = engine::Color::Hex(0xE5533D);

    engine::LineRenderer* _line = nullptr;  // on this object; the echo draws through it

    // Takes over the points, width and colour of the stroke just drawn.
    void Hold(const engine::LineRenderer& stroke);
    void Miss();
    void Accept();

    State CurrentState() const { return state_; }
    // The colour drawn now, and how far the line sits off its place.
    engine::Color CurrentColour() const;
    // The share of the ink's opacity an accepted line shows `seconds` after it was accepted.
    static float AcceptedOpacity(float seconds);
    float CurrentOffset() const { return offset_; }

protected:
    void Update() override;

private:
    void Finish();
    void Show(engine::Color colour, float offset);

    State state_ = State::Idle;
    float elapsed_ = 0;
    float offset_ = 0;
    engine::Color ink_ = engine::Color::Black();
    engine::Vec2 home_{0, 0};
};

}  // namespace qb
