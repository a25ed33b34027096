/*
 * Holds the locator's two tables in the run context, so registrations are shared by all callers
 * within a run.
 */
#include "core/Locator.h"

#include "engine/RunContext.h"

namespace qb {
namespace {

// The run's registrations.
struct Registrations {
    // Each entry wraps a shared_ptr of exactly the key's type, which Typed needs to unwrap it. An
    // instance hides a factory under the same key.
    std::unordered_map<std::type_index, std::any> instances;
    std::unordered_map<std::type_index, std::function<std::any()>> types;
};

Registrations& Run() {
    return engine::RunContext::Current().Get<Registrations>();
}

}  // namespace

std::unordered_map<std::type_index, std::any>& Locator::Instances() {
    return Run().instances;
}

std::unordered_map<std::type_index, Locator::Factory>& Locator::Types() {
    return Run().types;
}

}  // namespace qb
