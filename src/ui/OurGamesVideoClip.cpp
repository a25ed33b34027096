/*
 * Fills a promotion card when it wakes and opens its store page on request. Name and address come
 * from the remote store whenever one exists, otherwise from the data set at index. The clip comes
 * from that data set alone.
 */
#include "ui/OurGamesVideoClip.h"

#include "config/RemoteConfigDataStore.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "platform/UrlOpener.h"

namespace qb {

const OurGameVideoDataSet* OurGamesVideoClip::Current() const {
    if (index < 0 || static_cast<std::size_t>(index) >= _ourGameDatas.size())
        return nullptr;
    return &_ourGameDatas[static_cast<std::size_t>(index)];
}

std::string OurGamesVideoClip::AppName() const {
    // The remote value wins even when it is empty; there is no falling through to the data set.
    if (const RemoteConfigDataStore* remote = RemoteConfigDataStore::Instance())
        return remote->OurNewAppName.Value;
    const OurGameVideoDataSet* data = Current();
    return data ? data->AppName : std::string();
}

std::string OurGamesVideoClip::StoreUrl() const {
    if (const RemoteConfigDataStore* remote = RemoteConfigDataStore::Instance())
        return remote->OurNewAppStoreURL.Value;
    const OurGameVideoDataSet* data = Current();
    return data ? data->URL() : std::string();
}

void OurGamesVideoClip::Awake() {
    if (_appName)
        _appName->text = AppName();
    const OurGameVideoDataSet* data = Current();
    // The name label is already set by now, so a bad index costs only the clip.
    if (!data) {
        engine::Log::Error("OurGamesVideoClip: no promotion data at index " +
                           std::to_string(index) + "; the clip stays empty");
        return;
    }
    if (!_videoPlayer)
        return;
    _videoPlayer->clip = data->Clip;
    if (_rawImageForVideo)
        _videoPlayer->targetTexture = _rawImageForVideo;
    _videoPlayer->Play();
}

bool OurGamesVideoClip::OpenURL() {
    if (!opener_) {
        engine::Log::Error("OurGamesVideoClip: no URL opener; the store page is not opened");
        return false;
    }
    // The address is looked up at each call, while the name label keeps its text from Awake.
    return opener_->Open(StoreUrl());
}

}  // namespace qb
