#include "app/run/Application.h"

#include <cstdio>

#include "app/run/CommandLine.h"
#include "app/run/GameRunner.h"
#include "app/run/ProcessMemory.h"

namespace app {

int RunApplication(int argc, char** argv) {
    ProcessMemory::ReturnLargeBuffers();
    CommandLine::Result parsed = CommandLine::Parse(argc, argv);
    if (parsed.exitCode) {
        // Usage goes to stdout when asked for, errors to stderr; a driver never sees either.
        std::fputs(parsed.message.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        std::fputc('\n', *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    GameRunner runner(std::move(parsed.options));
    return runner.Run();
}

}  // namespace app
