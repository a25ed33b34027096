#pragma once

namespace engine {

// Object layers (0 to 31); raycasts can be filtered by them. The engine names the two it uses
// itself; a game numbers its own.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int UI = 5;

constexpr unsigned Mask(int layer) {
    return 1u << layer;
}
inline constexpr unsigned Everything = ~0u;
}  // namespace Layers

}  // namespace engine
