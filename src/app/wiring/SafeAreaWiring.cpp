/*
 * Puts safe-area components on screen roots and serves the driver command that changes the device
 * reading they fit to. The command reads its fields, updates or resets the installed provider,
 * makes the live areas adjust, and answers the reading that results. Screens and command meet only
 * through that provider and the components found in the running engine.
 */
#include "app/wiring/SafeAreaWiring.h"

#include <string>

#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/SafeAreaProvider.h"
#include "ui/SafeArea.h"

namespace app {
namespace {

using nlohmann::json;

json Reading(const platform::SafeAreaProvider& device, int safeAreas) {
    const platform::SafeAreaProvider::Insets& in = device.GetInsets();
    return {{"screen", {device.ScreenSize().x, device.ScreenSize().y}},
            {"insets",
             {{"left", in.left}, {"top", in.top}, {"right", in.right}, {"bottom", in.bottom}}},
            {"safe_areas", safeAreas}};
}

// Tells a change from a plain query: a command with none of these keys and no reset leaves the
// device as it is and just gets the reading back.
bool HasReadingField(const CommandFields& fields) {
    for (const char* key : {"screen", "left", "top", "right", "bottom"})
        if (fields.Has(key))
            return true;
    return false;
}

// A side left out becomes 0 and does not keep the device's current value: a command with only
// "top" 40 clears left, right and bottom.
platform::SafeAreaProvider::Insets ReadInsets(const CommandFields& fields) {
    platform::SafeAreaProvider::Insets in;
    in.left = static_cast<float>(fields.OptionalNumber("left").value_or(0.0));
    in.top = static_cast<float>(fields.OptionalNumber("top").value_or(0.0));
    in.right = static_cast<float>(fields.OptionalNumber("right").value_or(0.0));
    in.bottom = static_cast<float>(fields.OptionalNumber("bottom").value_or(0.0));
    return in;
}

// Live safe areas re-fit now, so a `tree` right after the command already sees the new layout.
int RefitLive() {
    // With no engine running, the device reading still changes and the answer reports 0 areas.
    if (!engine::Engine::HasCurrent())
        return 0;
    int count = 0;
    for (qb::SafeArea* area : engine::Engine::Current().FindObjectsOfType<qb::SafeArea>(true)) {
        // Counted before the check, so "safe_areas" is the number of areas found, including those
        // with auto-adjust off that are not re-fitted.
        ++count;
        if (area->isAutoAdjust)
            area->Adjust();
    }
    return count;
}

}  // namespace

engine::GameObject* SafeAreaWiring::Attach(engine::GameObject* root) {
    if (!root) {
        engine::Log::Error("SafeArea: no screen root to fit");
        return nullptr;
    }
    root->AddComponent<qb::SafeArea>(/*bannerAdjust=*/false);
    return root;
}

engine::GameObject* SafeAreaWiring::AttachStage(engine::GameObject* root) {
    if (!Attach(root))
        return nullptr;
    for (const char* name : {"UniqueManager", "StageEffects"}) {
        engine::GameObject* beside = nullptr;
        // The scene is compared as well as the name, so a root of the same name in another scene
        // is not picked.
        for (engine::GameObject* other : root->GetEngine().Roots())
            if (other->Name() == name && other->GetScene() == root->GetScene())
                beside = other;
        if (beside)
            Attach(beside);
        else
            engine::Log::Error(std::string("SafeArea: the stage screen has no ") + name +
                               " root; it keeps the whole canvas");
    }
    return root;
}

json SafeAreaWiring::HandleCommand(const json& command) {
    CommandFields fields(command);
    platform::SafeAreaProvider& device = platform::SafeAreaProvider::Installed();
    // Every field is read before the device changes; a reset wins over a reading.
    const bool reset = fields.OptionalBool("reset").value_or(false);
    const bool reading = HasReadingField(fields);
    // Without "screen" the current size is kept, so insets can be changed alone.
    const engine::Vec2 screen = fields.Has("screen") ? fields.Point("screen") : device.ScreenSize();
    const platform::SafeAreaProvider::Insets insets = ReadInsets(fields);
    if (reset) {
        device.Reset();
    } else if (reading) {
        std::string error;
        // A refused reading throws before the re-fit, so the live layouts are not touched and the
        // driver gets the provider's reason.
        if (!device.Set(screen, insets, error))
            throw DriverError(error);
    }
    return Reading(device, RefitLive());
}

void SafeAreaWiring::RegisterCommands(Driver& driver) {
    driver.RegisterCommand(kCommand, &SafeAreaWiring::HandleCommand);
}

}  // namespace app
