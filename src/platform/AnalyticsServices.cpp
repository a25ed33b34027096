/*
 * Builds the three analytics services and registers the set as the current one of the run context.
 * The constructor fills the slot, Current reads it and the destructor clears it, so a new set can
 * be installed only after the old one is destroyed.
 */
#include "platform/AnalyticsServices.h"

#include "engine/RunContext.h"

#include <stdexcept>

namespace platform {
namespace {
AnalyticsServices*& CurrentServices() {
    struct Slot {
        AnalyticsServices* value = nullptr;
    };
    return engine::RunContext::Current().Get<Slot>().value;
}
}  // namespace

AnalyticsServices::AnalyticsServices(AnalyticsService& primaryLog,
                                     const std::filesystem::path& dataDir, Settings settings)
    : settings_(std::move(settings)) {
    if (CurrentServices())
        throw std::logic_error("only one AnalyticsServices may be installed");
    // An empty dataDir must stay empty: joined with "analytics" it would name a folder under the
    // working directory.
    const std::filesystem::path folder =
        dataDir.empty() ? std::filesystem::path() : dataDir / "analytics";
    primary_ = std::make_unique<PrimaryAnalyticsService>(primaryLog);
    second_ = std::make_unique<SecondAnalyticsService>(folder);
    attribution_ = std::make_unique<AttributionService>(folder);
    // Comes last, so a constructor that throws leaves no pointer to a half-built set.
    CurrentServices() = this;
}

AnalyticsServices::~AnalyticsServices() {
    CurrentServices() = nullptr;
}

AnalyticsServices& AnalyticsServices::Current() {
    if (!CurrentServices())
        throw std::logic_error("no AnalyticsServices installed");
    return *CurrentServices();
}

bool AnalyticsServices::HasCurrent() {
    return CurrentServices() != nullptr;
}

std::vector<AnalyticsService*> AnalyticsServices::Logs() {
    return {&primary_->Log(), &second_->Log(), &attribution_->Log()};
}

}  // namespace platform
