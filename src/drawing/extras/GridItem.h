#pragma once

#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

// One level button of the level list: the level's label, a check mark and the finished picture
// once cleared, a pencil on the level to play now, and a lock while it cannot be played yet.
class GridItem : public engine::Button {
public:
    engine::Text* _title = nullptr;
    engine::GameObject* _check = nullptr;
    engine::GameObject* _lock = nullptr;
    int Index = 0;  // 0-based level index
    // The cell's face takes the colour of its state: playable, cleared or locked.
    engine::Image* _face = nullptr;
    engine::Color openColor = engine::Color::White();
    engine::Color clearedColor = engine::Color::White();
    engine::Color lockedColor = engine::Color::White();
    // The finished picture of a cleared level, drawn at the cell's small size (the sprite cache
    // rasterises it once per picture and size), and the pencil of the level to play now.
    engine::Image* _thumbnail = nullptr;
    engine::GameObject* _thumbnailFrame = nullptr;
    engine::GameObject* _play = nullptr;

    void SetTitle(const std::string& title);
    // Shows the check mark of a cleared level.
    void SetCheckState(bool flag);
    // Locked: the lock shows and the button cannot be pressed; unlocked: the reverse.
    void SetLockState(bool isLocked);
    bool IsLocked() const { return !interactable; }
    // Shows `sprite` as the level's picture; empty hides the picture.
    void SetThumbnail(const std::string& sprite);
    // Shows the pencil of the level to play now.
    void SetPlayState(bool isCurrent);
    std::string Thumbnail() const;
    std::string Title() const;

    // The one action a press runs (replacing an earlier one).
    void SetOnChosen(std::function<void()> action);

private:
    void ApplyFace();

    engine::UiEvent<>::ListenerId chosenListener_ = 0;
    bool cleared_ = false;
};

}  // namespace qb
