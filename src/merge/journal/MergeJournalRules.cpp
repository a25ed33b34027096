/*
 * Holds the journal's calculations, free of widgets and state. The page and button functions look
 * up names built by ItemName in the collected set, so that format must match the entries stored
 * there. The scroll functions turn a normalised position into a snap target and ease toward it.
 */
#include "merge/journal/MergeJournalRules.h"

#include <algorithm>
#include <cmath>

namespace qb::MergeJournalRules {

std::string ItemName(const std::string& kind, int lv) {
    return kind + "_" + std::to_string(lv);
}

int DiscoveryCash(int lv) {
    return lv < 4 ? 5 : 10;
}

Page PageOf(const std::string& kind, int levels, const std::set<std::string>& collected) {
    Page page;
    const int n = std::max(0, levels);
    page.collected.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const bool seen = collected.count(ItemName(kind, k)) > 0;
        page.collected[static_cast<std::size_t>(k)] = seen;
        page.count += seen ? 1 : 0;
    }
    page.fill = n > 0 ? static_cast<float>(page.count) / static_cast<float>(n) : 0.0f;
    return page;
}

std::string PageText(const Page& page) {
    return std::to_string(page.count) + "/" + std::to_string(page.collected.size());
}

ButtonLook ButtonOf(const std::string& kind, int levels, const std::set<std::string>& collected) {
    // Searches from the top, so gaps below do not matter: with levels 0 and 3 seen, the button
    // shows 3.
    for (int k = levels - 1; k >= 0; --k)
        if (collected.count(ItemName(kind, k)) > 0)
            return {k, true};
    return {0, false};
}

int ScrollIndex(const std::vector<std::string>& kinds, const std::string& kind) {
    for (int i = static_cast<int>(kinds.size()) - 1; i >= 0; --i)
        if (kinds[static_cast<std::size_t>(i)] == kind)
            return i;
    return 0;
}

float SnapTarget(float p, int segments) {
    if (segments < 2)
        return 0.0f;
    const float step = 1.0f / static_cast<float>(segments - 1);
    // nearbyint follows the default rounding mode: halves go to the even neighbour.
    const float k = std::clamp(std::nearbyint(p / step), 0.0f, static_cast<float>(segments - 1));
    // With 5 segments the step is 0.25; a position of 0.4 is 1.6 steps, rounds to 2 and snaps to
    // 0.5.
    return step * k;
}

float SnapStep(float p, float target, float deltaTime) {
    // The share is capped at 1 so a long frame lands on the target instead of passing it; a frame
    // of 0.02 s covers a fifth of the way.
    return p + (target - p) * std::min(1.0f, std::max(0.0f, 10.0f * deltaTime));
}

float SyncedSnapTarget(float p, float snapInterval, int snapCount) {
    if (snapCount <= 0)
        return 0.0f;
    const float b = snapInterval / 100.0f;
    // With an interval of 25 and 4 steps, 0.3 lies in (0.25, 0.5] and settles at 0.5. A position
    // past the last step matches none and returns 0.
    for (int i = 1; i <= snapCount; ++i)
        if (static_cast<float>(i - 1) * b < p && p <= static_cast<float>(i) * b)
            return static_cast<float>(i) * b;
    return 0.0f;
}

int Padding(float width, float itemWidth) {
    return static_cast<int>(width * 0.5f - itemWidth / 2.0f);
}

}  // namespace qb::MergeJournalRules
