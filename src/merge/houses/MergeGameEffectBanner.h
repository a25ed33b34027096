#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

// A screen-wide banner of the merge screen (no space left, level up, new land): each time it
// is shown it pops in, stays a moment, fades and hides itself; showing it again while it plays
// starts it over. A burst of sparkles goes with the level-up and new-land banners.
class MergeGameEffectBanner : public engine::Component {
public:
    static constexpr float kWidth = 660.0f;
    static constexpr float kHeight = 150.0f;
    static constexpr const char* kViewState = "view";

    // A hidden banner named `name` under `parent`, centred on its anchored position, with the
    // picture `icon` and a face of colour `face`; the caller keys its `_text`.
    static MergeGameEffectBanner* Create(engine::GameObject* parent, const std::string& name,
                                         const std::string& icon, engine::Color face,
                                         bool sparkles);

    // Shows it (again) and plays it from the start.
    void Play();
    bool IsPlaying() const;

    engine::Animator* _anim = nullptr;
    engine::Text* _text = nullptr;

private:
    engine::CanvasGroup* group_ = nullptr;
    engine::GameObject* sparkles_ = nullptr;
};

}  // namespace qb
