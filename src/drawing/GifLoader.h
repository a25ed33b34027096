#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/SingletonComponent.h"
#include "platform/GifFrame.h"

namespace qb {

// Fetches a looping GIF (by http(s) URL, or by a path inside the streaming-assets folder) and
// decodes it into frames for a view to play.
class GifLoader : public SingletonComponent<GifLoader> {
public:
    enum class State { None = 0, Loading = 1, Ready = 2, Playing = 3, Pause = 4 };

    int m_filterMode = 0;  // sampling settings handed to a view of the frames
    int m_wrapMode = 0;
    bool m_loadOnStart = false;
    bool m_outputDebugLog = false;
    std::vector<platform::GifFrame> m_gifTextureList;
    State nowState = State::None;
    int loopCount = 0;
    int width = 0;
    int height = 0;
    // Where local paths resolve; the game's streaming-assets folder unless a test sets one.
    std::string streamingRoot;

    static GifLoader* Singleton() { return Instance(); }

    void SetGifFromUrl(const std::string& url);
    void Clear();
    // The address of the last load that was started (its frames, once `Ready`).
    const std::string& Url() const { return url_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFetched(bool ok, const std::string& bytes, const std::string& error);

    std::string url_;
    std::jthread worker_;
};

}  // namespace qb
