#include "engine/RunContext.h"

namespace engine {
namespace {

RunContext*& Installed() {
    static RunContext* installed = nullptr;
    return installed;
}

}  // namespace

RunContext::~RunContext() {
    Clear();
}

void RunContext::Clear() {
    // Later slots may refer to earlier ones (a registry holding services): last made, first
    // gone. A value may touch the context as it goes; what it makes is cleared in turn.
    while (!order_.empty()) {
        SlotBase* last = order_.back();
        order_.pop_back();
        std::unique_ptr<SlotBase> owned;
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if (it->second.get() == last) {
                owned = std::move(it->second);
                slots_.erase(it);
                break;
            }
        }
        owned.reset();
    }
}

RunContext& RunContext::Current() {
    if (RunContext* installed = Installed())
        return *installed;
    static RunContext process;
    return process;
}

ScopedRunContext::ScopedRunContext() : previous_(Installed()) {
    Installed() = &context_;
}

ScopedRunContext::~ScopedRunContext() {
    // Emptied while still current, so whatever its values do as they go finds their own run.
    context_.Clear();
    Installed() = previous_;
}

}  // namespace engine
