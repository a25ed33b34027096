#pragma once

#include <filesystem>

namespace testkit {

// The game executable under test: $QB_BINARY (CTest sets it), else the build tree's
// quillbrook next to the tests folder of the running test binary.
class GameBinary {
public:
    static std::filesystem::path Path();
};

}  // namespace testkit
