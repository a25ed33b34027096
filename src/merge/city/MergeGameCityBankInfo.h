#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace qb {

// The bank row's payouts, read at a glance: on one line what a merge level-up may pay at the
// bank's level now (the chance and the merge coins, the chance and the merge cash), on the next
// line the same at the next level. At the top level the next line is hidden.
class MergeGameCityBankInfo : public engine::Component {
public:
    // The keyed format of one payout: "{0}" the chance in percent, "{1}" the amount.
    static constexpr const char* kOddsKey = "merge_city_bank_odds";

    struct Line {
        engine::Text* coin = nullptr;
        engine::Text* cash = nullptr;
    };
    Line now;
    Line next;
    engine::GameObject* _nextObj = nullptr;  // the next level's line, hidden at the top

    // Shows the payouts at bank level `lv` (0 to 20) and at lv + 1.
    void Show(int lv);
    // The level shown now, or -1 before the first Show.
    int ShownLevel() const { return shownLevel_; }

private:
    static void ShowLine(const Line& line, int lv);

    int shownLevel_ = -1;
};

}  // namespace qb
