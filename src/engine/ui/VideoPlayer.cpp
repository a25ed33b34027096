/*
 * Steps through a clip's frames by engine time and hands the current picture to a raw image. Play
 * rewinds and shows the first frame, Update spends the accumulated time, and Show is the one place
 * that writes the target's pixels.
 */
#include "engine/ui/VideoPlayer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RawImage.h"

namespace engine {

void VideoPlayer::Awake() {
    if (playOnAwake)
        Play();
}

void VideoPlayer::Play() {
    frame_ = 0;
    time_ = 0.0f;
    playing_ = clip && !clip->Empty();
    Show();
}

void VideoPlayer::Stop() {
    playing_ = false;
}

float VideoPlayer::FrameSeconds(int index) const {
    return std::max(clip->frames[static_cast<std::size_t>(index)].seconds, kMinFrameSeconds);
}

void VideoPlayer::Update() {
    if (!playing_ || !clip || clip->Empty())
        return;
    time_ += Object().GetEngine().Time().deltaTime;
    const int count = static_cast<int>(clip->frames.size());
    if (frame_ >= count) {
        // The clip was swapped for a shorter one while playing: start it over.
        frame_ = 0;
        time_ = 0.0f;
        Show();
    }
    bool changed = false;
    // Each frame passed takes only its own time, and the remainder carries over: with 0.1 s
    // frames, 0.25 s advances two frames and leaves 0.05 s. The positive minimum in FrameSeconds
    // makes the loop end.
    while (time_ >= FrameSeconds(frame_)) {
        if (frame_ + 1 >= count && !isLooping) {
            playing_ = false;  // the last frame stays on screen
            break;
        }
        time_ -= FrameSeconds(frame_);
        frame_ = (frame_ + 1) % count;
        changed = true;
    }
    if (changed)
        Show();
}

void VideoPlayer::Show() {
    if (!targetTexture)
        return;
    if (!clip || clip->Empty()) {
        targetTexture->pixels.reset();
        return;
    }
    targetTexture->pixels = clip->frames[static_cast<std::size_t>(frame_)].image;
}

}  // namespace engine
