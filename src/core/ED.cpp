/*
 * Forwards messages and exceptions to the engine log, adding the path of a scene object when one
 * is given.
 */
#include "core/ED.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace qb {
namespace {

// A null context leaves the message unchanged; with an object at Room/Desk, "no pen" becomes "no
// pen [Room/Desk]".
std::string WithContext(std::string_view message, const engine::GameObject* context) {
    std::string text(message);
    if (context)
        text += " [" + context->Path() + "]";
    return text;
}

}  // namespace

void ED::Log(std::string_view message) {
    engine::Log::Info(message);
}

void ED::Log(std::string_view message, const engine::GameObject* context) {
    engine::Log::Info(WithContext(message, context));
}

void ED::LogError(std::string_view message) {
    engine::Log::Error(message);
}

void ED::LogError(std::string_view message, const engine::GameObject* context) {
    engine::Log::Error(WithContext(message, context));
}

void ED::LogException(const std::exception& exception) {
    engine::Log::Exception(exception);
}

// The path travels as a separate argument here, and a null context becomes an empty string.
void ED::LogException(const std::exception& exception, const engine::GameObject* context) {
    engine::Log::Exception(exception, context ? context->Path() : std::string());
}

}  // namespace qb
