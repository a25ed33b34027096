#include "app/driver/Driver.h"

#include "app/driver/DriverError.h"
#include "engine/Log.h"
#include "platform/JsonLimits.h"

namespace app {

void Driver::RegisterCommand(const std::string& name, Handler handler) {
    commands_[name] = std::move(handler);
}

bool Driver::HasCommand(std::string_view name) const {
    return commands_.find(name) != commands_.end();
}

std::vector<std::string> Driver::CommandNames() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : commands_)
        names.push_back(name);
    return names;
}

nlohmann::json Driver::Error(const std::string& message) {
    return {{"ok", false}, {"error", message}};
}

nlohmann::json Driver::Handle(const nlohmann::json& command) {
    if (!command.is_object())
        return Error("a command must be a JSON object");
    const auto id = command.find("id");
    // Copying an id back recurses once per level: a deep one is refused before anything runs.
    if (id != command.end() &&
        platform::JsonLimits::ValueDepth(*id) > platform::JsonLimits::kMaxDepth)
        return Error("field id is nested deeper than " +
                     std::to_string(platform::JsonLimits::kMaxDepth) + " levels");
    nlohmann::json reply = Dispatch(command);
    if (id != command.end())
        reply["id"] = *id;
    return reply;
}

nlohmann::json Driver::Dispatch(const nlohmann::json& command) {
    const auto cmd = command.find("cmd");
    if (cmd == command.end())
        return Error("missing field: cmd");
    if (!cmd->is_string())
        return Error("field cmd must be a string");
    const std::string name = cmd->get<std::string>();
    const auto it = commands_.find(name);
    if (it == commands_.end())
        return Error("unknown command: " + name);
    try {
        nlohmann::json fields = it->second(command);
        nlohmann::json reply = {{"ok", true}};
        if (fields.is_object())
            reply.update(fields);
        if (!reply["ok"].is_boolean())
            reply["ok"] = true;
        return reply;
    } catch (const DriverError& e) {
        return Error(name + ": " + e.what());
    } catch (const std::exception& e) {
        // A fault in a handler is a bug, not a bad request: keep it in the log too.
        engine::Log::Exception(e, "driver command " + name);
        return Error(name + ": " + e.what());
    }
}

nlohmann::json Driver::HandleLine(std::string_view line) {
    // A line nested deeper than any command needs is refused before it is parsed (the reply
    // and the log would copy and print it level by level).
    if (platform::JsonLimits::NestingDepth(line) > platform::JsonLimits::kMaxDepth)
        return Error("a command line may nest at most " +
                     std::to_string(platform::JsonLimits::kMaxDepth) + " levels deep");
    nlohmann::json command = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (command.is_discarded())
        return Error("malformed JSON line");
    return Handle(command);
}

}  // namespace app
