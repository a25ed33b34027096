#include "config/GameLinks.h"

#include <cstdlib>

namespace qb::GameLinks {
namespace {
std::string FromEnv(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}
}  // namespace

// The game has no web presence of its own yet; the defaults are local placeholders under the
// reserved example domain, so nothing real is ever contacted unless a setting says so.
std::string StorePage() {
    return FromEnv("QB_STORE_URL", "https://quillbrook.example/store");
}
std::string PrivacyPolicy() {
    return FromEnv("QB_PRIVACY_URL", "https://quillbrook.example/privacy");
}
std::string PromotedAppGif() {
    return FromEnv("QB_PROMO_GIF_URL", "gifanimation/promo");
}

}  // namespace qb::GameLinks
