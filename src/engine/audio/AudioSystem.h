#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One-shot clips by name, one music source with volume, and a pitch parameter.
// Without a device (headless) it mixes nothing but still records what was asked.
class AudioSystem {
public:
    explicit AudioSystem(bool openDevice);
    ~AudioSystem();

    void PlayOneShot(std::string_view clip, float volume = 1.0f);
    // Names of the clips played so far (for tests and tools).
    const std::vector<std::string>& PlayedClips() const { return played_; }

private:
    bool openDevice_;
    std::vector<std::string> played_;
};

}  // namespace engine
