#pragma once

#include "engine/Color.h"
#include "engine/Vec2.h"
#include "engine/fx/ParticleShape.h"

namespace engine {

// One live particle of a burst, in reference-canvas pixels and seconds.
struct Particle {
    Vec2 position;
    Vec2 velocity;     // pixels per second
    float age = 0.0f;  // seconds since emission
    float lifetime = 1.0f;
    float size = 10.0f;     // diameter of a circle, long side of confetti
    float rotation = 0.0f;  // degrees clockwise (confetti)
    float spin = 0.0f;      // degrees per second (confetti)
    Color color = Color::White();
    ParticleShape shape = ParticleShape::Circle;

    float LifeFraction() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

}  // namespace engine
