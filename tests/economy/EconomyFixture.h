#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/FirebaseRemoteConfigFetch.h"
#include "core/GameStores.h"
#include "economy/KindNames.h"
#include "economy/WalletAmount.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/observable/Subscription.h"
#include "platform/Stores.h"

namespace qb::testing {

// An in-memory store pair behind GameStores for the life of the object.
struct ScopedStores {
    std::unique_ptr<platform::Stores> stores = platform::Stores::OpenInMemory();
    ScopedStores() { GameStores::Set(stores.get()); }
    ~ScopedStores() { GameStores::Set(nullptr); }
    ScopedStores(const ScopedStores&) = delete;
    ScopedStores& operator=(const ScopedStores&) = delete;
};

// A headless engine over in-memory stores, the keyed remote values a test declares, and a look
// at the log lines written since the test began.
class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() {
        const auto lines = engine::Log::Recent();
        logMark_ = lines.empty() ? 0 : lines.back().index + 1;
    }

    // `values`: the "values" list of a keyed-value document, e.g.
    // [{"name": "RCStartCash", "type": "int", "default": 5}].
    void DeclareKeyedValues(const std::string& values) {
        keyed_.reset();  // its keys leave the index first, so the new ones take their place
        keyed_ = FirebaseRemoteConfigFetch::FromJson(
            nlohmann::json{{"values", nlohmann::json::parse(values)}}, "test keyed values");
    }

    platform::SaveStore& Store() { return stores_.stores->Save(); }

    // Log lines since the test began that contain `part`.
    std::size_t LoggedCount(std::string_view part) const {
        std::size_t n = 0;
        for (const auto& line : engine::Log::Recent(logMark_))
            if (line.text.find(part) != std::string::npos)
                ++n;
        return n;
    }
    bool Logged(std::string_view part) const { return LoggedCount(part) > 0; }

    // Declared before the engine: the engine's teardown may still save through the stores.
    ScopedStores stores_;
    engine::Engine engine_;
    std::unique_ptr<FirebaseRemoteConfigFetch> keyed_;
    std::size_t logMark_ = 0;
};

// Every event of a wallet model as one line each, in the order they were raised:
// "changed MergeCash 10 7", "success MergeCash 3", "failure MergeCash 11", "reserve+ …",
// "reserve- …", "lock MergeCash 1".
template <class Model>
class WalletEvents {
public:
    explicit WalletEvents(Model& model) {
        using Kind = typename Model::Amounts::key_type;
        using Amount = typename Model::Amounts::mapped_type;
        auto amount = [this](const char* what) {
            return [this, what](Kind kind, Amount a) {
                lines.push_back(std::string(what) + " " + KindName(kind) + " " +
                                wallet_amount::Text(a));
            };
        };
        subscriptions_.push_back(
            model.OnValueChanged.Subscribe([this](Kind kind, Amount prev, Amount current) {
                lines.push_back("changed " + KindName(kind) + " " + wallet_amount::Text(prev) +
                                " " + wallet_amount::Text(current));
            }));
        subscriptions_.push_back(model.OnUseSuccess.Subscribe(amount("success")));
        subscriptions_.push_back(model.OnUseFailure.Subscribe(amount("failure")));
        subscriptions_.push_back(model.OnUseReserveSuccess.Subscribe(amount("reserve+")));
        subscriptions_.push_back(model.OnUseReserveFailure.Subscribe(amount("reserve-")));
        subscriptions_.push_back(model.OnLockStateChanged.Subscribe([this](Kind kind, bool on) {
            lines.push_back("lock " + KindName(kind) + " " + (on ? "1" : "0"));
        }));
    }

    // The lines so far, and forgets them.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;

private:
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace qb::testing
