#include "analytics/AttributionLink.h"

#include "analytics/AdEventSource.h"
#include "core/Locator.h"
#include "engine/Log.h"
#include "platform/AnalyticsServices.h"

namespace qb {
namespace {

platform::AttributionService* Attribution(const std::string& what) {
    if (platform::AnalyticsServices::HasCurrent())
        return &platform::AnalyticsServices::Current().Attribution();
    engine::Log::Error("attribution: no analytics services installed; " + what + " skipped");
    return nullptr;
}

void SubscribeImpressions(platform::AttributionService& attribution) {
    const auto source = Locator::Resolve<AdEventSource>();
    if (!source) {
        // Left unmarked, so a later connect subscribes once the ad layer is there.
        engine::Log::Info("attribution: no ad event source yet; impressions not forwarded");
        return;
    }
    if (!attribution.TrySubscribeImpressions())
        return;
    // The subscription lives as long as the source. It reports only to the service it was made
    // for, so a replaced service set never receives a stale forward.
    platform::AttributionService* target = &attribution;
    source->OnAdRevenuePaid.Connect([target](const AdRevenuePaid& ad) {
        if (platform::AnalyticsServices::HasCurrent() &&
            &platform::AnalyticsServices::Current().Attribution() == target)
            target->ReportAdImpression(nlohmann::json(ad.ToDictionary()));
    });
}

}  // namespace

bool AttributionLink::Connect() {
    platform::AttributionService* attribution = Attribution("connect");
    if (!attribution)
        return false;
    if (!attribution->Connect(platform::AnalyticsServices::Current().AttributionApiKey()))
        return false;
    SubscribeImpressions(*attribution);
    engine::Log::Info("TenjinConnect");
    return true;
}

void AttributionLink::SendCustomEvent(const std::string& name) {
    if (auto* attribution = Attribution("'" + name + "'"))
        attribution->SendCustomEvent(name);
}

void AttributionLink::SendCustomEvent(const std::string& name, const std::string& value) {
    if (auto* attribution = Attribution("'" + name + "'"))
        attribution->SendCustomEvent(name, value);
}

}  // namespace qb
