#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Image;
}

namespace qb {

// A caption picture with Japanese and Chinese versions: on such a device the authored pictures
// are replaced when the caption starts; otherwise they stay.
class TelopLocalization : public engine::Component {
public:
    engine::Image* _telop = nullptr;
    engine::Image* _telopAfter = nullptr;
    std::string _jpSprite;
    std::string _chinaSprite;
    std::string _chinaSpriteAfter;

protected:
    void Start() override;
};

}  // namespace qb
