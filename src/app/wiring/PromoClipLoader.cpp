/*
 * Turns a GIF under the streaming-assets folder into a playable clip. The path is resolved first,
 * then the whole file is read into memory, decoded and repacked as engine images. A stage that
 * fails logs its own reason and returns null, so a clip that is returned has at least one frame.
 */
#include "app/wiring/PromoClipLoader.h"

#include <fstream>
#include <sstream>

#include "drawing/StreamingAssets.h"
#include "engine/Log.h"
#include "platform/GifDecoder.h"

namespace app {

std::shared_ptr<const engine::VideoClip> PromoClipLoader::Load(const std::string& relativePath,
                                                               const std::string& root) {
    std::string reason;
    const std::filesystem::path base =
        root.empty() ? qb::StreamingAssets::Root() : std::filesystem::path(root);
    auto file = qb::StreamingAssets::Resolve(base, relativePath, reason);
    if (!file) {
        engine::Log::Error("promotion clip '" + relativePath + "' refused: " + reason);
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        engine::Log::Error("promotion clip: cannot open " + file->string());
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    platform::GifDecoder::Result decoded = platform::GifDecoder::Decode(bytes.str());
    if (!decoded.ok || decoded.frames.empty()) {
        engine::Log::Error("promotion clip " + file->string() +
                           " is not a readable GIF: " + decoded.error);
        return nullptr;
    }
    auto clip = std::make_shared<engine::VideoClip>();
    // The frames are taken by non-const reference because each pixel buffer is moved into its
    // image, which leaves `decoded` without pixels afterwards. Each frame keeps its own delay.
    for (platform::GifFrame& frame : decoded.frames)
        clip->frames.push_back({std::make_shared<const engine::PixelImage>(
                                    frame.width, frame.height, std::move(frame.rgba)),
                                frame.delaySeconds});
    return clip;
}

}  // namespace app
