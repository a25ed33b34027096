#pragma once

#include <functional>
#include <memory>

namespace engine {

class Mixer;

// A sound output that pulls the mix from a mixer on a thread of its own (a sound card). The
// engine core has none; the desktop game opens one through engine/sdl. Opening may fail (no
// sound card, CI): the output then stays closed and the mixer keeps working offline.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool IsOpen() const = 0;
};

// Opens an output over `mixer`; it must stop pulling before it is destroyed.
using AudioOutputFactory = std::function<std::unique_ptr<AudioOutput>(Mixer& mixer)>;

}  // namespace engine
