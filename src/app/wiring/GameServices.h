#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/screens/StageScreen.h"
#include "platform/Settings.h"

namespace engine {
class Engine;
}
namespace platform {
class AnalyticsServices;
class HapticsDesktop;
class SafeAreaProvider;
class PlatformServices;
class Stores;
}  // namespace platform

namespace app {

struct AppOptions;

// The game's outside services and start-up wiring: the platform stand-ins, the settings, the
// model registry's lists, the service set-up, the start-up templates and the two scenes.
class GameServices {
public:
    GameServices(engine::Engine& engine, platform::Stores& stores, const AppOptions& options,
                 const std::filesystem::path& dataDir);
    ~GameServices();

    platform::PlatformServices& Platform() { return *platform_; }
    platform::AnalyticsServices& Analytics() { return *analytics_; }
    // The desktop haptics stand-in the game's pulses reach.
    platform::HapticsDesktop& Haptics() { return *haptics_; }
    // Recent game-bus events, oldest first (the driver's `bus`).
    const std::vector<nlohmann::json>& BusEvents() const { return busEvents_; }
    const platform::Settings& GetSettings() const { return settings_; }

    // Registers the loading and stage scenes; the loading scene is the first.
    void RegisterScenes(engine::Engine& engine);
    static constexpr const char* kFirstScene = "Loading";
    // The drawing extras' hooks for the stage flow, asked for each time the stage screen is
    // built (room, skins, story, rating, level list, inks). Without one the flow runs alone.
    void SetStageExtrasProvider(StageScreen::ExtrasProvider provider) {
        stageExtras_ = std::move(provider);
    }

private:
    void ConfigureModels(engine::Engine& engine);
    void RegisterTemplates(engine::Engine& engine);

    void RecordBusEvents();
    // The effect player and the merge music player, once per game, kept across scenes.
    static void EnsureSoundPlayers(engine::Engine& engine);

    platform::Settings settings_;
    std::unique_ptr<platform::PlatformServices> platform_;
    std::unique_ptr<platform::AnalyticsServices>
        analytics_;  // dies before platform_ (uses its log)
    std::unique_ptr<platform::HapticsDesktop> haptics_;
    // This run's device safe area: a second game in the process starts from the desktop
    // reading, whatever an earlier one was told.
    std::unique_ptr<platform::SafeAreaProvider> safeArea_;
    std::vector<nlohmann::json> busEvents_;
    StageScreen::ExtrasProvider stageExtras_;
    std::uint64_t busSubscription_ = 0;
};

}  // namespace app
