#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/VideoClip.h"

namespace engine {
class GameObject;
class PrefabLibrary;
class RawImage;
class VideoPlayer;
}  // namespace engine

namespace qb {

class GifLoader;

// A stage's looping animation over the picture: what the templates "gifanimation/NNN_After"
// and "gifanimation/NNN_Before" build. The first time it is on screen it has the game's
// `GifLoader` fetch and decode its GIF from the streaming assets, takes the frames and plays
// them in `frames`. The GIF's screen stands for the whole picture: the frames are laid over the
// part of it they cover.
class GifAnimation : public engine::Component {
public:
    static constexpr const char* kLoaderTemplate = "GifLoader";
    static constexpr const char* kAfterObject = "gifAniAfter";
    static constexpr const char* kBeforeObject = "gifAniBefore";

    GifAnimation(std::string gifPath, engine::RawImage* frames, engine::VideoPlayer* player);

    const std::string& GifPath() const { return gifPath_; }
    engine::RawImage* Frames() const { return frames_; }
    engine::VideoPlayer* Player() const { return player_; }
    // The decoded frames, once they have arrived; nullptr before and after a failure.
    const std::shared_ptr<const engine::VideoClip>& Clip() const { return clip_; }
    bool Failed() const { return failed_; }

    // An animation of `gifPath` (a streaming-assets path) named `name`, filling `parent`.
    static engine::GameObject* Build(engine::GameObject* parent, const std::string& name,
                                     const std::string& gifPath);
    // Registers the loader's template and one template per stage animation found in the
    // "gifanimation" folder of `streamingRoot` ("006_After.gif" → "gifanimation/006_After").
    // Files named otherwise are logged and left out. Returns the animations registered.
    static int RegisterTemplates(engine::PrefabLibrary& prefabs,
                                 const std::filesystem::path& streamingRoot);
    // The same for the game's own streaming-assets folder.
    static int RegisterTemplates(engine::PrefabLibrary& prefabs);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Advance();
    void Take(GifLoader& loader);
    void Fail(const std::string& reason);

    std::string gifPath_;
    engine::RawImage* frames_ = nullptr;
    engine::VideoPlayer* player_ = nullptr;
    std::shared_ptr<const engine::VideoClip> clip_;
    bool requested_ = false;
    bool failed_ = false;
};

}  // namespace qb
