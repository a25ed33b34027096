#pragma once

#include <memory>
#include <string>

#include "KitTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/EventSystem.h"
#include "platform/HapticsService.h"
#include "ui/ModelSoundActive.h"
#include "ui/ModelVibrationActive.h"

namespace qb::kittest {

// The shared fixture with the two switch models registered, a haptics stand-in counting
// pulses, one canvas to put widgets on and pointer input through the event system.
class WidgetKitTest : public KitTest {
protected:
    WidgetKitTest() {
        ModelRegistryConfig config;
        config.savables.push_back([] { return std::make_unique<ModelVibrationActive>(); });
        config.savables.push_back([] { return std::make_unique<ModelSoundActive>(); });
        Models::Configure(std::move(config));
        platform::HapticsService::Install(&haptics_);
    }

    engine::GameObject* Canvas() {
        if (!canvas_)
            canvas_ = MakeCanvas("TestCanvas");
        return canvas_;
    }
    // Queues one pointer event and steps the frame that delivers it.
    void Pointer(engine::PointerPhase phase, engine::Vec2 at) {
        engine_.Events().QueuePointer({phase, at, 0});
        Step();
    }
    int Played(const std::string& clip) {
        int n = 0;
        for (const std::string& c : engine_.Audio().PlayedClips())
            n += c == clip;
        return n;
    }

    platform::HapticsService haptics_;

private:
    engine::GameObject* canvas_ = nullptr;
};

}  // namespace qb::kittest
