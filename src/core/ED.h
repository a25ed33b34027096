#pragma once

#include <exception>
#include <string_view>

namespace engine {
class GameObject;
}

namespace qb {

// The game's log calls, straight to the engine's log at the matching level. A context is the
// scene object an entry refers to; its path is appended so the entry can be traced in the tree.
class ED {
public:
    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::GameObject* context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const engine::GameObject* context);
    static void LogException(const std::exception& exception);
    static void LogException(const std::exception& exception, const engine::GameObject* context);
};

}  // namespace qb
