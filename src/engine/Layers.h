#pragma once

namespace engine {

// Object layers; raycasts can be filtered by them.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr int Drawable = 8;
inline constexpr int CorrectArea = 9;

constexpr unsigned Mask(int layer) {
    return 1u << layer;
}
inline constexpr unsigned Everything = ~0u;
}  // namespace Layers

}  // namespace engine
