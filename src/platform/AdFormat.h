#pragma once

namespace platform {

// The ad formats the mediation SDK serves.
enum class AdFormat { Interstitial, Rewarded, Banner, MRec };

// The SDK's own name of a format, as it appears in AdInfo::AdFormat.
constexpr const char* AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
    }
    return "";
}

}  // namespace platform
