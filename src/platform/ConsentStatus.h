#pragma once

namespace platform {

// What the consent SDK knows about the player's consent.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

}  // namespace platform
