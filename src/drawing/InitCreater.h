#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace qb {

// Creates, once per process, the long-lived objects the shared settings name: the ad manager,
// the remote-config store and the other start-up objects. They survive scene loads.
class InitCreater : public engine::Component {
public:
    engine::GameObject* maxManager = nullptr;
    static inline bool isCreate = false;

protected:
    void Awake() override;

private:
    static engine::GameObject* Create(const std::string& templateName);
};

}  // namespace qb
