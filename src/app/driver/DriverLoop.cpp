/*
 * Run passes each input line to Answer, which has the driver handle it and writes the reply before
 * looking at the quit flag, so a quit command still gets its answer.
 */
#include "app/driver/DriverLoop.h"

#include <istream>
#include <ostream>
#include <string>

#include "app/driver/Driver.h"

namespace app {

void DriverLoop::Write(std::ostream& out, const nlohmann::json& reply) {
    // Object names and texts may hold broken UTF-8; replace rather than throw mid-reply.
    out << reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
}

bool DriverLoop::Answer(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    Write(out_, driver_.HandleLine(line));
    return !driver_.QuitRequested();
}

void DriverLoop::Run(const std::function<bool()>& stop) {
    std::string line;
    auto stopped = [&] { return driver_.QuitRequested() || (stop && stop()); };
    // The stop test comes before getline, so no line is consumed and then left unanswered.
    while (!stopped() && std::getline(in_, line))
        if (!Answer(line))
            break;
}

}  // namespace app
