/*
 * Keeps one screen reading, a size and four insets, and derives the safe rectangle from it on
 * demand. Set checks a new reading in full before storing it, and both Set and Reset raise the
 * revision. Which provider is read is decided by a pointer in the current RunContext, with a
 * default provider from the same context when that pointer is null.
 */
#include "platform/SafeAreaProvider.h"

#include "engine/RunContext.h"

#include <cmath>

namespace platform {

namespace {

SafeAreaProvider*& InstalledProvider() {
    struct Slot {
        SafeAreaProvider* value = nullptr;
    };
    return engine::RunContext::Current().Get<Slot>().value;
}

bool PositiveFinite(float v) {
    return std::isfinite(v) && v > 0.0f;
}

bool InsetValid(float v) {
    return std::isfinite(v) && v >= 0.0f;
}

}  // namespace

SafeAreaProvider::SafeRect SafeAreaProvider::Safe() const {
    // Insets count inwards from their edges while y grows upwards: 1080 x 1920 with top 100 and
    // bottom 50 gives y from 50 to 1820.
    return {insets_.left, insets_.bottom, screenSize_.x - insets_.right,
            screenSize_.y - insets_.top};
}

bool SafeAreaProvider::Set(engine::Vec2 screenSize, Insets insets, std::string& error) {
    if (!PositiveFinite(screenSize.x) || !PositiveFinite(screenSize.y)) {
        error = "the screen size must be positive";
        return false;
    }
    if (!InsetValid(insets.left) || !InsetValid(insets.top) || !InsetValid(insets.right) ||
        !InsetValid(insets.bottom)) {
        error = "insets must be zero or more pixels";
        return false;
    }
    // Equality is refused too: left 540 and right 540 on a width of 1080 leave nothing between
    // them.
    if (insets.left + insets.right >= screenSize.x || insets.top + insets.bottom >= screenSize.y) {
        error = "the insets leave no safe area on the screen";
        return false;
    }
    screenSize_ = screenSize;
    insets_ = insets;
    ++revision_;
    return true;
}

void SafeAreaProvider::Reset() {
    screenSize_ = {kDefaultWidth, kDefaultHeight};
    insets_ = {};
    ++revision_;
}

SafeAreaProvider::~SafeAreaProvider() {
    // Leaves the pointer alone when it names another provider.
    if (InstalledProvider() == this)
        InstalledProvider() = nullptr;
}

void SafeAreaProvider::Install(SafeAreaProvider* provider) {
    InstalledProvider() = provider;
}

SafeAreaProvider& SafeAreaProvider::Installed() {
    // Without one installed, the run's own desktop reading.
    return InstalledProvider() ? *InstalledProvider()
                               : engine::RunContext::Current().Get<SafeAreaProvider>();
}

}  // namespace platform
