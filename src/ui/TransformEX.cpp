/*
 * Moves an object and its descendants to another layer, given by number or by name. The name
 * overload looks the number up in a fixed table and hands it to the number overload, which holds
 * the null and range checks, so both ways in are guarded alike. Bad input is logged and leaves the
 * layers as they were.
 */
#include "ui/TransformEX.h"

#include <array>
#include <string>
#include <utility>

#include "core/GameLayers.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"

namespace qb {
namespace {

// The engine's layers and the built-in ones the game names too.
constexpr std::array<std::pair<std::string_view, int>, 7> kLayerNames{{
    {"Default", engine::Layers::Default},
    {"TransparentFX", 1},
    {"Ignore Raycast", 2},
    {"Water", 4},
    {"UI", engine::Layers::UI},
    {"Drawable", GameLayers::Drawable},
    {"CorrectArea", GameLayers::CorrectArea},
}};

// Layers are bits of a raycast mask.
constexpr int kLayerCount = 32;

}  // namespace

std::optional<int> TransformEX::LayerFromName(std::string_view layerName) {
    // The match is exact and case-sensitive: "UI" is found, "ui" is not.
    for (const auto& [name, layer] : kLayerNames)
        if (name == layerName)
            return layer;
    return std::nullopt;
}

void TransformEX::ChangeLayerRecursively(engine::GameObject* transform, int layer) {
    if (!transform) {
        engine::Log::Error("TransformEX: no object to change the layer of");
        return;
    }
    if (layer < 0 || layer >= kLayerCount) {
        engine::Log::Error("TransformEX: layer " + std::to_string(layer) +
                           " is outside 0..31; the layer of '" + transform->Name() +
                           "' is left alone");
        return;
    }
    transform->SetLayerRecursive(layer);
}

void TransformEX::ChangeLayerRecursively(engine::GameObject* transform,
                                         std::string_view layerName) {
    // The name is resolved before the object is checked, so a null object with an unknown name
    // logs only the name.
    const std::optional<int> layer = LayerFromName(layerName);
    if (!layer) {
        engine::Log::Error("TransformEX: no layer named '" + std::string(layerName) + "'");
        return;
    }
    ChangeLayerRecursively(transform, *layer);
}

}  // namespace qb
