#pragma once

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qb {

class PopUpBase;

// Opens and closes the album screen. When the album is a popup it opens and closes as one, so
// the popup manager knows it is open.
class CollectionList : public engine::Component {
public:
    engine::Button* closeBtn = nullptr;
    engine::Button* openBtn = nullptr;
    engine::GameObject* collectionPanel = nullptr;

    void Open();
    void Close();
    bool IsOpen() const;

protected:
    void Start() override;
};

}  // namespace qb
