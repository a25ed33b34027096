// The driver's command lines over one headless game (no window), built once and played on:
// each input is up to eight lines, each handed to the driver as the loop hands it a line from
// standard input, and every reply must be an object with "ok" that the loop can write.
//
// The harness keeps the game inside its own temporary folder and keeps each input quick:
//  - `quit` is left out (it ends the process), and so is `perf` (it renders frames to time
//    them, a second or more a command under the sanitizers);
//  - `screenshot` writes only to a plain file name inside the temporary folder: any other
//    `file` (absolute, with a folder, "..", a NUL, not a string) becomes "shot.png" there;
//  - the frames a command may run are capped (step, drag, hold, stroke), so one input cannot
//    step the game for an hour.
// A line the harness would have to rewrite but cannot write back safely (nested too deeply to
// print) is left out; every other line reaches the driver byte for byte.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/driver/Driver.h"
#include "app/run/AppOptions.h"
#include "app/run/GameRunner.h"

namespace {

constexpr int kMaxLines = 8;
constexpr int kMaxFrames = 4;
constexpr double kMaxSeconds = 0.05;
constexpr std::size_t kMaxPoints = 6;
// Nesting the harness itself prints when it rewrites a line.
constexpr std::size_t kMaxRewriteDepth = 64;

app::GameRunner* Game() {
    static app::GameRunner* game = [] {
        app::AppOptions options;
        options.headless = true;
        options.dataDir = fuzz::TempDir() / "game";
        options.seed = 7;
        options.ads = "init_delay=0";
        auto* runner = new app::GameRunner(std::move(options));  // lives until the process ends
        fuzz::QuietLog();
        app::Driver& driver = runner->GetDriver();
        (void)driver.HandleLine(R"({"cmd":"step","seconds":4})");
        (void)driver.HandleLine(R"({"cmd":"click","name":"buttonStart"})");
        (void)driver.HandleLine(R"({"cmd":"step","frames":30})");
        return runner;
    }();
    return game;
}

bool PlainFileName(const nlohmann::json& file) {
    if (!file.is_string())
        return false;
    const std::string& name = file.get_ref<const std::string&>();
    if (name.empty() || name.size() > 64 || name == "." || name == "..")
        return false;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!allowed)
            return false;
    }
    return true;
}

// Caps a numeric field; true when it changed the command.
bool Cap(nlohmann::json& command, const char* field, double most) {
    auto it = command.find(field);
    if (it == command.end() || !it->is_number())
        return false;
    if (it->get<double>() <= most)
        return false;
    *it = most;
    return true;
}

// The line to hand to the driver: the input line itself, a rewritten one, or none.
std::optional<std::string> Admit(std::string_view line) {
    const auto parsed = fuzz::ParseJson(line);
    if (!parsed || !parsed->is_object())
        return std::string(line);  // the driver's own parse refuses it the same way
    nlohmann::json command = *parsed;
    const auto cmd = command.find("cmd");
    if (cmd == command.end() || !cmd->is_string())
        return std::string(line);
    const std::string name = cmd->get<std::string>();
    if (name == "quit" || name == "perf")
        return std::nullopt;
    bool changed = false;
    if (name == "screenshot") {
        auto file = command.find("file");
        if (file != command.end()) {
            const std::string inside =
                (fuzz::TempDir() / (PlainFileName(*file) ? file->get<std::string>() : "shot.png"))
                    .string();
            if (!file->is_string() || file->get<std::string>() != inside) {
                *file = inside;
                changed = true;
            }
        }
    }
    if (name == "step") {
        changed |= Cap(command, "frames", kMaxFrames);
        changed |= Cap(command, "seconds", kMaxSeconds);
    }
    if (name == "drag" || name == "hold")
        changed |= Cap(command, "seconds", kMaxSeconds);
    if (name == "stroke") {
        auto points = command.find("points");
        if (points != command.end() && points->is_array() && points->size() > kMaxPoints) {
            points->erase(points->begin() + kMaxPoints, points->end());
            changed = true;
        }
    }
    if (!changed)
        return std::string(line);
    if (fuzz::Depth(command) > kMaxRewriteDepth)
        return std::nullopt;
    return command.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    (void)Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    app::Driver& driver = Game()->GetDriver();
    std::string_view rest = fuzz::AsText(data, size);
    for (int lines = 0; lines < kMaxLines && !rest.empty(); ++lines) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const std::optional<std::string> admitted = Admit(line);
        if (!admitted)
            continue;
        const nlohmann::json reply = driver.HandleLine(*admitted);
        // What the loop relies on: one object with a boolean "ok", which it can always print.
        const auto ok = reply.find("ok");
        if (!reply.is_object() || ok == reply.end() || !ok->is_boolean())
            __builtin_trap();
        (void)reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return 0;
}
