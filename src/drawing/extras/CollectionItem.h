#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/observable/Observable.h"
#include "engine/observable/Subject.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qb {

// One skin icon of the album: tapping an owned one selects it; a locked one shows a lock cover
// and an ad button that unlocks it.
class CollectionItem : public engine::Component {
public:
    int ItemId = 0;
    bool IsActive = false;
    engine::Button* Button = nullptr;  // its image shows the icon
    engine::GameObject* outline = nullptr;
    engine::GameObject* _lockSurface = nullptr;
    engine::Button* AdButton = nullptr;

    void SetIcon(const std::string& sprite);
    void SetSelected(bool selected);
    // Owned: the icon can be tapped; not owned: the lock cover and its ad button show.
    void SetSkinActive(bool active);

    engine::Observable<int> OnButtonTapped() const { return buttonTapped_.AsObservable(); }
    engine::Observable<int> OnAdButtonTapped() const { return adButtonTapped_.AsObservable(); }

    // Connects the two buttons to the streams; once, after the buttons were set (its page
    // does it).
    void WireIfNeed();

private:
    engine::Subject<int> buttonTapped_;
    engine::Subject<int> adButtonTapped_;
    bool wired_ = false;
};

}  // namespace qb
