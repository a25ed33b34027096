#pragma once

#include <memory>
#include <string>

#include "engine/ui/VideoClip.h"

namespace qb {

// One promoted app of the publisher: its clip, its name and its store pages.
struct OurGameVideoDataSet {
    std::shared_ptr<const engine::VideoClip> Clip;
    std::string AppName;
    std::string URL_Android;
    std::string URL_iOS;

    const std::string& URL() const { return URL_Android; }
};

}  // namespace qb
