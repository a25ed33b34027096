#pragma once

#include "engine/Component.h"

namespace qb {

class StageManager;
class UniqueObject;
class UniqueSetting;

// Puts the stage content together when the stage scene starts: a copy of the shared settings'
// content template under this object, handed to the stage controller.
class UniqueManager : public engine::Component {
public:
    StageManager* stageManager = nullptr;
    const UniqueSetting* uniqueSetting = nullptr;

    UniqueObject* Content() const { return content_; }

protected:
    void Awake() override;
    void Start() override;

private:
    UniqueObject* content_ = nullptr;
};

}  // namespace qb
