#pragma once

#include <string>

#include "core/PopUpBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qb {

// The stage's completion ("MARGE_GAME_COMPLETE"), opened when its last lock space opens: the
// stage's goal picture and the merge coins it pays, credited as the popup shows.
class PopUpMargeGameComplete : public PopUpBase {
public:
    static constexpr const char* kKey = "MARGE_GAME_COMPLETE";

    engine::Image* _image = nullptr;
    engine::Button* _okButton = nullptr;
    engine::Text* _coinText = nullptr;

    std::string Key() const override { return kKey; }
    // The coins credited by the last showing.
    double LastReward() const { return reward_; }

protected:
    void OnFirstActive() override;
    void OnEnable() override;

private:
    double reward_ = 0;
};

}  // namespace qb
