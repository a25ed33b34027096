/*
 * Answers the driver commands "sound" and "haptics", which report what was played or pulsed along
 * with the saved switches and the merge models' copies of them. Sound can also copy the switches
 * into the models and play an effect; it checks the whole request first, acts second and reads the
 * state last, so the reply includes what it just did. Helpers build the music and clip parts, and
 * ModelStateName answers null when a model is absent.
 */
#include "app/driver/SoundCommands.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "core/Models.h"
#include "core/prefs/SoundActive.h"
#include "core/prefs/VibrationActive.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "platform/HapticsDesktop.h"
#include "ui/ModelSoundActive.h"
#include "ui/ModelVibrationActive.h"
#include "ui/MusicLevels.h"
#include "ui/SettingsManager.h"
#include "ui/SoundManager.h"
#include "ui/SwitchModelSync.h"

namespace app {
namespace {

using nlohmann::json;

// Limits the "played" list in a reply; "played_count" still gives the full number.
constexpr std::size_t kRecentClips = 20;

const char* StateName(int state) {
    switch (state) {
        case 1:
            return "On";
        case 2:
            return "Off";
        default:
            return "NotSelected";
    }
}

// The models' states, or null before any scene made the registry (asking would make one).
template <class Model>
json ModelStateName() {
    // Both tests come before GetModel, so a mere report neither creates the registry nor asks it
    // for a model it lacks.
    if (!qb::Models::Instance() || !qb::Models::HasModel<Model>())
        return nullptr;
    return StateName(static_cast<int>(qb::Models::GetModel<Model>().ActiveState()));
}

json Music(engine::AudioSystem& audio) {
    const auto& music = audio.Music();
    return {{"clip", music.CurrentClip()},
            {"playing", music.IsPlaying()},
            {"looping", music.Looping()},
            {"volume", music.Volume()},
            {"settings_level", qb::MusicLevels::Get(qb::MusicLevels::kSettings)},
            {"merge_level", qb::MusicLevels::Get(qb::MusicLevels::kSoundBgm)}};
}

json Played(engine::AudioSystem& audio) {
    const auto& all = audio.PlayedClips();
    // The size is compared before subtracting because it is unsigned: 35 clips start at 15, but 5
    // clips minus 20 would wrap to a huge number.
    const std::size_t from = all.size() > kRecentClips ? all.size() - kRecentClips : 0;
    return json(
        std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end()));
}

json Sound(const json& command) {
    const CommandFields fields(command);
    // Every field is checked, and every part it needs found, before the first one acts.
    bool mergeOpen = false;
    if (command.contains("merge_open")) {
        // Compares JSON values, so only the boolean true passes; false, 1 and the string "true"
        // are refused.
        if (command["merge_open"] != true)
            throw DriverError("field 'merge_open' must be true");
        if (!qb::Models::Instance())
            throw DriverError("no scene with the model registry yet");
        mergeOpen = true;
    }
    const auto play = fields.OptionalString("play");
    const auto pitchIndex = fields.OptionalInteger("pitch_index", 0, 1000);
    // Tests whether the field is present, not its value, since 0 is a valid pitch index.
    if (pitchIndex && !play)
        throw DriverError("field pitch_index needs play (an effect name)");
    qb::SoundManager* sounds = qb::SoundManager::Instance();
    // The player is required only when an effect is to be played; a plain report works without it.
    if (play && !sounds)
        throw DriverError("the effect player is not running yet");

    // Copies the switches before the reply is built, so "model" and "merge_opened" already show
    // the result.
    if (mergeOpen)
        qb::SwitchModelSync::CopySwitchesToModels();
    if (play) {
        if (pitchIndex)
            sounds->Play(*play, static_cast<int>(*pitchIndex));
        else
            sounds->Play(*play);
    }
    auto& engine = engine::Engine::Current();
    auto& audio = engine.Audio();
    const qb::SettingsManager* settings = engine.FindObjectOfType<qb::SettingsManager>();
    // Without a settings object, "bgm_muted" is null while "default_pending" is plain false, so
    // only the former shows that it is absent.
    return {{"switch", qb::SoundActive::Value()},
            {"bgm_muted", settings ? json(settings->BgmMuted()) : json(nullptr)},
            {"default_pending", settings && settings->AwaitingDefault()},
            {"model", ModelStateName<qb::ModelSoundActive>()},
            {"merge_opened", qb::SwitchModelSync::MergeModeOpenedOnce()},
            {"music", Music(audio)},
            {"played", Played(audio)},
            {"played_count", audio.PlayedClips().size()},
            {"pitch", audio.GetFloat(engine::AudioSystem::kPitchParameter, 1.0f)}};
}

}  // namespace

void SoundCommands::Register(Driver& driver) {
    driver.RegisterCommand("sound", [](const json& c) { return Sound(c); });
    // The commands outlive this registrar: they hold the service, not the registrar.
    driver.RegisterCommand("haptics", [&haptics = haptics_](const json&) {
        json recent = json::array();
        for (double t : haptics.RecentPulses())
            recent.push_back(t);
        return json{{"pulses", haptics.PulseCount()},
                    {"recent", recent},
                    {"vibration", qb::VibrationActive::Value()},
                    {"model", ModelStateName<qb::ModelVibrationActive>()}};
    });
}

}  // namespace app
