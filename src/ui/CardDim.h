#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace qb {

// The dim of a popup drawn as four bands around its card instead of one full-screen fill: the
// opaque card hides most of a full-screen blend, which the software renderer pays for pixel by
// pixel. The bands follow the card's rectangle every frame, so a card that pops in, scales or
// slides away leaves the rest of the screen dimmed all the while. They overlap the card by its
// corner radius, so its rounded corners stay dimmed.
class CardDim : public engine::Component {
public:
    engine::GameObject* card = nullptr;
    float radius = 0;  // the card's corner radius at its own size
    engine::Image* top = nullptr;
    engine::Image* bottom = nullptr;
    engine::Image* left = nullptr;
    engine::Image* right = nullptr;

    // Lays the bands around the card as it stands now.
    void Fit();
    // One band over the whole holder, the others empty.
    void CoverAll();

protected:
    // On the frame it opens the card may still be set up by its opening animation, so the
    // whole screen is dimmed once; from then on the bands follow the card.
    void OnEnable() override { CoverAll(); }
    void Update() override { Fit(); }
};

}  // namespace qb
