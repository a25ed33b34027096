/*
 * Builds and runs the page-turn layer. Build puts the book and its driver on one child object and
 * the overlay on the canvas, so hiding the overlay's object hides everything. Turn shows the layer
 * and starts the flip; the book's OnFlip then leads to OnTurned, which counts the turn and hides
 * the layer again.
 */
#include "drawing/extras/PageTurnOverlay.h"

#include <string>

#include "drawing/extras/BookInfinity.h"
#include "drawing/extras/StageFlip.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"

namespace qb {

StageFlip* PageTurnOverlay::Build(engine::Engine& engine) {
    engine::GameObject* canvas =
        &engine::UiFactory::CreateCanvas(engine, kName, kSortOrder)->Object();
    engine::GameObject* object = canvas->CreateChild("BookInfinity");
    object->Transform().Stretch();
    auto* overlay = canvas->AddComponent<PageTurnOverlay>();
    overlay->book_ = object->AddComponent<BookInfinity>();
    // Turns are started by script through StageFlip, not by dragging.
    overlay->book_->interactable = false;
    overlay->flip_ = object->AddComponent<StageFlip>();
    overlay->flip_->ControledBook = overlay->book_;
    overlay->flipId_ = overlay->book_->OnFlip.Connect([overlay] { overlay->OnTurned(); });
    // Hidden once the book has read its size (it does so when it first comes alive).
    canvas->SetActive(false);
    return overlay->flip_;
}

bool PageTurnOverlay::Turn() {
    if (!flip_ || !book_ || IsTurning())
        return false;
    Object().SetActive(true);
    flip_->FlipRightPage();
    return true;
}

bool PageTurnOverlay::IsTurning() const {
    // Either the driver or the book being busy counts, so Turn cannot start a second flip over a
    // running one.
    return (flip_ && flip_->isFlipping) || (book_ && book_->IsTurning());
}

void PageTurnOverlay::OnTurned() {
    ++turnsCompleted_;
    engine::Log::Info("page turn: page " + std::to_string(turnsCompleted_) + " turned");
    Object().SetActive(false);
}

void PageTurnOverlay::OnDestroy() {
    // The listener holds a plain pointer to this overlay, so it must go before the overlay does. A
    // book destroyed first needs no disconnect.
    if (book_ && !book_->IsDestroyed())
        book_->OnFlip.Disconnect(flipId_);
}

}  // namespace qb
