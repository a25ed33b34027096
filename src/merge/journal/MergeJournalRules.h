#pragma once

#include <set>
#include <string>
#include <vector>

namespace qb {

// The arithmetic of the journal, the discoveries and the journal's scroll views, as plain
// functions: pages and family buttons over the collected set, discovery cash, and the snapping
// and padding of the two synchronised strips.
namespace MergeJournalRules {

// The collected-set entry of a family level: "<kind>_<lv>".
std::string ItemName(const std::string& kind, int lv);

// Merge cash paid for the first sighting of a level.
int DiscoveryCash(int lv);

// A family page: which of its `levels` levels were seen, how many, and the bar's fill.
struct Page {
    std::vector<bool> collected;
    int count = 0;
    float fill = 0.0f;
};
Page PageOf(const std::string& kind, int levels, const std::set<std::string>& collected);
// "count/levels".
std::string PageText(const Page& page);

// A family button shows its highest seen level in colour, or level 0 as a silhouette.
struct ButtonLook {
    int lv = 0;
    bool seen = false;
};
ButtonLook ButtonOf(const std::string& kind, int levels, const std::set<std::string>& collected);

// The pitch of the family buttons, in units.
inline constexpr float kButtonPitch = 220.0f;
// The index the journal scrolls to for `kind`: its last place in `kinds`, or 0 when absent.
int ScrollIndex(const std::vector<std::string>& kinds, const std::string& kind);
// The button strip's content position for index `i`.
inline float ScrollPosition(int i) {
    return static_cast<float>(i) * -kButtonPitch;
}

// The segment position a strip of `segments` pages snaps to from the normalised position `p`:
// the nearest segment, halves to the even one. Fewer than two segments snap to 0.
float SnapTarget(float p, int segments);
// One frame of the snap: `p` moves toward `target` by ten times the frame time's share.
float SnapStep(float p, float target, float deltaTime);

// Where a strip snapped in steps of `snapInterval` percent settles after a drag from `p`: the
// first step i in 1..snapCount with (i - 1) b < p <= i b gives i b; none (or no steps) gives 0.
float SyncedSnapTarget(float p, float snapInterval, int snapCount);

// The side padding that lets the first and last items of width `itemWidth` stand in the middle
// of a viewport `width` wide.
int Padding(float width, float itemWidth);

}  // namespace MergeJournalRules
}  // namespace qb
