/*
 * Answers driver commands with JSON snapshots of the running game: saved models, the two stores,
 * remote values, event logs, notifications and popups. The ads and popups handlers can also change
 * the game, and they check their input before acting. Handlers read live singletons and services
 * on each call instead of caching, and a singleton that does not exist yet mostly reads as an
 * empty answer. Register also passes the driver on to the other command groups, so one call sets
 * up the whole set. Handlers that capture this go through the two references held by GameCommands,
 * so that object must live as long as the driver can run commands.
 */
#include "app/driver/GameCommands.h"

#include "ads/NoAdState.h"
#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "app/driver/EconomyCommands.h"
#include "app/driver/IconEffectCommand.h"
#include "app/driver/KitCommands.h"
#include "app/driver/MergeCommands.h"
#include "app/driver/MergeExpertCommands.h"
#include "app/driver/MergeStoreCommands.h"
#include "app/driver/MergeWorkerCommands.h"
#include "app/driver/MergeWorldCommands.h"
#include "app/driver/SoundCommands.h"
#include "app/run/IsoTime.h"
#include "app/wiring/GameServices.h"
#include "app/wiring/SafeAreaWiring.h"
#include "config/RemoteConfigDataStore.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "merge/model/MergeGameConstant.h"
#include "notifications/NotificationManager.h"
#include "platform/AnalyticsServices.h"
#include "platform/PlatformServices.h"
#include "platform/Stores.h"

