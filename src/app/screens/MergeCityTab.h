#pragma once

namespace qb {
class MargeGameCityShop;
class MergePopUpManager;
}  // namespace qb

namespace app {

// Fills the merge store's city tab with the city shop: a row per building with its name and
// level, what its power does, its level pips and the price of the next level. Finds the store
// among the layer's popups; without one (or with the city switched off) nothing is built.
qb::MargeGameCityShop* MergeCityTab(qb::MergePopUpManager& popUps);

}  // namespace app
