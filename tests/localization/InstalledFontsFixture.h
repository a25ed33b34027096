#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/SdlSubsystems.h"
#include "localization/Localizer.h"

namespace localizationtest {

// The code points as "U+N " for a failure message.
inline std::string CodePoints(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t cp : cps)
        out += "U+" + std::to_string(static_cast<unsigned>(cp)) + " ";
    return out;
}

// SDL's text library, the renderer's font families over the installed fonts, and an engine over
// the shipped assets with the device language English. `Base` is the test's gtest base.
template <class Base>
class InstalledFontsFixture : public Base {
protected:
    void SetUp() override {
        ASSERT_TRUE(libs_.Ok());
        fonts_ = std::make_unique<engine::FontSet>(
            engine::FontSet::DefaultSearchDirs(QB_SOURCE_DIR "/assets"));
        ASSERT_TRUE(fonts_->Usable());
        engine_ = std::make_unique<engine::Engine>(
            engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"});
        qb::Localizer::SetDeviceLanguage("en");
    }
    void TearDown() override {
        engine_.reset();
        fonts_.reset();
    }
    engine::SdlSubsystems libs_{false};
    std::unique_ptr<engine::FontSet> fonts_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace localizationtest
