#pragma once

#include <string>

#include "engine/Component.h"

namespace qb {

// The font half of the English/Chinese pair: on a Chinese device the text on this object
// switches to `_fontAssetCN` when it starts, whatever text it shows (a level label set by code,
// for one). Other devices keep the authored font.
class TextFontLocalizer : public engine::Component {
public:
    static constexpr const char* kDefaultFontCN = "WenQuanYiMicroHei";

    std::string _fontAssetCN = kDefaultFontCN;

protected:
    void Start() override;
};

}  // namespace qb
