#pragma once

#include <array>

#include "app/screens/StageToolRow.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace app {

// Keeps the stage's tool row laid out over the parts it shows. A slot (album, room, inks) is
// on show while something in it is; the hint keeps its place even while it hides between
// levels. When that changes (the room button appears at its level, the ink pill at its own)
// the row is laid out again.
class StageToolRowView : public engine::Component {
public:
    // The parts in row order, all children of this object; a missing one counts as hidden.
    std::array<engine::GameObject*, StageToolRow::kPartCount> parts{};

    // What the row shows now.
    StageToolRow::Shown Shown() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Arrange();

    StageToolRow::Shown arranged_{};
    bool hasArranged_ = false;
};

}  // namespace app