namespace app {
namespace {

using nlohmann::json;

// A stored save-store value as JSON (it is kept as JSON text); undecodable text as a string.
json StoredValue(const std::string& raw) {
    // With exceptions off, bad text gives a discarded value instead of throwing, so one odd entry
    // cannot fail the whole listing. Stored text 12 comes back as a number, while bare abc comes
    // back as the string "abc".
    json v = json::parse(raw, nullptr, false);
    return v.is_discarded() ? json(raw) : v;
}

// With "key" the reply is that one pair, and an unknown key answers null instead of an error.
// Without it the whole object goes under "values".
json KeyOrAll(const json& all, const CommandFields& fields) {
    if (auto key = fields.OptionalString("key")) {
        auto it = all.find(*key);
        return {{"key", *key}, {"value", it == all.end() ? json(nullptr) : *it}};
    }
    return {{"values", all}};
}

// Without "model" this lists the names only; with it, the first model of that name gives its saved
// state. Unlike KeyOrAll, an unknown name is an error.
json ModelState(const CommandFields& fields) {
    // Before the registry exists the list is empty, so a plain listing still succeeds and only a
    // named request fails.
    auto models = qb::Models::Instance()
                      ? qb::Models::Instance()->SavableModels()
                      : std::vector<std::pair<std::string, qb::ISavableModel*>>{};
    auto name = fields.OptionalString("model");
    if (!name) {
        json list = json::array();
        for (const auto& [n, _] : models)
            list.push_back(n);
        return {{"models", list}};
    }
    for (const auto& [n, model] : models)
        if (n == *name)
            return {{"model", n}, {"values", model->SavedState()}};
    throw DriverError("no saved model named '" + *name + "'");
}

// The remote-tuned merge constants as the game reads them now.
void AddMergeConstants(json& all) {
    using C = qb::MergeGameConstant;
    // The prefix marks these entries as the game's own getters and keeps them apart from plain
    // remote keys.
    const std::string p = "MergeGameConstant.";
    all[p + "MergeGameEnable"] = C::MergeGameEnable();
    all[p + "MergeShowLv"] = C::MergeShowLv();
    all[p + "MergeShowPopLv"] = C::MergeShowPopLv();
    all[p + "MergeShowPopsLv"] = C::MergeShowPopsLv();
    all[p + "MergeLvupCount"] = C::MergeLvupCount();
    // Only the number of patterns is reported, not the patterns themselves.
    all[p + "MergeBoxPatternCount"] = C::MergeBoxPatternList().size();
    all[p + "IsDebugSpeed"] = C::IsDebugSpeed();
    all[p + "MergeAdsTimeSpan"] = C::MergeAdsTimeSpan();
    all[p + "MergeInterstitialLevel"] = C::MergeInterstitialLevel();
    all[p + "MergeOfflineBonusEnable"] = C::MergeOfflineBonusEnable();
    all[p + "MergeBoostCoinEnable"] = C::MergeBoostCoinEnable();
    all[p + "MergeBoostCoinTimer"] = C::MergeBoostCoinTimer();
    all[p + "MergeExpertEnable"] = C::MergeExpertEnable();
    all[p + "MergeCityEnable"] = C::MergeCityEnable();
    all[p + "MergeEnableGiftTicket"] = C::MergeEnableGiftTicket();
    all[p + "MergeEnableTryWorker"] = C::MergeEnableTryWorker();
}

// Three sources are merged into one object, and a later write replaces an earlier one under the
// same key: the service's text, then the store's value, then the merge constants. Changing the
// order changes which source wins.
json RemoteValues(platform::PlatformServices& services, const CommandFields& fields) {
    json all = json::object();
    // The store's typed values first; the service knows the keyed values it was handed too.
    for (const auto& [key, text] : services.RemoteConfig().AllValues())
        all[key] = text;
    if (auto* store = qb::RemoteConfigDataStore::Instance())
        for (const auto* v : store->Values())
            all[v->name] = v->GetValue();
    AddMergeConstants(all);
    json reply = KeyOrAll(all, fields);
    auto* store = qb::RemoteConfigDataStore::Instance();
    // A store that does not exist yet counts as not fetched.
    reply["fetched"] = store && store->IsAlreadyFetched();
    return reply;
}

// A missing "since" means from the start. The lower bound of 0 matters because the cast to an
// unsigned type would turn -1 into a huge index.
std::size_t Since(const CommandFields& fields) {
    return static_cast<std::size_t>(fields.OptionalInteger("since", 0, 1LL << 40).value_or(0));
}

// Events are grouped by service in the order of Logs(), not sorted by time across services.
// "since" is applied to each log separately, and a "service" that matches no log gives an empty
// list.
json AnalyticsEvents(GameServices& services, const CommandFields& fields) {
    auto service = fields.OptionalString("service");
    std::size_t since = Since(fields);
    json events = json::array();
    for (platform::AnalyticsService* log : services.Analytics().Logs()) {
        if (service && log->Name() != *service)
            continue;
        for (const auto& e : log->Recent(since))
            events.push_back({{"name", e.name},
                              {"params", e.params},
                              {"service", log->Name()},
                              {"index", e.index}});
    }
    return {{"events", events}};
}

// Here "since" is a position in the whole list, and "count" is its full length, so a caller can
// send "count" back as the next "since". With 5 events, since 3 returns those at 3 and 4 with
// count 5; since 5 then returns nothing until a sixth arrives.
json BusEvents(GameServices& services, const CommandFields& fields) {
    const auto& all = services.BusEvents();
    std::size_t since = Since(fields);
    json events = json::array();
    for (std::size_t i = since; i < all.size(); ++i)
        events.push_back(all[i]);
    return {{"events", events}, {"count", all.size()}};
}

// Steers the ad stand-in: fill on/off, the next loads or shows failing, the next rewarded ad
// closed before its reward, the current ad ended now, and the no-ads right. Every field is read
// and checked first, so a request that fails changes nothing (the no-ads right is saved).
json SteerAds(platform::PlatformServices& services, const json& command) {
    const CommandFields fields(command);
    const auto fill = fields.OptionalBool("fill");
    const auto failLoads = fields.OptionalInteger("fail_loads", 0, 1000);
    const auto failShows = fields.OptionalInteger("fail_shows", 0, 1000);
    const auto reward = fields.OptionalBool("reward");
    const auto finish = fields.OptionalBool("finish");
    const auto noAds = fields.OptionalBool("no_ads");
    // The upper bound is ten years of 365 days, 315360000 seconds.
    const auto noAdsSeconds = fields.OptionalInteger("no_ads_seconds", 1, 10LL * 365 * 24 * 3600);
    qb::NoAdState* state = qb::NoAdState::Instance();
    // The presence of a field counts, not its value, so "no_ads": false needs the state too. The
    // calls through state further down rely on this check; requests that only steer ads work
    // without it.
    if ((noAds || noAdsSeconds) && !state)
        throw DriverError("the no-ads state is not running yet");

    auto& ads = services.Ads();
    if (fill)
        ads.SetFill(*fill);
    if (failLoads)
        ads.FailNextLoads(static_cast<int>(*failLoads));
    if (failShows)
        ads.FailNextShows(static_cast<int>(*failShows));
    // Only false has an effect. Sending true makes no call, so it does not take back an earlier
    // false.
    if (reward && !*reward)
        ads.SkipNextReward(1);
    // Taken before "finish" is handled, so "sdk" describes the ad that is about to be ended, while
    // "showing" below is read afterwards.
    json reply = {{"sdk", ads.Describe()}};
    if (finish && *finish)
        reply["finished"] = ads.EndCurrentAd();
    if (noAds)
        state->SetPermanentRight(*noAds);
    if (noAdsSeconds)
        state->GrantLimited(std::chrono::seconds(*noAdsSeconds));
    reply["no_ads"] = qb::NoAdState::IsNoAd();
    reply["showing"] = ads.IsShowingFullScreenAd();
    return reply;
}

// Opens or closes a popup by key through the manager (as the game's own buttons do), then lists
// the open ones. Both keys are checked before either acts.
json PopUps(const CommandFields& fields) {
    // The manager may be null. That is an error only when a key is given; a bare request then
    // lists no open popups.
    qb::PopUpManager* manager = qb::PopUpManager::Instance();
    auto registered = [manager](const std::string& key) {
        if (!manager)
            throw DriverError("no popup manager in this scene");
        qb::PopUpBase* popUp = manager->Get<qb::PopUpBase>(key);
        if (!popUp)
            throw DriverError("no popup registered under '" + key + "'");
        return popUp;
    };
    const auto openKey = fields.OptionalString("open");
    const auto closeKey = fields.OptionalString("close");
    // The returned popup is not needed here; the call is made for its checks, which also guarantee
    // a manager for the Open below.
    if (openKey)
        registered(*openKey);
    qb::PopUpBase* toClose = closeKey ? registered(*closeKey) : nullptr;
    if (openKey)
        manager->Open(*openKey);
    // Closing comes after opening, so one key given in both fields is opened first and then closed
    // if it is active. An inactive popup is left alone.
    if (toClose && toClose->Object().ActiveSelf())
        toClose->Close();
    json open = json::array();
    if (manager)
        for (const auto& key : manager->OpenList())
            open.push_back(key);
    return json{{"open", open}};
}

}  // namespace

void GameCommands::Register(Driver& driver) {
    SafeAreaWiring::RegisterCommands(driver);
    driver.RegisterCommand("state", [](const json& c) { return ModelState(CommandFields(c)); });
    driver.RegisterCommand("prefs", [this](const json& c) {
        return KeyOrAll(stores_.Prefs().All(), CommandFields(c));
    });
    driver.RegisterCommand("store", [this](const json& c) {
        json all = json::object();
        // A key whose raw value cannot be read is left out of the listing, so asking for it by
        // name answers null.
        for (const auto& key : stores_.Save().Keys())
            if (auto raw = stores_.Save().RawValue(key))
                all[key] = StoredValue(*raw);
        return KeyOrAll(all, CommandFields(c));
    });
    driver.RegisterCommand("remote", [this](const json& c) {
        return RemoteValues(services_.Platform(), CommandFields(c));
    });
    driver.RegisterCommand(
        "events", [this](const json& c) { return AnalyticsEvents(services_, CommandFields(c)); });
    driver.RegisterCommand(
        "bus", [this](const json& c) { return BusEvents(services_, CommandFields(c)); });
    IconEffectCommand::Register(driver);
    KitCommands::Register(driver);
    EconomyCommands::Register(driver);
    MergeCommands::Register(driver);
    MergeExpertCommands::Register(driver);
    MergeStoreCommands::Register(driver);
    MergeWorkerCommands::Register(driver);
    MergeWorldCommands::Register(driver);
    driver.RegisterCommand("ads",
                           [this](const json& c) { return SteerAds(services_.Platform(), c); });
    // Takes no fields. Without a manager the list is empty, and fire times are given as local
    // time.
    driver.RegisterCommand("notifications", [](const json&) {
        json list = json::array();
        if (auto* manager = qb::NotificationManager::Instance())
            for (const auto& n : manager->Service().Pending())
                list.push_back({{"title", n.title},
                                {"body", n.body},
                                {"fire_time", IsoTime::FormatLocal(n.fireTime)},
                                {"channel", n.channel},
                                {"small_icon", n.smallIcon},
                                {"large_icon", n.largeIcon}});
        return json{{"notifications", list}};
    });
    driver.RegisterCommand("popups", [](const json& c) { return PopUps(CommandFields(c)); });
    // The SoundCommands object is a temporary that ends with this statement, unlike this object,
    // which the handlers above capture.
    SoundCommands(services_.Haptics()).Register(driver);
}

}  // namespace app
