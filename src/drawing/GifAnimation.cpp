/*
 * Shows a stage's GIF as a looping video clip and registers a prefab template for each suitable
 * GIF in the streaming assets. An instance polls the shared GifLoader from Update: it waits while
 * the loader is busy with another GIF, requests its own path, and takes the frames once they are
 * ready. The loader serves one URL at a time, so instances take turns by comparing that URL with
 * their own path. Both a finished clip and a failure end the polling for good.
 */
#include "drawing/GifAnimation.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "drawing/GifLoader.h"
#include "drawing/PathGenerator.h"
#include "drawing/StreamingAssets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefabLibrary.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VideoPlayer.h"

namespace qb {
namespace {

// "006_After" → the object name of an after-animation; empty when the stem is no stage
// animation's (digits, then the after or before foot).
std::string ObjectNameFor(const std::string& stem) {
    for (const auto& [foot, name] :
         {std::pair{PathGenerator::GIF_AFTER_FOOT, GifAnimation::kAfterObject},
          std::pair{PathGenerator::GIF_BEFORE_FOOT, GifAnimation::kBeforeObject}}) {
        const std::string tail = foot;
        // At least three characters must stand before the foot, and the test below wants digits
        // throughout: 006 and 0123 pass, 12 and 06a do not.
        if (stem.size() < tail.size() + 3 ||
            stem.compare(stem.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        const std::string digits = stem.substr(0, stem.size() - tail.size());
        // The unsigned char parameter matters, as isdigit is undefined for negative char values.
        if (std::all_of(digits.begin(), digits.end(),
                        [](unsigned char c) { return std::isdigit(c); }))
            return name;
    }
    return {};
}

}  // namespace

GifAnimation::GifAnimation(std::string gifPath, engine::RawImage* frames,
                           engine::VideoPlayer* player)
    : gifPath_(std::move(gifPath)), frames_(frames), player_(player) {}

void GifAnimation::OnEnable() {
    // Shown again: the loop starts over. The first showing loads in Update, so an animation
    // that is made and hidden at once (a stage not solved yet) costs nothing.
    if (clip_ && player_)
        player_->Play();
}

void GifAnimation::Update() {
    Advance();
}

// Moves the load on by at most one request per call and never blocks; Update repeats it each frame
// until clip_ or failed_ is set.
void GifAnimation::Advance() {
    if (clip_ || failed_)
        return;
    if (gifPath_.empty() || !frames_ || !player_) {
        Fail("the template has no GIF or nothing to show it in");
        return;
    }
    GifLoader* loader = GifLoader::Singleton();
    if (!loader) {
        Fail("this game has no GifLoader");
        return;
    }
    // Having asked once is not enough: another instance may have pointed the shared loader at its
    // own GIF since, and then this one has to ask again.
    if (!requested_ || loader->Url() != gifPath_) {
        // Busy with another GIF: ask again on a later frame.
        if (loader->nowState == GifLoader::State::Loading)
            return;
        requested_ = true;
        loader->SetGifFromUrl(gifPath_);
    }
    switch (loader->nowState) {
        case GifLoader::State::Ready:
            Take(*loader);
            break;
        case GifLoader::State::None:
            // By now this instance has made its request, so an idle loader is read as a failed
            // load.
            Fail("its GIF did not load");
            break;
        default:
            break;  // still on its way
    }
}

// Moves the frames out of the loader and copies the screen size before Clear, because everything
// below works from these local values.
void GifAnimation::Take(GifLoader& loader) {
    std::vector<platform::GifFrame> decoded = std::move(loader.m_gifTextureList);
    const int screenW = loader.width, screenH = loader.height;
    // The frames are ours now; the loader is free for the next request.
    loader.Clear();
    if (decoded.empty() || screenW <= 0 || screenH <= 0) {
        Fail("its GIF has no frames");
        return;
    }
    const platform::GifFrame& first = decoded.front();
    engine::RectTransform& t = frames_->Object().Transform();
    // Anchors are fractions of the GIF's screen, so the picture scales with its parent. A first
    // frame of 100x200 at (50, 100) on a 200x400 screen spans 0.25 to 0.75 both ways. Later frames
    // are shown in this same rectangle.
    t.SetAnchors({static_cast<float>(first.x) / screenW, static_cast<float>(first.y) / screenH},
                 {static_cast<float>(first.x + first.width) / screenW,
                  static_cast<float>(first.y + first.height) / screenH});
    // With no extra size or offset, the rectangle is exactly the one the anchors span.
    t.sizeDelta = {0, 0};
    t.anchoredPosition = {0, 0};
    auto clip = std::make_shared<engine::VideoClip>();
    // The pixel buffers are moved, not copied, which leaves the decoded frames empty; they are
    // dropped when this method returns.
    for (platform::GifFrame& frame : decoded)
        clip->frames.push_back({std::make_shared<const engine::PixelImage>(
                                    frame.width, frame.height, std::move(frame.rgba)),
                                frame.delaySeconds});
    // Setting clip_ stops further polling and lets OnEnable restart the loop from now on.
    clip_ = clip;
    player_->clip = clip_;
    player_->isLooping = true;
    player_->Play();
}

// Nothing resets failed_, so the instance does not retry and the error is logged once.
void GifAnimation::Fail(const std::string& reason) {
    failed_ = true;
    engine::Log::Error("stage animation '" + gifPath_ + "': " + reason +
                       "; the picture stays still");
}

// The image sits on a child of its own because Take changes its anchors, while the root with the
// player and this component stays stretched over the parent.
engine::GameObject* GifAnimation::Build(engine::GameObject* parent, const std::string& name,
                                        const std::string& gifPath) {
    auto& engine = engine::Engine::Current();
    engine::GameObject* root = parent ? parent->CreateChild(name) : engine.CreateObject(name);
    root->Transform().Stretch();
    engine::GameObject* holder = root->CreateChild("frames");
    holder->Transform().Stretch();
    auto* frames = holder->AddComponent<engine::RawImage>();
    frames->raycastTarget = false;  // the strokes go to the picture underneath
    auto* player = root->AddComponent<engine::VideoPlayer>();
    player->targetTexture = frames;
    // There is no clip yet at this point; Take starts the player once it has one.
    player->playOnAwake = false;
    root->AddComponent<GifAnimation>(gifPath, frames, player);
    return root;
}

// The loader's template is registered first, so it exists even when the folder does not. The
// result counts the GIF templates alone.
int GifAnimation::RegisterTemplates(engine::PrefabLibrary& prefabs,
                                    const std::filesystem::path& streamingRoot) {
    prefabs.Register(kLoaderTemplate, [](engine::GameObject* parent) {
        auto& engine = engine::Engine::Current();
        engine::GameObject* object =
            parent ? parent->CreateChild(kLoaderTemplate) : engine.CreateObject(kLoaderTemplate);
        object->AddComponent<GifLoader>();
        return object;
    });
    // "gifanimation/" names both the template folder and the streaming-assets folder.
    const std::string folder = PathGenerator::GIFS_DIRECTORY_PATH;
    const std::filesystem::path dir = streamingRoot / folder;
    std::error_code ec;
    // The error_code form answers false for a missing or unreadable folder instead of throwing.
    if (!std::filesystem::is_directory(dir, ec)) {
        engine::Log::Info("no stage animations: " + dir.string() + " is not a folder");
        return 0;
    }
    // The extension match is case-sensitive, so a file ending in .GIF is passed over without a log
    // line.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".gif")
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes registration and its log lines come
    // out the same on each run.
    std::sort(files.begin(), files.end());
    int count = 0;
    for (const auto& file : files) {
        const std::string stem = file.stem().string();
        const std::string name = ObjectNameFor(stem);
        if (name.empty()) {
            engine::Log::Error("stage animation " + file.string() +
                               " left out: its name is not NNN_After.gif or NNN_Before.gif");
            continue;
        }
        const std::string gifPath = folder + file.filename().string();
        // The key leaves out the extension while gifPath keeps it: 006_After.gif is registered
        // under its folder plus 006_After. Both strings are captured by value because the factory
        // runs after this loop has ended.
        prefabs.Register(folder + stem, [name, gifPath](engine::GameObject* parent) {
            return Build(parent, name, gifPath);
        });
        ++count;
    }
    return count;
}

int GifAnimation::RegisterTemplates(engine::PrefabLibrary& prefabs) {
    return RegisterTemplates(prefabs, StreamingAssets::Root());
}

}  // namespace qb
