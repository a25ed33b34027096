#pragma once

#include <string>

#include "engine/Component.h"
#include "localization/TextFontLocalizer.h"

namespace qb {

// A fixed text with an English and a Chinese form; the Chinese one shows on a Chinese device,
// in `_fontAssetCN`. Decided once, when the text starts.
class TextLocalizer : public engine::Component {
public:
    std::string TextEN;
    std::string TextCN;
    std::string _fontAssetCN = TextFontLocalizer::kDefaultFontCN;

protected:
    void Start() override;
};

}  // namespace qb
