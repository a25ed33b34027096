#pragma once

namespace engine {

// One-shot clips by name, a music source and a pitch parameter.
class AudioSystem {
public:
    explicit AudioSystem(bool openDevice) : openDevice_(openDevice) {}

private:
    bool openDevice_;
};

}  // namespace engine
