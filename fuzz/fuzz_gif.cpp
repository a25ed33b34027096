// GIF bytes, as a downloaded promotion clip or an authored animation brings them, through the
// decoder that composes every frame.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/GifDecoder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = platform::GifDecoder::Decode(std::string(fuzz::AsText(data, size)));
    if (!result.ok)
        return 0;
    // What the players of the frames rely on: at least one frame, each inside the screen with
    // exactly its pixels' bytes and a positive delay.
    if (result.frames.empty())
        __builtin_trap();
    for (const auto& frame : result.frames) {
        const bool inside = frame.x >= 0 && frame.y >= 0 && frame.width > 0 && frame.height > 0 &&
                            frame.x + frame.width <= result.width &&
                            frame.y + frame.height <= result.height;
        if (!inside ||
            frame.rgba.size() != static_cast<std::size_t>(frame.width) * frame.height * 4 ||
            !(frame.delaySeconds > 0))
            __builtin_trap();
    }
    return 0;
}
