#pragma once

#include <string>
#include <vector>

#include "notifications/NotificationContent.h"

namespace qb {

// The eight reminder texts in English, Japanese and Chinese.
class NotificationTexts {
public:
    static constexpr int kCount = 8;
    enum class Language { English, Japanese, Chinese };

    static const std::vector<NotificationContent>& English();
    static const std::vector<NotificationContent>& Japanese();
    static const std::vector<NotificationContent>& Chinese();
    static const std::vector<NotificationContent>& Of(Language language);
    // "ja…" is Japanese, "zh…" Chinese, anything else English.
    static Language LanguageOf(const std::string& code);
};

}  // namespace qb
