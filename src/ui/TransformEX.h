#pragma once

#include <optional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace qb {

// Layer changes for a whole subtree, so a moved piece is drawn and hit-tested with its new
// surroundings all the way down.
class TransformEX {
public:
    // Sets the layer of `transform` and every descendant.
    static void ChangeLayerRecursively(engine::GameObject* transform, int layer);
    // By name ("Default", "UI", "Drawable", "CorrectArea", ...); an unknown name is logged and
    // changes nothing.
    static void ChangeLayerRecursively(engine::GameObject* transform, std::string_view layerName);

    // The layer a name stands for; nullopt for an unknown name.
    static std::optional<int> LayerFromName(std::string_view layerName);
};

}  // namespace qb
