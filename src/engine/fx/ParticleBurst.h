#pragma once

#include <cstddef>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/fx/Particle.h"
#include "engine/fx/ParticleShape.h"

namespace engine {

// A one-off spray of particles (celebration confetti, sparkles on a merge). Particles are
// simulated in reference-canvas pixels, so they stay where they were emitted even if the
// object moves; every random choice comes from the engine generator, so a seed replays a burst.
class ParticleBurst : public Component {
public:
    // Emission.
    float speedMin = 400.0f;  // pixels per second
    float speedMax = 900.0f;
    float angle = -90.0f;      // degrees; 0 points right, -90 up (y grows downwards)
    float spread = 360.0f;     // full cone width in degrees, centred on `angle`
    float gravity = 1800.0f;   // pixels per second squared, downwards
    float drag = 0.0f;         // fraction of velocity lost per second
    float lifetimeMin = 0.6f;  // seconds
    float lifetimeMax = 1.2f;
    float sizeMin = 12.0f;  // pixels
    float sizeMax = 24.0f;
    float spinMin = -720.0f;  // degrees per second, confetti only
    float spinMax = 720.0f;
    float confettiAspect = 0.5f;  // short side / long side of a confetti rectangle
    float fadeStart = 0.6f;       // fraction of life after which a particle fades to clear
    std::vector<Color> palette{Color::White()};
    std::vector<ParticleShape> shapes{ParticleShape::Circle};
    std::size_t maxParticles = 2000;  // further emissions are dropped beyond this

    // Emits `emitCount` particles on the first update after each enable.
    bool playOnEnable = false;
    int emitCount = 40;

    // Spawns at the centre of the object's rectangle on the canvas.
    void Emit(int count);
    // Spawns at a point on the reference canvas.
    void Emit(int count, Vec2 screenPoint);
    void Clear() { particles_.clear(); }

    std::size_t AliveCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Opacity multiplier of a particle at this point of its life.
    float FadeAlpha(const Particle& p) const;

    void OnRender(RenderContext& ctx) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Particle Spawn(Vec2 origin);
    void Simulate(float dt);

    std::vector<Particle> particles_;
    bool pendingPlay_ = false;
};

}  // namespace engine
