#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The standard Penner easing set. Every ease maps 0 to 0 and 1 to 1 exactly; Back and Elastic
// overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Eased progress for t in [0, 1]; t outside is clamped, NaN counts as 0.
float Evaluate(Ease ease, float t);

// "OutBack" -> Ease::OutBack. Names match case-insensitively; unknown names give nullopt.
std::optional<Ease> EaseFromName(std::string_view name);
// Same, but an unknown name is logged as an error and `fallback` is returned (authored data).
Ease EaseFromNameOr(std::string_view name, Ease fallback);
std::string_view EaseName(Ease ease);

}  // namespace engine
