#pragma once

namespace qb {

// The format of a paid ad impression.
enum class AdType { Undefined = 0, Interstitial = 1, Rewarded = 2, Banner = 3, MRec = 4 };

}  // namespace qb
