#pragma once

#include <string_view>
#include <vector>

#include "core/SingletonComponent.h"

namespace engine {
class Engine;
}

namespace qb {

class IconEffect;

// Hands out the reward flights of a screen by name. One lives at a time; callers find it
// through Instance().
class IconEffectManager : public SingletonComponent<IconEffectManager> {
public:
    // The flights the merge mode asks for.
    static constexpr const char* kMergeCash = "merge_cash";
    static constexpr const char* kMergeCoin = "merge_coin";
    // Above the screens and popups, below the consent notice, the page turn, the input mask
    // and the ads.
    static constexpr int kSortOrder = 25000;

    std::vector<IconEffect*> IconEffectManagerList;

    // The first effect named `v`; nullptr (logged) when there is none.
    IconEffect* GetEffect(std::string_view v) const;

    // A canvas over the whole screen holding the two merge flights, each with its icon
    // template (a hidden child named "iconTemplate").
    static IconEffectManager* Create(engine::Engine& engine);
};

}  // namespace qb
