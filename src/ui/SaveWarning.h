#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/StoreStatus.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qb {

// The notice that tells the player their progress is not being kept as usual: the data folder
// cannot be written, the disk is full, another game has the folder, or the old save could not be
// read and was kept aside. A cream card at the top of the stage screen with the reason and an
// OK pill; the game plays on under it, and once dismissed it stays away for the rest of the run.
class SaveWarning : public engine::Component {
public:
    static constexpr const char* kObjectName = "SaveWarning";

    // The text key that explains `status` to the player; empty when there is nothing to tell
    // (the save opened and saves, or only a stray log beside it was set aside).
    static std::string KeyFor(const platform::StoreStatus& status);

    // Adds the notice as the last child of `screen` when `status` calls for one and it has not
    // been dismissed in this run; nullptr otherwise.
    static SaveWarning* Build(engine::GameObject* screen, const platform::StoreStatus& status);

    // Hides the notice for the rest of the run.
    void Dismiss();

    const std::string& Key() const { return key_; }

    engine::GameObject* _noticePanel = nullptr;
    engine::Button* _okButton = nullptr;

private:
    std::string key_;
};

}  // namespace qb
