#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// The automation protocol's dispatcher: one JSON command in, one JSON reply out.
//
// A handler receives the whole command object and returns the reply's fields (an object, or
// null for none); the driver adds "ok": true. A handler reports a bad request by throwing
// DriverError; any exception becomes {"ok":false,"error":"<cmd>: <what>"} and the game goes on.
// A command carrying an "id" gets it back in its reply.
class Driver {
public:
    using Handler = std::function<nlohmann::json(const nlohmann::json& command)>;

    // Adds a command, or replaces the one of that name.
    void RegisterCommand(const std::string& name, Handler handler);
    bool HasCommand(std::string_view name) const;
    std::vector<std::string> CommandNames() const;

    nlohmann::json Handle(const nlohmann::json& command);
    // Parses one line of input first; a malformed line gets an error reply.
    nlohmann::json HandleLine(std::string_view line);

    // Set by the quit command; the loop that feeds the driver stops after replying.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    static nlohmann::json Error(const std::string& message);

private:
    nlohmann::json Dispatch(const nlohmann::json& command);

    std::map<std::string, Handler, std::less<>> commands_;
    bool quitRequested_ = false;
};

}  // namespace app
