#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Text;
}

namespace qb {

// Shows the text of `key` in the current language on a text, and follows a change of the
// language index within a frame. `parameters` fill the {0}, {1}, … places of the text.
class KeyTextLocalizer : public engine::Component {
public:
    engine::Text* text = nullptr;  // the text on the same object when not set
    std::vector<std::string> parameters;

    const std::string& Key() const { return key_; }
    void SetKey(std::string key);
    void ChangeText();
    int Lang() const { return lang_; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::string key_;
    int lang_ = 0;
};

}  // namespace qb
