/*
 * Turns the program's arguments into AppOptions, or into an exit code with a message to print. The
 * argc/argv form drops the program name and calls the vector form, where Describe binds each
 * option to a field and CLI11 fills those fields while parsing. The clock time and window size
 * arrive as plain text and are converted afterwards. A result without an exit code means the game
 * should run.
 */
#include "app/run/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>

#include "app/run/IsoTime.h"

namespace app {
namespace {

constexpr int kMaxWindowSide = 8192;
constexpr int kMaxFrames = 100'000'000;

// "540x960" -> {540, 960}; empty string when valid, else the reason.
std::string ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return "expected WIDTHxHEIGHT, e.g. 540x960";
    auto number = [](std::string_view s, int& out) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // The whole piece must be a number: "540x960x2" splits at the first x and leaves "960x2",
        // where reading stops early and the size is refused. Overflow comes back as an error code.
        return ec == std::errc{} && end == s.data() + s.size() && !s.empty();
    };
    const std::string_view all(text);
    if (!number(all.substr(0, x), width) || !number(all.substr(x + 1), height))
        return "expected WIDTHxHEIGHT, e.g. 540x960";
    // Signs are read as part of the number, so "-5x960" gets this far and is refused here.
    if (width < 1 || height < 1 || width > kMaxWindowSide || height > kMaxWindowSide)
        return "each side must be between 1 and " + std::to_string(kMaxWindowSide);
    return {};
}

// Language tags as the game uses them: "en", "ja", "zh-Hans", "pt_BR".
bool ValidLanguage(const std::string& code) {
    if (code.empty() || code.size() > 16)
        return false;
    // The cast is needed because std::isalpha is undefined for negative char values. A leading "-"
    // or "_" is refused, while "zh-Hans" passes.
    if (!std::isalpha(static_cast<unsigned char>(code.front())))
        return false;
    for (char c : code)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            return false;
    return true;
}

// CLI11 keeps references to these arguments, so they must outlive the parse call.
void Describe(CLI::App& cli, AppOptions& o, std::string& now, std::string& windowSize) {
    cli.add_flag("--headless", o.headless, "Run without a window at a fixed 1/60 s step");
    auto* driver = cli.add_flag("--driver", o.driver,
                                "Read JSON commands on stdin, answer one JSON line each");
    cli.add_option("--data-dir", o.dataDir, "Folder for the save database and the log");
    cli.add_option("--seed", o.seed, "Seed of the random generator (0 to 2^64-1)")
        ->check(CLI::Validator(
            [](std::string& s) {
                // CLI11 would wrap "-3" into a huge unsigned seed; a seed has no sign.
                std::uint64_t value = 0;
                // Only checks the text; CLI11 does its own conversion into o.seed. "12abc" stops
                // at the a, and 2^64 overflows, so both are refused.
                const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
                return ec == std::errc{} && end == s.data() + s.size() && !s.empty()
                           ? std::string{}
                           : "not a whole number from 0 to 18446744073709551615";
            },
            "N"));
    cli.add_option("--remote-config", o.remoteConfig, "Remote-config source: a JSON file or URL");
    cli.add_option("--lang", o.language, "Language code (en, ja, zh-Hans, ...)")
        ->check(CLI::Validator(
            [](std::string& s) { return ValidLanguage(s) ? std::string{} : "not a language code"; },
            "CODE"));
    cli.add_option("--now", now, "Start the game clock at this ISO 8601 time");
    cli.add_option("--ads", o.ads, "Ad stand-in options");
    auto* frames = cli.add_option("--frames", o.frames, "Run this many frames, then exit")
                       ->check(CLI::Range(1, kMaxFrames));
    cli.add_flag("--report", o.report, "With --frames: print update/render times and memory")
        ->needs(frames);
    cli.add_option("--screenshot", o.screenshot, "With --frames: write the last frame as PNG")
        ->needs(frames);
    cli.add_option("--demo", o.demoDir, "Autoplay the game, writing screenshots to DIR");
    cli.add_flag("--from-notification", o.fromNotification, "Launched from a reminder");
    cli.add_option("--window-size", windowSize, "Window size in pixels, WIDTHxHEIGHT");
    // Since --report and --screenshot need --frames, this rules them out in driver mode too.
    driver->excludes(frames);
}

CommandLine::Result Fail(std::string message) {
    // Starts from a fresh result, so options read before the error are dropped.
    CommandLine::Result r;
    r.exitCode = CommandLine::kUsageError;
    r.message = std::move(message);
    return r;
}

}  // namespace

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    std::string now;
    std::string windowSize;
    CLI::App cli("Quillbrook: a drawing puzzle and idle merge game", "quillbrook");
    Describe(cli, result.options, now, windowSize);
    try {
        // CLI11 consumes a vector from the back.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError in CLI11, so its handler must stand first, or --help
        // would end as a usage error.
        result.exitCode = 0;
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        return Fail(std::string(e.what()) + "\nRun with --help for the options.");
    }
    // Empty means the option was not given, and the clock's start stays unset.
    if (!now.empty()) {
        result.options.now = IsoTime::Parse(now);
        if (!result.options.now)
            return Fail("--now: not an ISO 8601 time: " + now + " (e.g. 2024-05-01T09:30:00)");
    }
    if (!windowSize.empty()) {
        // Without the option, the defaults of 540 and 960 remain.
        auto& o = result.options;
        if (auto error = ParseWindowSize(windowSize, o.windowWidth, o.windowHeight); !error.empty())
            return Fail("--window-size: " + error);
    }
    return result;
}

}  // namespace app
