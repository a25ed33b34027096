#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/AdEventSource.h"
#include "analytics/EventParams.h"
#include "analytics/GameEventHandler.h"
#include "analytics/LabelList.h"
#include "analytics/UserPropertyEvent.h"
#include "core/GameEvent.h"
#include "core/SingletonComponent.h"
#include "engine/observable/Subscription.h"

namespace qb {

// Forwards the game bus, the user-property events and the ad callbacks to both analytics
// services, and starts the second service once the ad SDK is up. Lives for the whole run.
class UserEventSender : public SingletonComponent<UserEventSender> {
public:
    static const LabelList HAS_FIREBASE_LEVEL_LABEL;
    static const LabelList HAS_FIREBASE_TRIGGER_COUNT;
    static const LabelList HAS_COUNT;
    static const LabelList HAS_USER_PROPERTY_COUNTS;
    static constexpr const char* countKey = "count";

    // The handlers hear every bus event after the sender itself, in this order.
    explicit UserEventSender(std::vector<std::shared_ptr<GameEventHandler>> eventHandlers = {});

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InitializeSecondServiceWhenAdsReady();
    void ListenToAds();
    void OnEvent(const GameEvent& gameEvent);
    void OnUserPropertyEvent(const UserPropertyEvent& event);
    void OnCountStart(const char* eventName, int number);
    // Sends one row to the primary service (with labels) and as a design event.
    static void Forward(const std::string& eventName, const EventParams& dic,
                        const LabelList* labels);

    std::vector<std::shared_ptr<GameEventHandler>> _eventHandlers;
    std::shared_ptr<AdEventSource> adEvents_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace qb
