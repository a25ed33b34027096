#pragma once

namespace engine {

// How a particle is drawn: a round dot, or a spinning paper rectangle.
enum class ParticleShape { Circle, Confetti };

}  // namespace engine
