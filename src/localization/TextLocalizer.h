#pragma once

#include <string>

#include "engine/Component.h"

namespace qb {

// A fixed text with an English and a Chinese form; the Chinese one shows on a Chinese device.
// The engine's text draws both scripts with one font stack, so no font switch is needed.
class TextLocalizer : public engine::Component {
public:
    std::string TextEN;
    std::string TextCN;

protected:
    void Start() override;
};

}  // namespace qb
