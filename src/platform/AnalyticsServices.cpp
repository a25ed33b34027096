#include "platform/AnalyticsServices.h"

#include <stdexcept>

namespace platform {
namespace {
AnalyticsServices* g_current = nullptr;
}

AnalyticsServices::AnalyticsServices(AnalyticsService& primaryLog,
                                     const std::filesystem::path& dataDir, Settings settings)
    : settings_(std::move(settings)) {
    if (g_current)
        throw std::logic_error("only one AnalyticsServices may be installed");
    const std::filesystem::path folder =
        dataDir.empty() ? std::filesystem::path() : dataDir / "analytics";
    primary_ = std::make_unique<PrimaryAnalyticsService>(primaryLog);
    second_ = std::make_unique<SecondAnalyticsService>(folder);
    attribution_ = std::make_unique<AttributionService>(folder);
    g_current = this;
}

AnalyticsServices::~AnalyticsServices() {
    g_current = nullptr;
}

AnalyticsServices& AnalyticsServices::Current() {
    if (!g_current)
        throw std::logic_error("no AnalyticsServices installed");
    return *g_current;
}

bool AnalyticsServices::HasCurrent() {
    return g_current != nullptr;
}

std::vector<AnalyticsService*> AnalyticsServices::Logs() {
    return {&primary_->Log(), &second_->Log(), &attribution_->Log()};
}

}  // namespace platform
