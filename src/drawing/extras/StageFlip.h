#pragma once

#include "drawing/extras/FlipMode.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace qb {

class BookInfinity;

// Turns the book's right page by script: the corner rides a parabola from the right page edge
// over the spine to the left one, low at both edges and up to the book's middle height above
// the spine, then the page is let go and turns over.
class StageFlip : public engine::Component {
public:
    // Mode, TimeBetweenPages, DelayBeforeStarting and AutoStartFlip are authored settings no
    // routine reads: every turn is scripted right to left, whatever Mode says, and a turn
    // starts only when FlipRightPage is called.
    FlipMode Mode = FlipMode::RightToLeft;
    float PageFlipTime = 1.0f;
    float TimeBetweenPages = 1.0f;
    float DelayBeforeStarting = 0.0f;
    bool AutoStartFlip = true;
    // Empty: the book on the same object.
    BookInfinity* ControledBook = nullptr;
    int AnimationFramesCount = 40;
    bool isFlipping = false;

    // Starts a turn; ignored while one runs.
    void FlipRightPage();
    // The corner height for x on the parabola of the turn.
    float CornerY(float x) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BookInfinity* Book();
    void Connect();
    void StepTurn(float x0);

    engine::Signal<>::Id flipId_ = 0;
    BookInfinity* connected_ = nullptr;
};

}  // namespace qb
