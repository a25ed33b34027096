#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/ui/VideoClip.h"

namespace engine {

class RawImage;

// Plays a clip into a raw image, each frame for its own time, looping by default.
class VideoPlayer : public Component {
public:
    // A frame shorter than this is shown this long: a GIF with zero delays would otherwise
    // spin through every frame in one step (viewers treat such delays the same way).
    static constexpr float kMinFrameSeconds = 0.02f;

    std::shared_ptr<const VideoClip> clip;
    RawImage* targetTexture = nullptr;
    bool isLooping = true;
    bool playOnAwake = true;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    int FrameIndex() const { return frame_; }
    // Engine time the current frame has been shown.
    float FrameTime() const { return time_; }

protected:
    void Awake() override;
    void Update() override;

private:
    float FrameSeconds(int index) const;
    void Show();

    bool playing_ = false;
    int frame_ = 0;
    float time_ = 0.0f;
};

}  // namespace engine
