/*
 * Plays a one-shot flip by narrowing and widening an image. Flip() restarts the value at 1,
 * Update() runs it down with elapsed time, and Apply() turns it into a width, hiding the image at
 * -1.
 */
#include "drawing/extras/FlipTest.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace qb {

void FlipTest::Awake() {
    if (!_image)
        _image = Object().GetComponent<engine::Image>();
    if (_image)
        baseScaleX_ = _image->Object().Transform().localScale.x;
}

void FlipTest::Flip() {
    flip_ = 1.0f;
    if (_image)
        _image->Object().SetActive(true);
    Apply();
}

void FlipTest::Update() {
    if (flip_ <= -1.0f)
        return;
    // At the default speed of 2, the run from 1 to -1 takes one second.
    flip_ -= flipSpeed * Object().GetEngine().Time().deltaTime;
    Apply();
}

// Without shaders the flip value drives the image's width: full at 1 and -1, edge-on at 0.
void FlipTest::Apply() {
    if (!_image)
        return;
    if (flip_ <= -1.0f) {
        _image->Object().SetActive(false);
        return;
    }
    _image->Object().Transform().localScale.x = baseScaleX_ * std::fabs(flip_);
}

}  // namespace qb
