#pragma once

#include <string>

namespace qb {

// Addresses the game opens or shows (store page, privacy policy, promoted app). They are
// settings: $QB_STORE_URL, $QB_PRIVACY_URL and $QB_PROMO_GIF_URL override the built-in ones.
namespace GameLinks {
std::string StorePage();
std::string PrivacyPolicy();
std::string PromotedAppGif();
}  // namespace GameLinks

}  // namespace qb
