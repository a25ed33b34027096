/*
 * Spawns particles with random settings, moves them each update and draws them until their
 * lifetime runs out. OnEnable only sets pendingPlay_; the next Update simulates the live particles
 * first and emits afterwards, so a fresh burst is not aged by the update that creates it. The
 * particles live in particles_, which Emit fills up to maxParticles, Simulate prunes and OnDisable
 * empties.
 */
#include "engine/fx/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/render/RenderContext.h"

namespace engine {

void ParticleBurst::Emit(int count) {
    Emit(count, Transform().ScreenRect().Center());
}

void ParticleBurst::Emit(int count, Vec2 screenPoint) {
    if (count <= 0)
        return;
    // maxParticles may be lowered below the live count, where the unsigned subtraction would wrap.
    // With 1990 alive of 2000, Emit(40) adds 10.
    const std::size_t room =
        maxParticles > particles_.size() ? maxParticles - particles_.size() : 0;
    const std::size_t n = std::min(static_cast<std::size_t>(count), room);
    particles_.reserve(particles_.size() + n);
    for (std::size_t i = 0; i < n; ++i)
        particles_.push_back(Spawn(screenPoint));
}

Particle ParticleBurst::Spawn(Vec2 origin) {
    // The draw order is fixed so that a seed always yields the same burst.
    Random& rng = Engine::Current().Rng();
    Particle p;
    p.position = origin;
    const float speed = rng.Range(speedMin, speedMax);
    // With angle -90 and spread 60 the direction falls between -120 and -60 degrees.
    const float degrees = angle + rng.Range(-spread * 0.5f, spread * 0.5f);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
    p.lifetime = rng.Range(lifetimeMin, lifetimeMax);
    p.size = rng.Range(sizeMin, sizeMax);
    const int colours = static_cast<int>(palette.size());
    // An empty palette takes no random number, so emptying it changes the values drawn after it
    // for the same seed.
    p.color =
        colours > 0 ? palette[static_cast<std::size_t>(rng.Range(0, colours))] : Color::White();
    const int shapeCount = static_cast<int>(shapes.size());
    p.shape = shapeCount > 0 ? shapes[static_cast<std::size_t>(rng.Range(0, shapeCount))]
                             : ParticleShape::Circle;
    p.spin = rng.Range(spinMin, spinMax);
    p.rotation = rng.Range(0.0f, 360.0f);
    return p;
}

float ParticleBurst::FadeAlpha(const Particle& p) const {
    const float t = p.LifeFraction();
    if (t <= fadeStart)
        return 1.0f;
    // Without this, a fadeStart of 1 would divide by zero below.
    if (fadeStart >= 1.0f)
        return 0.0f;
    // With fadeStart 0.6, a particle at 0.8 of its life has alpha 0.5.
    return std::clamp(1.0f - (t - fadeStart) / (1.0f - fadeStart), 0.0f, 1.0f);
}

void ParticleBurst::OnEnable() {
    pendingPlay_ = true;
}

void ParticleBurst::OnDisable() {
    // A hidden burst should not reappear half-played when its object comes back.
    particles_.clear();
    pendingPlay_ = false;
}

void ParticleBurst::Update() {
    Simulate(Engine::Current().Time().deltaTime);
    // Emission waits for the first update so that settings made after AddComponent apply.
    if (pendingPlay_) {
        pendingPlay_ = false;
        if (playOnEnable)
            Emit(emitCount);
    }
}

void ParticleBurst::Simulate(float dt) {
    if (dt <= 0.0f)
        return;
    // Held at zero so that a long step cannot reverse the motion: drag 4 over 0.5 s would
    // otherwise give -1.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.velocity.y += gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleBurst::OnRender(RenderContext& ctx) {
    for (const Particle& p : particles_) {
        const Color c = p.color.WithAlpha(p.color.a * FadeAlpha(p));
        if (c.a <= 0.0f)
            continue;
        if (p.shape == ParticleShape::Circle) {
            ctx.DrawCircle(p.position, p.size * 0.5f, c);
            continue;
        }
        const float w = p.size;
        const float h = p.size * confettiAspect;
        SpriteDraw draw;
        draw.dst = {p.position.x - w * 0.5f, p.position.y - h * 0.5f, w, h};
        draw.tint = c;
        draw.rotation = p.rotation;
        ctx.DrawSprite(draw);
    }
}

}  // namespace engine
