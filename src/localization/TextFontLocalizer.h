#pragma once

#include <string>

#include "engine/Component.h"

namespace qb {

// The font half of the English/Chinese pair: on a Chinese device the text on this object
// switches to `_fontAssetCN` when it starts, whatever text it shows (a level label set by code,
// for one). Other devices keep the authored font.
class TextFontLocalizer : public engine::Component {
public:
    // Simplified Chinese and Japanese faces with real regular and bold weights.
    static constexpr const char* kDefaultFontCN = "NotoSansCJK-SC";
    static constexpr const char* kFontJP = "NotoSansCJK-JP";

    std::string _fontAssetCN = kDefaultFontCN;

protected:
    void Start() override;
};

}  // namespace qb
