#include "app/driver/IconEffectCommand.h"
#include "engine/ui/ScreenPlacement.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "drawing/TotalCoinObserver.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "ui/IconEffect.h"
#include "ui/IconEffectManager.h"

namespace app {
namespace {

using nlohmann::json;

engine::GameObject* ActiveObject(engine::Engine& engine, const std::string& pathOrName) {
    engine::GameObject* found = engine.FindByPath(pathOrName);
    if (!found)
        found = engine.FindByName(pathOrName);
    if (!found)
        throw DriverError("no object at path or named " + pathOrName);
    if (!found->ActiveInHierarchy())
        throw DriverError("object " + pathOrName + " is inactive");
    return found;
}

// The coin counter of the stage screen: its icon is where the coins fly, its text ticks up.
struct Counter {
    engine::GameObject* icon = nullptr;
    engine::Text* text = nullptr;
    qb::TotalCoinObserver* coins = nullptr;
};

Counter FindCounter(engine::Engine& engine) {
    Counter c;
    c.coins = qb::TotalCoinObserver::Singleton();
    engine::GameObject* pill = engine.FindByName("coinCounter");
    if (pill && pill->ActiveInHierarchy()) {
        c.icon = pill->FindDeep("coinIcon");
        if (engine::GameObject* label = pill->FindDeep("totalCoinText"))
            c.text = label->GetComponent<engine::Text>();
    }
    if (!c.coins || !c.icon || !c.text)
        throw DriverError("no coin counter on screen");
    return c;
}

}  // namespace

void IconEffectCommand::Register(Driver& driver) {
    driver.RegisterCommand("icon_effect", &IconEffectCommand::Run);
}

json IconEffectCommand::Run(const json& command) {
    const CommandFields f(command);
    engine::Engine& engine = engine::Engine::Current();
    const std::string name = f.OptionalString("name").value_or(qb::IconEffectManager::kMergeCoin);
    engine::GameObject* from = ActiveObject(engine, f.String("from"));
    const auto add = f.OptionalInteger("add", 0, kMaxAdd);
    if (!add)
        throw DriverError("field add (coins to pay, 0 or more) is required");
    const int count = static_cast<int>(f.OptionalInteger("count", 0, kMaxCount).value_or(*add));
    Counter counter = FindCounter(engine);

    qb::IconEffectManager* manager = qb::IconEffectManager::Instance();
    // A manager made here holds the two merge flights: another name is refused before one is
    // made, so a bad request leaves the scene as it was.
    if (!manager && name != qb::IconEffectManager::kMergeCoin &&
        name != qb::IconEffectManager::kMergeCash)
        throw DriverError("no icon effect named " + name);
    if (!manager)
        manager = qb::IconEffectManager::Create(engine);
    qb::IconEffect* effect = manager->GetEffect(name);
    if (!effect)
        throw DriverError("no icon effect named " + name);

    // The coins are saved at once, so a quit mid-flight loses none; the flight only ticks the
    // shown number up to them.
    const int before = counter.coins->Coin.Value();
    const int after = static_cast<int>(std::min<long long>(before + *add, INT_MAX));
    counter.coins->Coin.SetValue(after);
    counter.text->text = std::to_string(before);

    effect->target = counter.icon;
    effect->onValueChange.DisconnectAll();
    effect->onValueChangeDouble.DisconnectAll();
    effect->onComplete.DisconnectAll();
    // The screen may be rebuilt before the last icon lands.
    auto label = engine::ObjectHandle(&counter.text->Object());
    auto show = [label](int value) {
        if (engine::GameObject* o = label.Get())
            if (auto* text = o->GetComponent<engine::Text>())
                text->text = std::to_string(value);
    };
    effect->onValueChange.Connect(show);
    // At the end the counter shows the saved total, whatever else was paid meanwhile.
    effect->onComplete.Connect([show] {
        if (qb::TotalCoinObserver* coins = qb::TotalCoinObserver::Singleton())
            show(coins->Coin.Value());
    });
    effect->RunEffect(from, before, after - before, count);

    const int icons = qb::IconEffect::IconCount(count, effect->coinMax);
    return {{"effect", name},
            {"icons", icons},
            {"batch", qb::IconEffect::BatchSize(icons, effect->PopTime)},
            {"from", CommandFields::PointJson(engine::ScreenPlacement::PivotOf(*from))},
            {"to", CommandFields::PointJson(engine::ScreenPlacement::PivotOf(*counter.icon))},
            {"coins_before", before},
            {"coins_after", after}};
}

}  // namespace app
