/*
 * Turns a GIF address into decoded frames that a view can poll for through `nowState`. An http
 * address is fetched on a worker thread and its result posted to the main thread; other text is
 * resolved inside the streaming-assets root and read at once. Both routes end in `OnFetched`,
 * which decodes the bytes, fills the frame list and size, and sets `Ready`, or logs and falls back
 * to `None`. A request made while the state is `Loading` is turned down.
 */
#include "drawing/GifLoader.h"

#include <fstream>
#include <sstream>

#include "drawing/StageRemoteValues.h"
#include "drawing/StreamingAssets.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "platform/GifDecoder.h"
#include "platform/HttpFetch.h"

namespace qb {

void GifLoader::Start() {
    if (IsInstance() && m_loadOnStart)
        SetGifFromUrl(StageRemoteValues::OurNewAppGifURL());
}

void GifLoader::OnDestroy() {
    // Blocks until the running request returns. The worker also holds a reference to the
    // main-thread queue, so it must end before the loader lets go of it.
    if (worker_.joinable())
        worker_.join();  // its result is dropped: the loader is gone by then
    Clear();
}

void GifLoader::SetGifFromUrl(const std::string& url) {
    if (url.empty()) {
        engine::Log::Info("URL is nothing.");
        return;
    }
    if (nowState == State::Loading) {
        engine::Log::Error("Already loading.");
        return;
    }
    nowState = State::Loading;
    url_ = url;
    if (url.rfind("http", 0) == 0) {
        // A finished thread stays joinable until it is joined. If `Clear` reset the state during a
        // fetch, this waits for that fetch to end.
        if (worker_.joinable())
            worker_.join();
        auto& main = engine::Engine::Current().MainThread();
        // The worker touches nothing of the loader: the result goes back to the main thread,
        // where the handle tells whether the loader is still there to take it.
        worker_ = std::jthread([url, self = engine::HandleOf(this), &main] {
            platform::HttpResult r = platform::HttpGet(url);
            main.Post([self, r = std::move(r)] {
                if (GifLoader* loader = self.Get())
                    loader->OnFetched(
                        r.ok, r.body,
                        r.error.empty() ? "status " + std::to_string(r.status) : r.error);
            });
        });
        return;
    }
    // A local path (it may come from a remote value) is read only from inside the folder.
    std::string reason;
    const std::filesystem::path root =
        streamingRoot.empty() ? StreamingAssets::Root() : std::filesystem::path(streamingRoot);
    auto file = StreamingAssets::Resolve(root, url, reason);
    if (!file) {
        OnFetched(false, {}, "refused '" + url + "': " + reason);
        return;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        OnFetched(false, {}, "cannot open " + file->string());
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    OnFetched(true, bytes.str(), {});
}

void GifLoader::OnFetched(bool ok, const std::string& bytes, const std::string& error) {
    if (!ok) {
        engine::Log::Error("File load error.\n" + error);
        nowState = State::None;
        return;
    }
    // The old frames go only now, so a failed fetch leaves the list untouched. `Clear` also sets
    // `None`, hence `Loading` is set again for the decode.
    Clear();
    nowState = State::Loading;
    platform::GifDecoder::Result decoded = platform::GifDecoder::Decode(bytes);
    if (!decoded.ok || decoded.frames.empty()) {
        engine::Log::Error("Gif texture get error." +
                           (decoded.error.empty() ? std::string() : " " + decoded.error));
        nowState = State::None;
        return;
    }
    m_gifTextureList = std::move(decoded.frames);
    loopCount = decoded.loopCount;
    width = decoded.width;
    height = decoded.height;
    nowState = State::Ready;
    if (m_outputDebugLog)
        engine::Log::Info("gif ready: " + std::to_string(m_gifTextureList.size()) + " frames of " +
                          std::to_string(width) + " x " + std::to_string(height));
}

void GifLoader::Clear() {
    m_gifTextureList.clear();
    m_gifTextureList.shrink_to_fit();
    nowState = State::None;
}

}  // namespace qb
