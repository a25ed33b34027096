#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace platform::testing {

// Looks at the log lines written after the probe was made.
class StoreLogProbe {
public:
    StoreLogProbe() {
        const auto lines = engine::Log::Recent();
        since_ = lines.empty() ? 0 : lines.back().index + 1;
    }

    // True when an error line since the probe contains every given fragment.
    template <class... Fragments>
    bool ErrorWith(const Fragments&... fragments) const {
        for (const auto& line : engine::Log::Recent(since_)) {
            if (line.level != "error")
                continue;
            if ((... && (line.text.find(std::string_view(fragments)) != std::string::npos)))
                return true;
        }
        return false;
    }

    std::size_t ErrorCount() const {
        std::size_t count = 0;
        for (const auto& line : engine::Log::Recent(since_))
            count += line.level == "error";
        return count;
    }

private:
    std::size_t since_ = 0;
};

}  // namespace platform::testing
