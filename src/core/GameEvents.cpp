#include "core/GameEvents.h"

#include <utility>

#include "engine/RunContext.h"

namespace qb {
namespace {

constexpr const char* kUndefinedSegment = "undefined";

// The run's bus and segment source.
struct Bus {
    GameEvents::Signal signal;
    std::function<std::string()> provider;
};

Bus& Run() {
    return engine::RunContext::Current().Get<Bus>();
}

std::function<std::string()>& Provider() {
    return Run().provider;
}

}  // namespace

GameEvents::Signal& GameEvents::OnEvent() {
    return Run().signal;
}

void GameEvents::SetSegmentIdProvider(std::function<std::string()> provider) {
    Provider() = std::move(provider);
}

std::string GameEvents::SegmentId() {
    return Provider() ? Provider()() : kUndefinedSegment;
}

bool GameEvents::Send(const std::string& eventName, std::shared_ptr<GameParams> params) {
    // The segment is read first, listeners or not, as every raiser of the game does.
    std::string segment = SegmentId();
    if (!params)
        params = std::make_shared<GameParams>();
    if (OnEvent().Empty())
        return false;
    GameEvent event;
    event.Name = eventName;
    event.SegmentID = std::move(segment);
    event.SpecificGameParams = std::move(params);
    OnEvent().Emit(event);
    return true;
}

}  // namespace qb
