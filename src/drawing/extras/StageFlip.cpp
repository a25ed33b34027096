/*
 * Plays a scripted turn of a book's right page by feeding the book a moving corner point.
 * FlipRightPage grabs the page at the right, StepTurn moves the corner left each frame and then
 * releases it. The turn counts as finished only when the book's OnFlip signal arrives, which
 * clears isFlipping.
 */
#include "drawing/extras/StageFlip.h"

#include <algorithm>
#include <cmath>

#include "drawing/extras/BookInfinity.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace qb {

BookInfinity* StageFlip::Book() {
    if (!ControledBook)
        ControledBook = Object().GetComponent<BookInfinity>();
    return ControledBook;
}

void StageFlip::Start() {
    Connect();
}

// FlipRightPage calls this too, so a turn requested before Start still gets its finishing signal.
// Repeated calls for the same book connect once.
void StageFlip::Connect() {
    BookInfinity* book = Book();
    if (!book || connected_ == book)
        return;
    connected_ = book;
    flipId_ = book->OnFlip.Connect([this] { isFlipping = false; });
}

void StageFlip::OnDestroy() {
    // The book may be destroyed before this component, and then its signal must not be touched.
    if (connected_ && !connected_->IsDestroyed())
        connected_->OnFlip.Disconnect(flipId_);
}

// With bottom corners at x -500 and 500 and y -300, xc is 0, xl is 450 and h is 270. So x 450
// gives -270, x 225 gives -67.5 and x 0 gives 0. A book without width yields 0 instead of a
// division by zero.
float StageFlip::CornerY(float x) const {
    const BookInfinity* book = ControledBook;
    if (!book)
        return 0;
    const float xc = (book->ebr.x + book->ebl.x) / 2;
    const float xl = 0.9f * (book->ebr.x - book->ebl.x) / 2;
    const float h = 0.9f * std::fabs(book->ebr.y);
    return xl > 0 ? -h * (x - xc) * (x - xc) / (xl * xl) : 0;
}

void StageFlip::FlipRightPage() {
    BookInfinity* book = Book();
    if (isFlipping || !book)
        return;
    Connect();
    if (AnimationFramesCount < 1) {
        engine::Log::Error("StageFlip: AnimationFramesCount must be at least 1; using 40");
        AnimationFramesCount = 40;
    }
    isFlipping = true;
    const float xc = (book->ebr.x + book->ebl.x) / 2;
    const float xl = 0.9f * (book->ebr.x - book->ebl.x) / 2;
    const float x = xc + xl;
    book->DragRightPageToPoint({x, CornerY(x), 0});
    StepTurn(x);
}

// Paced by engine time rather than by one step per wait, so a turn takes PageFlipTime whatever
// the frame rate: a slow frame skips positions on the parabola instead of slowing the page.
void StageFlip::StepTurn(float x0) {
    BookInfinity* book = Book();
    engine::Engine& engine = Object().GetEngine();
    const double start = engine.Time().time;
    const float xl = 0.9f * (book->ebr.x - book->ebl.x) / 2;
    // With xl 450, 40 frames and a 1 s turn, a step is 22.5 wide and lasts 0.025 s; after 0.5 s
    // step 20 puts the corner at 450 - 450 = 0, over the spine.
    const float dx = 2 * xl / AnimationFramesCount;
    const float frameTime = PageFlipTime / AnimationFramesCount;
    const int frames = AnimationFramesCount;
    engine.Routines().EveryFrameUntil(
        [this, &engine, start, x0, dx, frameTime, frames] {
            BookInfinity* current = Book();
            if (!current)
                return true;
            const double elapsed = engine.Time().time - start;
            // A PageFlipTime of zero or less jumps straight to the last step, so the page is
            // released on the first run.
            const int step = frameTime > 0 ? static_cast<int>(elapsed / frameTime) : frames;
            if (step >= frames) {
                current->ReleasePage();
                return true;
            }
            const float x = x0 - dx * static_cast<float>(step);
            current->UpdateBookRTLToPoint({x, CornerY(x), 0});
            return false;
        },
        &Object());
}

}  // namespace qb
