/*
 * Runs the game binary as a child process and talks to it in lockstep: one JSON command line out,
 * one reply line back. The higher-level calls all go through SendOk and then Send, which turns a
 * missing or malformed reply into a test failure plus an empty object, so callers can read fields
 * with defaults and carry on.
 */
#include "DriverSession.h"

#include <gtest/gtest.h>

#include "GameBinary.h"
#include "TextFile.h"

namespace testkit {
namespace {

using nlohmann::json;

std::vector<std::string> CommandLine(const std::filesystem::path& dataDir,
                                     const std::vector<std::string>& extra) {
    std::vector<std::string> argv = {GameBinary::Path().string(), "--headless", "--driver",
                                     "--data-dir", dataDir.string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return argv;
}

}  // namespace

// stderr_ is declared before process_ and so is initialised first, which matters because process_
// is built from it.
DriverSession::DriverSession(const std::filesystem::path& dataDir,
                             const std::vector<std::string>& extra)
    : stderr_(dataDir / "stderr.txt"), process_(CommandLine(dataDir, extra), stderr_) {}

std::string DriverSession::Stderr() const {
    return ReadTextFile(stderr_);
}

json DriverSession::Send(const std::string& line) {
    EXPECT_TRUE(process_.WriteLine(line)) << line;
    const auto reply = process_.ReadLine();
    if (!reply) {
        ADD_FAILURE() << "no reply to " << line << "; stderr:\n" << Stderr();
        return json::object();
    }
    // Every line on stdout must be a JSON reply: nothing else may share the channel.
    json parsed = json::parse(*reply, nullptr, false);
    // The parse above does not throw: bad text gives a discarded value, which is no object and
    // fails here.
    EXPECT_TRUE(parsed.is_object() && parsed.contains("ok")) << *reply;
    return parsed.is_object() ? parsed : json::object();
}

json DriverSession::SendOk(const json& command) {
    json reply = Send(command);
    EXPECT_EQ(reply.value("ok", false), true) << command.dump() << " -> " << reply.dump();
    return reply;
}

json DriverSession::Find(const std::string& name) {
    const json objects = SendOk({{"cmd", "find"}, {"name", name}}).value("objects", json::array());
    return objects.empty() ? json(nullptr) : objects[0];
}

// Looks before stepping, so an object already active gives 0; with maxFrames 2 there are up to
// three looks and two steps.
int DriverSession::StepUntilActive(const std::string& name, int maxFrames) {
    for (int frames = 0;; ++frames) {
        const json object = Find(name);
        if (object.is_object() && object.value("active", false))
            return frames;
        if (frames == maxFrames)
            break;
        // A refused step ends the loop at once instead of repeating the same failure for each
        // remaining frame.
        if (SendOk({{"cmd", "step"}}).value("ok", false) != true)
            break;
    }
    ADD_FAILURE() << name << " was not active within " << maxFrames << " frames";
    return -1;
}

json DriverSession::LogLines(std::size_t since) {
    return SendOk({{"cmd", "log"}, {"since", since}}).value("lines", json::array());
}

bool DriverSession::LogHas(const std::string& text, std::size_t since) {
    for (const auto& line : LogLines(since))
        if (line.value("text", "").find(text) != std::string::npos)
            return true;
    return false;
}

}  // namespace testkit
