#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class LayoutGroup;
}  // namespace engine

namespace qb {

// Pads a horizontal strip so its first and last items can stand in the middle of the view.
class DynamicPadding : public engine::Component {
public:
    engine::GameObject* viewport = nullptr;
    float itemWidth = 220.0f;
    engine::LayoutGroup* layoutGroup = nullptr;

    void ChangePadding(float width);
};

}  // namespace qb
