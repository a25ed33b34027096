/*
 * Wires the three optional buttons and turns skip and next into signals for the stage flow. Both
 * ways out hide the canvas, raise their own signal and then push to the shared stream.
 */
#include "drawing/extras/MiniGameLoader.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Visibility.h"

namespace qb {
using engine::Show;

void MiniGameLoader::Start() {
    if (_skipBtn)
        _skipBtn->onClick.AddListener([this] { Skip(); });
    if (_nextBtn)
        _nextBtn->onClick.AddListener([this] { Next(); });
    if (_playBtn)
        _playBtn->onClick.AddListener([this] { Load(); });
}

bool MiniGameLoader::IsGameLevel(int) const {
    return false;
}

bool MiniGameLoader::Offer(int) {
    return false;
}

// Raises no signal, so a caller must act on the false answer.
bool MiniGameLoader::Load() {
    Show(_canvas, false);
    return false;
}

void MiniGameLoader::Skip() {
    Show(_canvas, false);
    OnSkipped.Emit();
    finished_.OnNext();
}

// Only shows the clear screen; listeners hear of the completion when Next runs.
void MiniGameLoader::Complete() {
    Show(_clearUI, true);
    if (_nextBtn)
        Show(&_nextBtn->Object(), true);
}

void MiniGameLoader::Next() {
    // The clear screen's next button leaves the game like a completion.
    Show(_clearUI, false);
    Show(_canvas, false);
    OnCompleted.Emit();
    finished_.OnNext();
}

}  // namespace qb
