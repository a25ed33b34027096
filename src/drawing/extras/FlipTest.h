#pragma once

#include "engine/Component.h"

namespace engine {
class Image;
}

namespace qb {

// The simpler flip: an image that shows, then closes like a card turning edge-on, driven by
// a flip value running from 1 down to -1 at `flipSpeed` per second.
class FlipTest : public engine::Component {
public:
    // Empty: the image on the same object.
    engine::Image* _image = nullptr;
    float flipSpeed = 2.0f;

    void Flip();
    float FlipValue() const { return flip_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    float flip_ = -1.0f;
    float baseScaleX_ = 1.0f;
};

}  // namespace qb
