#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class Engine;
}

namespace qb {

class BookInfinity;
class StageFlip;

// The full-screen layer that turns the last drawn screen away as a book page: a canvas above
// the screens and popups (below the ad mask) holding the book and its scripted driver. The
// book's right page covers the whole canvas, its spine on the left edge.
//
// The layer is shown only while a page turns: then the book catches every press, so nothing
// on the next screen reacts before the page is out of the way. The page is not held by hand
// here; the turns between screens are scripted.
class PageTurnOverlay : public engine::Component {
public:
    static constexpr const char* kName = "PageTurn";
    static constexpr int kSortOrder = 27000;

    // Builds the hidden layer; returns its scripted driver (the overlay sits on the canvas).
    static StageFlip* Build(engine::Engine& engine);

    // Captures the screen as it is now and turns it away. False (nothing happens) while a
    // turn is already running.
    bool Turn();
    bool IsTurning() const;
    // Turns completed since the layer was built.
    int TurnsCompleted() const { return turnsCompleted_; }

    StageFlip* Flip() const { return flip_; }
    BookInfinity* Book() const { return book_; }

protected:
    void OnDestroy() override;

private:
    void OnTurned();

    StageFlip* flip_ = nullptr;
    BookInfinity* book_ = nullptr;
    engine::Signal<>::Id flipId_ = 0;
    int turnsCompleted_ = 0;
};

}  // namespace qb
