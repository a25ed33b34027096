#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "ui/OurGameVideoDataSet.h"

namespace engine {
class RawImage;
class Text;
class VideoPlayer;
}  // namespace engine

namespace platform {
class UrlOpener;
}

namespace qb {

// The promotion card of another app of the publisher: its looping clip, its name and a way to
// its store page. Name and address are remote values, so a new app can be promoted without a
// release; the authored data set's own name and address stand in while no remote store exists.
class OurGamesVideoClip : public engine::Component {
public:
    engine::VideoPlayer* _videoPlayer = nullptr;
    std::vector<OurGameVideoDataSet> _ourGameDatas;
    engine::RawImage* _rawImageForVideo = nullptr;
    engine::Text* _appName = nullptr;
    int index = 0;

    void SetUrlOpener(platform::UrlOpener* opener) { opener_ = opener; }
    // Opens the promoted app's store page; true when the address was opened.
    bool OpenURL();

    std::string AppName() const;
    std::string StoreUrl() const;

protected:
    void Awake() override;

private:
    const OurGameVideoDataSet* Current() const;

    platform::UrlOpener* opener_ = nullptr;
};

}  // namespace qb
