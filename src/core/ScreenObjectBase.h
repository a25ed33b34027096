#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"

namespace qb {

// One screen a ScreenManager switches between.
class ScreenObjectBase : public engine::Component {
public:
    engine::Signal<> OnInited;

    virtual std::string Name() const = 0;
    // The screen becomes the current one.
    virtual void Init() = 0;
    // Another screen takes over.
    virtual void Leave() = 0;
};

}  // namespace qb
