#pragma once

namespace engine {
class Engine;
}

namespace qb {

class StageFlip;

// The full-screen layer that turns the last drawn screen away as a book page: a canvas above
// the screens and popups (below the ad mask) holding the book and its scripted driver. The
// book's right page covers the whole canvas, its spine on the left edge.
class PageTurnOverlay {
public:
    static constexpr const char* kName = "PageTurn";
    static constexpr int kSortOrder = 27000;

    static StageFlip* Build(engine::Engine& engine);
};

}  // namespace qb
