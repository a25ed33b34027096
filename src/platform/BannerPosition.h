#pragma once

namespace platform {

// Where a banner sits on the screen.
enum class BannerPosition { TopCenter, BottomCenter };

}  // namespace platform
