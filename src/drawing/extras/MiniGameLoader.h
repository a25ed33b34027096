#pragma once

#include "drawing/extras/MiniGameOrder.h"
#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/observable/Observable.h"
#include "engine/observable/Subject.h"
#include "engine/observable/Unit.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qb {

// Between stages, the place where a mini game could replace the drawing screen. No game is
// offered in this version: every question answers "no" and the offer canvas, if it is ever
// shown, only leads on. The stage flow listens to OnCompleted and OnSkipped to start the next
// stage.
class MiniGameLoader : public engine::Component {
public:
    engine::GameObject* _mainGameBase = nullptr;
    engine::GameObject* _canvas = nullptr;
    engine::GameObject* _clearUI = nullptr;
    engine::Button* _playBtn = nullptr;
    engine::Button* _skipBtn = nullptr;
    engine::Button* _nextBtn = nullptr;
    MiniGameOrder _order;

    engine::Signal<> OnCompleted;
    engine::Signal<> OnSkipped;
    // Either of the two, as one stream (what the stage flow waits for).
    engine::Observable<engine::Unit> OnFinished() const { return finished_.AsObservable(); }

    bool IsGameLevel(int level) const;
    bool Offer(int level);
    // Hides the offer and answers false: there is no game to run.
    bool Load();
    void Skip();
    void Complete();
    void Leave() {}

protected:
    void Start() override;

private:
    void Next();

    engine::Subject<engine::Unit> finished_;
};

}  // namespace qb
